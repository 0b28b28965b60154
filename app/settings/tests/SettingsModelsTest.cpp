// The global settings models over a recording manager that speaks as the device: what a change from the
// views sends, what the device's reports show, and the value rules of each setting.

#include "RecordingSettingsManager.h"
#include "log/testing/LogCapture.h"
#include "settings/BluetoothSettingsUiModel.h"
#include "settings/FootswitchUiSettings.h"
#include "settings/GlobalSettingsUiModel.h"
#include "settings/IOSettingsConverters.h"
#include "settings/InputOutputUiSettings.h"
#include "settings/TunerSettingsUiModel.h"
#include "settings/UserPreferencesUiModel.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QVariant>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

namespace GS = zorv::GlobalSettings;
using Lines = std::vector<std::string>;

// The casts from a plain counter work because the view enumerators are held to the same numbers as
// the device's. Volume and sample rate are checked in both directions, the MIDI and looper tables
// from device to view. The loop bounds are the highest known numbers, so a value added to an enum
// stays untested until its bound is raised.
TEST(IOSettingsConverters, EveryDeviceValueHasTheViewValueOfTheSameNumberAndBack)
{
    for (int n = 0; n <= 2; ++n) {
        const auto device = static_cast<GS::ExpressionGlobalVolume>(n);
        EXPECT_EQ(static_cast<int>(ExpGlobalVolume::fromSDKVolume(device)), n);
        EXPECT_EQ(ExpGlobalVolume::toSDKVolume(ExpGlobalVolume::fromSDKVolume(device)), device);
    }
    for (int n = 0; n <= 5; ++n) {
        const auto device = static_cast<GS::SampleRate>(n);
        EXPECT_EQ(static_cast<int>(SampleRate::fromSDKValue(device)), n);
        EXPECT_EQ(SampleRate::toSDKValue(SampleRate::fromSDKValue(device)), device);
    }
    for (int n = 0; n <= 2; ++n) {
        EXPECT_EQ(static_cast<int>(MidiOut::fromSDKValue(static_cast<GS::MidiOutThruMerge>(n))), n);
        EXPECT_EQ(static_cast<int>(MidiReceiveClock::fromSDKValue(static_cast<GS::MidiReceiveClock>(n))), n);
    }
    for (int n = 0; n <= 3; ++n) {
        EXPECT_EQ(static_cast<int>(MidiOptions::fromSDKValue(static_cast<GS::MidiOptions>(n))), n);
        EXPECT_EQ(static_cast<int>(LooperPosition::fromSDKPosition(static_cast<GS::LooperPosition>(n))), n);
    }
    // These two pairs are checked by name: equal numbers on both sides would not show that 96 kHz
    // in the views means 96 kHz on the device.
    EXPECT_EQ(SampleRate::toSDKValue(SampleRate::Value::Rate96000Hz), GS::SampleRate::_96000Hz);
    EXPECT_EQ(MidiOptions::toSDKValue(MidiOptions::Value::Midi_Usb), GS::MidiOptions::MIDIAndUSB);
}

// The direction of a failed conversion decides the exception: an unknown device value gives
// std::out_of_range, a view value with no device counterpart gives std::invalid_argument. 6 and 4
// are the first numbers past the ranges 0 to 5 and 0 to 3, so an off-by-one in a table shows here.
TEST(IOSettingsConverters, ValuesOutsideTheTablesAreErrorsOfTheirKind)
{
    EXPECT_THROW(SampleRate::fromSDKValue(static_cast<GS::SampleRate>(6)), std::out_of_range);
    EXPECT_THROW(MidiOut::toSDKValue(static_cast<MidiOut::Value>(7)), std::invalid_argument);
    EXPECT_THROW(LooperPosition::fromSDKPosition(static_cast<GS::LooperPosition>(4)), std::out_of_range);
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    // FAIL covers the case where the conversion returns normally, which would otherwise pass
    // unnoticed.
    try {
        LooperPosition::toSDKPosition(static_cast<LooperPosition::Position>(9));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // rfind with position 0 can match only at the very start, so a result of 0 means the
        // message begins with this text. The type name after it is left open. The models log the
        // same text, and a later test counts those lines.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot retrieve map key for a given value of type ", 0),
                  0U);
    }
}

// Each test gets a fresh device and model. The device is declared first because the model takes
// its address while being built, and members are destroyed in reverse order, so the device also
// outlives the model.
class FootswitchUiSettingsTest : public ::testing::Test
{
protected:
    RecordingSettingsManager device;
    FootswitchUiSettings model{&device};
};

// The defaults are what the views show before any report arrives. The count and the two ends of
// the subscription order are fixed here, so a subscription added to the model, or one moved to
// either end, needs this test changed with it.
TEST_F(FootswitchUiSettingsTest, StartsWithTheDefaultsAndSubscribesToEveryReport)
{
    EXPECT_EQ(model.getPresetModeLayout(), PresetModeLayout::Unknown);
    EXPECT_EQ(model.getEffectsModeLayout(), EffectsModeLayout::SixEffects);
    EXPECT_EQ(model.getDefaultActiveColor(), FootswitchColors::RedFull);
    EXPECT_EQ(model.getDefaultPresetColor(), FootswitchColors::BlueFull);
    EXPECT_TRUE(model.getCloseTunerOnPresetLoad());
    EXPECT_EQ(device.subscriptionOrder.size(), 13U);
    EXPECT_EQ(device.subscriptionOrder.front(), "callOnPresetModeLayoutChanged");
    EXPECT_EQ(device.subscriptionOrder.back(), "callOnCloseTunerOnPresetLoadChanged");
}

// Follows one setting round the whole loop: the write becomes a recorded command, the model keeps
// its old value, and the device's report is what moves the value and emits the signal.
TEST_F(FootswitchUiSettingsTest, AChangeIsSentConvertedAndShownOnlyOnceTheDeviceReportsIt)
{
    QSignalSpy changed(&model, &FootswitchUiSettings::presetModeLayoutChanged);
    model.setProperty("presetModeLayout", PresetModeLayout::ThreePresetsThreeEffects);
    // take() hands over the commands recorded since the last call and clears them, so each
    // expectation covers just the steps before it.
    EXPECT_EQ(device.take(), Lines{"setPresetModeLayout 1"});
    EXPECT_EQ(model.getPresetModeLayout(), PresetModeLayout::Unknown);
    EXPECT_EQ(changed.count(), 0);

    device.report<void(GS::PresetFootswitchModeLayout)>("callOnPresetModeLayoutChanged",
                                                        GS::PresetFootswitchModeLayout::_3Presets3Effects);
    EXPECT_EQ(model.getPresetModeLayout(), PresetModeLayout::ThreePresetsThreeEffects);
    ASSERT_EQ(changed.count(), 1);

    // The device's other layouts show as Unknown; an equal report says nothing.
    device.report<void(GS::PresetFootswitchModeLayout)>("callOnPresetModeLayoutChanged",
                                                        GS::PresetFootswitchModeLayout::_8Presets);
    EXPECT_EQ(model.getPresetModeLayout(), PresetModeLayout::Unknown);
    device.report<void(GS::PresetFootswitchModeLayout)>("callOnPresetModeLayoutChanged",
                                                        GS::PresetFootswitchModeLayout::_10Presets);
    // Two signals in all: Unknown to ThreePresetsThreeEffects, then back to Unknown with the
    // eight-preset layout. The ten-preset layout also converts to Unknown, which is already shown,
    // so it adds none.
    EXPECT_EQ(changed.count(), 2);

    // A write is compared with the shown value before it is sent. BlueFull and true are the
    // defaults, so both are dropped, while Momentary and false differ and go out, which leaves two
    // commands.
    model.setDefaultPresetColor(FootswitchColors::BlueFull);
    model.setTapLed(TapLed::Momentary);
    model.setCloseTunerOnPresetLoad(true);
    model.setCloseTunerOnPresetLoad(false);
    EXPECT_EQ(device.take(), (Lines{"setTapLed 1", "setCloseTunerOnPresetLoad 0"}));
}

// A failed conversion has to end inside the setter. The property system calls the setter on behalf
// of the view engine, and an exception leaving it would unwind through Qt code that does not
// expect one.
TEST_F(FootswitchUiSettingsTest, AValueTheDeviceCannotHoldIsLoggedAndSendsNothingEvenFromTheViews)
{
    LogCapture log;
    // Through the property system, as the view engine writes it: nothing is thrown out of the write.
    EXPECT_TRUE(model.setProperty("defaultActiveColor", FootswitchColors::RedDimmed));
    model.setDefaultPresetColor(FootswitchColors::WhiteFull);
    // SixPresetsOff does have a device value, 0, and is the one write in this test that is sent.
    // The report then makes it the shown layout, so the write of Unknown below counts as a change
    // and gets as far as the conversion that fails.
    model.setSongsModeLayout(SongsModeLayout::SixPresetsOff);
    device.report<void(GS::SongsFootswitchModeLayoutAuto)>("callOnSongsModeLayoutChanged",
                                                           GS::SongsFootswitchModeLayoutAuto::_6PresetsOff);
    model.setProperty("songsModeLayout", SongsModeLayout::Unknown);
    model.setProperty("tapLed", 57);

    EXPECT_EQ(device.take(), Lines{"setSongsModeLayout 0"});
    EXPECT_EQ(model.getDefaultActiveColor(), FootswitchColors::RedFull);
    // The four lines come from RedDimmed, WhiteFull, the Unknown songs layout and the tap LED
    // value 57. The capture is created before the first write so that it sees all of them.
    EXPECT_EQ(log.linesContaining("Cannot retrieve map key for a given value of type "), 4);

    // A report the tables do not know leaves the shown value.
    device.report<void(GS::TapLed)>("callOnTapLedChanged", static_cast<GS::TapLed>(9));
    EXPECT_EQ(model.getTapLed(), TapLed::On);
}

// Unlike the other layouts, the mode changes in the model at once and sends no command, yet a
// device report can still move it. The two signals are one for the local write of Daw and one for
// the report of Preset.
TEST_F(FootswitchUiSettingsTest, TheModeIsTheViewsOwnAndEachColourReportKeepsToItsField)
{
    QSignalSpy mode(&model, &FootswitchUiSettings::modeLayoutChanged);
    model.setModeLayout(ModeLayout::Daw);
    EXPECT_EQ(model.getModeLayout(), ModeLayout::Daw);
    EXPECT_TRUE(device.take().empty());
    device.report<void(GS::ModeLayout)>("callOnModeLayoutChanged", GS::ModeLayout::Preset);
    EXPECT_EQ(model.getModeLayout(), ModeLayout::Preset);
    EXPECT_EQ(mode.count(), 2);

    // The inactive colour's report carries the enum named after the active colour, so the type
    // does not tell which field is meant. Green must reach the inactive colour while the active
    // one keeps its default, RedFull.
    device.report<void(GS::DefaultFootswitchColorActive)>("callOnDefaultFootswitchColorInactiveChanged",
                                                          GS::DefaultFootswitchColorActive::Green);
    EXPECT_EQ(model.getDefaultInactiveColor(), FootswitchColors::GreenFull);
    EXPECT_EQ(model.getDefaultActiveColor(), FootswitchColors::RedFull);
}

// Bluetooth writes are not compared with the shown value: switching on twice sends two commands.
// The switch still reads false afterwards, because no report has confirmed it.
TEST(BluetoothSettingsUiModel, SendsEveryWriteAndShowsTheDevicesNameAndPairingCode)
{
    RecordingSettingsManager device;
    BluetoothSettingsUiModel model(&device);
    EXPECT_EQ(model.deviceName(), "Calvex Pro");
    EXPECT_FALSE(model.enabled());

    model.setEnabled(true);
    model.setEnabled(true);
    model.setDeviceName("Stage");
    EXPECT_EQ(device.take(),
              (Lines{"setBluetoothEnabled 1", "setBluetoothEnabled 1", "setBluetoothDeviceName [Stage]"}));
    EXPECT_FALSE(model.enabled());

    QSignalSpy named(&model, &BluetoothSettingsUiModel::deviceNameChanged);
    // The written name "Stage" was never reported, so the model still shows the name it started
    // with. A report of that same name is no change and emits nothing.
    device.report<void(const QString&)>("callOnBluetoothDeviceNameChanged", QString("Calvex Pro"));
    EXPECT_EQ(named.count(), 0);

    // The pairing code arrives as a number and is shown as text with at least six digits: 42
    // becomes 000042 and 0 becomes 000000. Six is a minimum width, not a limit, so 1234567 keeps
    // all seven digits.
    QSignalSpy pairing(&model, &BluetoothSettingsUiModel::pairingRequested);
    device.report<void(unsigned)>("callOnBluetoothPairRequested", 42U);
    device.report<void(unsigned)>("callOnBluetoothPairRequested", 1234567U);
    device.report<void(unsigned)>("callOnBluetoothPairRequested", 0U);
    ASSERT_EQ(pairing.count(), 3);
    EXPECT_EQ(pairing.at(0).at(0).toString(), "000042");
    EXPECT_EQ(pairing.at(1).at(0).toString(), "1234567");
    EXPECT_EQ(pairing.at(2).at(0).toString(), "000000");

    model.acceptPairRequest();
    model.rejectPairRequest();
    model.unpairDevices();
    EXPECT_EQ(device.take(), (Lines{"acceptBluetoothPairRequest", "rejectBluetoothPairRequest",
                                    "unpairAllBluetoothDevices"}));

    // The device's answer to unpairing tells success from refusal.
    QSignalSpy unpaired(&model, &BluetoothSettingsUiModel::devicesUnpaired);
    QSignalSpy refused(&model, &BluetoothSettingsUiModel::unpairFailed);
    device.report<void()>("callOnAllBluetoothDevicesUnpaired");
    EXPECT_EQ(unpaired.count(), 1);
    EXPECT_EQ(refused.count(), 0);
    device.report<void()>("callOnBluetoothUnpairAllDevicesFailed");
    EXPECT_EQ(unpaired.count(), 1);
    EXPECT_EQ(refused.count(), 1);
}

// The instance is reached without an engine, since both arguments are null, and the second call
// must return the same pointer. The size is counted in UTF-16 units, line breaks included, so any
// edit of the credits text that changes its length needs the new number here. Three breaks
// separate four lines.
TEST(CreditsProvider, OneInstanceWithTheFourLinesOfText)
{
    QObject* first = CreditsProvider::qmlInstance(nullptr, nullptr);
    EXPECT_EQ(first, CreditsProvider::qmlInstance(nullptr, nullptr));
    const QString text = first->property("credits").toString();
    EXPECT_EQ(text.size(), 445);
    EXPECT_EQ(text.count('\n'), 3);
}

// The pairs lie on a straight line from 0.02 at level 0 to 1.0 at level 100, rounded to two
// decimals. Level 37 gives 0.3826, sent as 0.38; back again, 0.36 / 0.98 is 36.7 percent, which
// rounds to 37. Both directions have to round, or a level would drift when the device echoes it.
TEST(UserPreferencesUiModel, BrightnessScaleRoundsHalvesAwayFromZeroBothWays)
{
    struct Case
    {
        int level;
        float fraction;
    };
    for (const Case c : {Case{0, 0.02f}, Case{50, 0.51f}, Case{100, 1.0f}, Case{37, 0.38f}}) {
        EXPECT_FLOAT_EQ(UserPreferencesUiModel::levelToFraction(c.level), c.fraction) << c.level;
        EXPECT_EQ(UserPreferencesUiModel::fractionToLevel(UserPreferencesUiModel::levelToFraction(c.level)),
                  c.level);
    }
    // Zero is not pulled up to level 0 as 0.01 is. It gives -2, the level the model shows before
    // any report, which stands apart from the real levels 0 to 100.
    EXPECT_EQ(UserPreferencesUiModel::fractionToLevel(0.0f), -2);
}

TEST(UserPreferencesUiModel, BrightnessReportsOutsideTheDevicesRangeAreShownAtTheEndOfTheScale)
{
    struct Case
    {
        float fraction;
        int level;
    };
    for (const Case c : {Case{40.0f, 100}, Case{1.0001f, 100}, Case{0.01f, 0}, Case{-3.0f, 0},
                         Case{std::numeric_limits<float>::infinity(), 100},
                         Case{-std::numeric_limits<float>::infinity(), 0},
                         Case{std::numeric_limits<float>::quiet_NaN(), -2}}) {
        EXPECT_EQ(UserPreferencesUiModel::fractionToLevel(c.fraction), c.level) << c.fraction;
    }
}

// Two sending rules live in one model. The booleans go out even when they equal the shown value,
// while the looper position and the tuner display go out only when they differ from it.
TEST(UserPreferencesUiModel, BooleansAlwaysSendChoicesOnlyWhenChangedAndReportsFollowTheDevice)
{
    RecordingSettingsManager device;
    UserPreferencesUiModel model(&device);
    EXPECT_TRUE(model.enableSwipeToLoadPreset());
    EXPECT_EQ(model.brightnessLevel(), -2);

    // InstrumentPre and Needle are already shown, so those two writes are missing from the
    // expected list. Brightness is limited before it is converted: 140 counts as 100 and is sent
    // as 1, -3 counts as 0 and is sent as 0.02.
    model.setRetainGlobalEQ(false);
    model.setEnableSwipeToLoadPreset(true);
    model.setLooperPosition(LooperPosition::InstrumentPre);
    model.setTunerDisplay(TunerDisplay::Needle);
    model.setLooperPosition(LooperPosition::MicLinePost);
    model.setTunerDisplay(TunerDisplay::StrobeRed);
    model.setBrightnessLevel(37);
    model.setBrightnessLevel(140);
    model.setBrightnessLevel(-3);
    EXPECT_EQ(device.take(), (Lines{"setRetainGlobalEQ 0", "setSwipeToLoadPreset 1", "setLooperPosition 3",
                                    "setTunerDisplay 2", "setDisplayBrightnessLevel 0.38",
                                    "setDisplayBrightnessLevel 1", "setDisplayBrightnessLevel 0.02"}));

    QSignalSpy brightness(&model, &UserPreferencesUiModel::brightnessLevelChanged);
    device.report<void(float)>("callOnDisplayBrightnessLevelChanged", 0.51f);
    device.report<void(float)>("callOnDisplayBrightnessLevelChanged", 0.51f);
    // Brightness announces each report, even a repeated one, while the retain flag below stays
    // silent on a report equal to its value.
    EXPECT_EQ(brightness.count(), 2);
    EXPECT_EQ(model.brightnessLevel(), 50);

    QSignalSpy retain(&model, &UserPreferencesUiModel::retainGlobalEQChanged);
    device.report<void(bool)>("callOnRetainGlobalEQChanged", false);
    EXPECT_EQ(retain.count(), 0);
    // The valid report comes first so that the shown position is known. The unknown value 8 from
    // the device and the unknown value 12 from the views must then both leave it as it is, with
    // one log line each and no command.
    device.report<void(GS::LooperPosition)>("callOnLooperPositionChanged", GS::LooperPosition::MicLinePost);
    EXPECT_EQ(model.looperPosition(), LooperPosition::MicLinePost);

    LogCapture log;
    device.report<void(GS::LooperPosition)>("callOnLooperPositionChanged",
                                            static_cast<GS::LooperPosition>(8));
    EXPECT_EQ(model.looperPosition(), LooperPosition::MicLinePost);
    model.setProperty("looperPosition", 12);
    EXPECT_TRUE(device.take().empty());
    EXPECT_EQ(log.linesContaining("Looper position"), 2);
}

// Being told of a connection changes nothing; losing it drops the brightness to a negative level,
// so the views do not go on showing a value that belongs to the device that left.
TEST(UserPreferencesUiModel, TheBrightnessIsUnknownAgainOnceTheDeviceGoes)
{
    RecordingSettingsManager device;
    UserPreferencesUiModel model(&device);
    device.report<void(float)>("callOnDisplayBrightnessLevelChanged", 0.51f);
    // The spy is created after the report, so its count holds just what the connection changes
    // emit. The second loss finds the level already unknown and stays silent.
    QSignalSpy brightness(&model, &UserPreferencesUiModel::brightnessLevelChanged);
    model.onDeviceConnectedChanged(true);
    EXPECT_EQ(model.brightnessLevel(), 50);
    model.onDeviceConnectedChanged(false);
    EXPECT_LT(model.brightnessLevel(), 0);
    EXPECT_EQ(brightness.count(), 1);
    model.onDeviceConnectedChanged(false);
    EXPECT_EQ(brightness.count(), 1);
}

// This model can be built without a manager, and its setters must then do nothing instead of using
// the null pointer. MicLinePre differs from the start position, so the write is not dropped early
// as an unchanged value.
TEST(UserPreferencesUiModel, WithoutAManagerNothingIsSent)
{
    UserPreferencesUiModel model(nullptr);
    EXPECT_NO_THROW(model.setBrightnessLevel(10));
    EXPECT_NO_THROW(model.setLooperPosition(LooperPosition::MicLinePre));
}

// The tuner must keep at least one input to listen to, so switching off the only one that is on is
// ignored and sends nothing.
TEST(TunerSettingsUiModel, TheLastListeningInputStaysOnAndEventsFollowTheDevice)
{
    RecordingSettingsManager device;
    TunerSettingsUiModel model(&device);
    EXPECT_EQ(model.referenceFrequency(), 440);
    EXPECT_TRUE(model.muted());

    // The check looks at what the device has reported, not at what was asked for. Here the
    // microphone input is not yet on, so the instrument input stays; after the report below says
    // both are on, the same call is sent.
    model.setInstrumentInputActive(false);
    model.setMicLineInputActive(true);
    model.setActive(true);
    model.setReferenceFrequency(432);
    EXPECT_EQ(device.take(),
              (Lines{"setTunerMicInputEnabled 1", "setTunerActive 1", "setTunerReferenceFrequency 432"}));
    EXPECT_FALSE(model.active());

    device.report<void(bool, bool)>("callOnTunerInputsChanged", true, true);
    model.setInstrumentInputActive(false);
    EXPECT_EQ(device.take(), Lines{"setTunerInstrumentInputEnabled 0"});

    // Note and cents are compared separately. The reports 9/3.5, 9/-1 and 40/-1 change the cents
    // in the first two and the note in the first and third, so each signal is counted twice.
    QSignalSpy cents(&model, &TunerSettingsUiModel::centsChanged);
    QSignalSpy note(&model, &TunerSettingsUiModel::noteChanged);
    device.report<void(int, float)>("callOnTunerNoteStatusUpdated", 9, 3.5f);
    device.report<void(int, float)>("callOnTunerNoteStatusUpdated", 9, -1.0f);
    device.report<void(int, float)>("callOnTunerNoteStatusUpdated", 40, -1.0f);
    EXPECT_EQ(cents.count(), 2);
    EXPECT_EQ(note.count(), 2);
    // MIDI note 40, the low E of a guitar.
    EXPECT_EQ(model.note(), MusicalNote::E);

    // This report is passed on as an event, not kept as a value, so two equal ones give two
    // signals.
    QSignalSpy display(&model, &TunerSettingsUiModel::updateTunerDisplay);
    device.report<void(bool)>("callOnUpdateTunerDisplay", true);
    device.report<void(bool)>("callOnUpdateTunerDisplay", true);
    EXPECT_EQ(display.count(), 2);

    QSignalSpy reference(&model, &TunerSettingsUiModel::referenceFrequencyChanged);
    // 432 was written above but never reported, so 440 is still the shown frequency and this
    // report changes nothing.
    device.report<void(int)>("callOnTunerReferenceFrequencySet", 440);
    EXPECT_EQ(reference.count(), 0);
}

// The note is the MIDI number modulo 12, counted from C: 69 leaves 9, which is A, and 61 leaves 1,
// which is Db. Numbers outside 0 to 127 are Unknown, with an empty name, and never in tune even at
// 0 cents.
TEST(TunerSettingsUiModel, TheMeasuredMidiNoteShowsAsItsNoteAndTheCentsSayWhetherItIsInTune)
{
    RecordingSettingsManager device;
    TunerSettingsUiModel model(&device);
    QSignalSpy status(&model, &TunerSettingsUiModel::noteStatusChanged);
    // One expected row per report. The rows at -3.0 and 3.5 cents bracket the tolerance: 3 cents
    // off still counts as in tune, 3.5 does not. The names are UTF-8, which the flat sign needs,
    // and are decoded as such below.
    struct Case {
        int midiNote;
        float cents;
        MusicalNote::Note note;
        const char* name;
        bool inTune;
    };
    const Case cases[] = {
        {69, 0.0f, MusicalNote::A, "A", true},        {69, -3.0f, MusicalNote::A, "A", true},
        {69, 3.5f, MusicalNote::A, "A", false},       {40, -12.5f, MusicalNote::E, "E", false},
        {61, 1.0f, MusicalNote::Db, "D\u266d", true}, {0, 0.0f, MusicalNote::C, "C", true},
        {127, 0.0f, MusicalNote::G, "G", true},       {128, 0.0f, MusicalNote::Unknown, "", false},
        {-1, 0.0f, MusicalNote::Unknown, "", false},
    };
    for (const Case& c : cases) {
        device.report<void(int, float)>("callOnTunerNoteStatusUpdated", c.midiNote, c.cents);
        EXPECT_EQ(model.note(), c.note) << c.midiNote;
        EXPECT_EQ(model.noteName(), QString::fromUtf8(c.name)) << c.midiNote;
        EXPECT_EQ(model.inTune(), c.inTune) << c.midiNote << " " << c.cents;
    }
    // One announcement for each changed value: the note and the cents apart.
    const int before = status.count();
    // This repeats the last row of the table, so it must be silent; a row added after it would
    // break that. The next report changes both note and cents, and noteStatusChanged is emitted
    // once for each.
    device.report<void(int, float)>("callOnTunerNoteStatusUpdated", -1, 0.0f);
    EXPECT_EQ(status.count(), before);
    device.report<void(int, float)>("callOnTunerNoteStatusUpdated", 45, 2.0f);
    EXPECT_EQ(status.count(), before + 2);
}

// Switching off has to clear the note. Otherwise the same note played after switching on again
// would compare equal to the old one, and the views would get no signal.
TEST(TunerSettingsUiModel, TheNoteHeardIsForgottenWhenTheTunerGoesOff)
{
    RecordingSettingsManager device;
    TunerSettingsUiModel model(&device);
    device.report<void(bool)>("callOnTunerActiveChanged", true);
    device.report<void(int, float)>("callOnTunerNoteStatusUpdated", 57, -12.5f);
    ASSERT_EQ(model.noteName(), "A");

    // Created after the first note, so the count is 1 for the note being cleared and 2 once it is
    // heard again.
    QSignalSpy note(&model, &TunerSettingsUiModel::noteChanged);
    device.report<void(bool)>("callOnTunerActiveChanged", false);
    EXPECT_FALSE(model.active());
    EXPECT_EQ(model.note(), MusicalNote::Unknown);
    EXPECT_EQ(note.count(), 1);

    // On again, the same note heard again is news.
    device.report<void(bool)>("callOnTunerActiveChanged", true);
    EXPECT_TRUE(model.noteName().isEmpty());
    device.report<void(int, float)>("callOnTunerNoteStatusUpdated", 57, -12.5f);
    EXPECT_EQ(model.noteName(), "A");
    EXPECT_EQ(note.count(), 2);
}

// The fixture also attaches Qt's model tester to the channel list, so a change of rows that breaks
// the item model contract fails whichever test caused it.
class InputOutputUiSettingsTest : public ::testing::Test
{
protected:
    // The tester needs the channel list while it is being built. That works because members are
    // initialised in declaration order and the model comes before the tester. In Fatal mode a
    // violation ends the run instead of only logging a warning.
    InputOutputUiSettingsTest()
        : tester(model.getMidiChannels(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
    }

    // The order matters: the model points at the device and the tester watches a list obtained
    // from the model, so each one is built after, and destroyed before, what it uses.
    RecordingSettingsManager device;
    InputOutputUiSettings model{&device};
    QAbstractItemModelTester tester;
};

// Covers both sending rules with one table of start values. The pad, the line gain, the reamp mode
// and the MIDI clock and control change settings are sent even when unchanged; the loop levels,
// outputs, sample rate and receive channel are sent only on a change.
TEST_F(InputOutputUiSettingsTest, EachWriteSendsInItsOwnFormAndNeverShowsBeforeTheReport)
{
    // An empty sent text means that the write must produce no command.
    struct Case
    {
        const char* property;
        QVariant value;
        std::string sent;
    };
    // Written twice with a value the model holds at start, then with a new one.
    const std::vector<Case> cases{
        {"instrumentInputPad", false, "setInstrumentInputPad 0"},
        {"lineInputGain", 0, "setLineInputGain 0"},
        {"reampMode", false, "setReampModeActive 0"},
        {"sendMidiClock", static_cast<int>(MidiOptions::Value::Off), "setSendMidiClock 0"},
        {"receiveMidiClock", static_cast<int>(MidiReceiveClock::Value::Off), "setReceiveMidiClock 0"},
        {"receiveMidiControlChange", static_cast<int>(MidiOptions::Value::Off),
         "setReceiveMidiControlChange 0"},
        {"loop3level", static_cast<int>(IOLevel::Level::Instrument), ""},
        {"output2", static_cast<int>(OutputType::Type::Stereo), ""},
        {"sampleRate", static_cast<int>(SampleRate::Value::Rate44100Hz), ""},
        {"midiReceiveChannel", 0U, ""},
    };
    for (const auto& c : cases) {
        // setProperty returns false for a name that is not a declared property, so a misspelt row
        // stops the test here instead of passing as a write that sends nothing.
        ASSERT_TRUE(model.setProperty(c.property, c.value)) << c.property;
        EXPECT_EQ(device.take(), c.sent.empty() ? Lines{} : Lines{c.sent}) << c.property;
    }
    model.setSampleRate(SampleRate::Value::Rate96000Hz);
    model.setLoop4level(IOLevel::Level::Line);
    model.setExpGlobalVolume(ExpGlobalVolume::Volume::ExpressionTwo);
    // 16 is the highest channel and is sent; 17 is out of range and dropped. The getters below
    // still give the start values, since no report has come in.
    model.setMidiReceiveChannel(16);
    model.setMidiReceiveChannel(17);
    EXPECT_EQ(device.take(), (Lines{"setSampleRate 3", "setLoop4Level 1", "setExpGlobalVolume 2",
                                    "setMidiReceiveChannel 16"}));
    EXPECT_EQ(model.sampleRate(), SampleRate::Value::Rate44100Hz);
    EXPECT_EQ(model.midiReceiveChannel(), 0U);
}

// A gain is announced on each report because the first one can carry the value already shown, 0,
// and still bring news: the gain becomes known. The pad and the sample rate are announced only
// when their value changes.
TEST_F(InputOutputUiSettingsTest, ReportsAreShownOnChangeExceptTheGainsWhichAreAlwaysAnnounced)
{
    QSignalSpy gain(&model, &InputOutputUiSettings::lineInputGainChanged);
    QSignalSpy pad(&model, &InputOutputUiSettings::instrumentInputPadChanged);
    QSignalSpy rate(&model, &InputOutputUiSettings::sampleRateChanged);
    // The start value 0 is not the device's: only a report makes it a level.
    EXPECT_FALSE(model.lineInputGainKnown());
    EXPECT_FALSE(model.micInputGainKnown());
    device.report<void(int)>("callOnLineInputGainChanged", 0);
    EXPECT_TRUE(model.lineInputGainKnown());
    EXPECT_FALSE(model.micInputGainKnown());
    device.report<void(int)>("callOnLineInputGainChanged", 0);
    device.report<void(bool)>("callOnInstrumentInputPadChanged", false);
    device.report<void(GS::SampleRate)>("callOnSampleRateChanged", GS::SampleRate::_192000Hz);
    device.report<void(GS::SampleRate)>("callOnSampleRateChanged", GS::SampleRate::_192000Hz);
    EXPECT_EQ(gain.count(), 2);
    EXPECT_EQ(pad.count(), 0);
    EXPECT_EQ(rate.count(), 1);
    EXPECT_EQ(model.sampleRate(), SampleRate::Value::Rate192000Hz);

    // Channel 5 is reported first so that the step to Omni is a real change. Omni shows as channel
    // 0.
    device.report<void(GS::MidiReceiveChannel)>("callOnMidiReceiveChannelChanged",
                                                GS::MidiReceiveChannel::_5);
    device.report<void(GS::MidiReceiveChannel)>("callOnMidiReceiveChannelChanged",
                                                GS::MidiReceiveChannel::Omni);
    EXPECT_EQ(model.midiReceiveChannel(), 0U);

    LogCapture log;
    device.report<void(GS::MidiOptions)>("callOnSendMidiClockChanged", static_cast<GS::MidiOptions>(11));
    EXPECT_EQ(model.sendMidiClock(), MidiOptions::Value::Off);
    EXPECT_EQ(log.linesContaining("SendMidiClock report failed"), 1);
}

// The device's link shows a gain set here at once; what the device holds moves only with the device's own
// report, which the views wait for.
TEST_F(InputOutputUiSettingsTest, TheReportedGainsMoveOnlyWithTheDevicesOwnReport)
{
    // Two separate callbacks feed two separate values: the Changed report moves the shown gain,
    // the Reported one moves the reported gain. The second value stays at 0 until its own callback
    // arrives, and it is announced only when it changes.
    QSignalSpy reportedLine(&model, &InputOutputUiSettings::reportedLineInputGainChanged);
    QSignalSpy reportedMic(&model, &InputOutputUiSettings::reportedMicInputGainChanged);
    device.report<void(int)>("callOnLineInputGainChanged", 4);
    device.report<void(int)>("callOnMicInputGainChanged", 9);
    EXPECT_EQ(model.lineInputGain(), 4);
    EXPECT_EQ(model.reportedLineInputGain(), 0) << "not yet the device's word";
    EXPECT_EQ(reportedLine.count(), 0);

    device.report<void(int)>("callOnLineInputGainReported", 4);
    device.report<void(int)>("callOnLineInputGainReported", 4);
    device.report<void(int)>("callOnMicInputGainReported", 9);
    EXPECT_EQ(model.property("reportedLineInputGain").toInt(), 4);
    EXPECT_EQ(model.property("reportedMicInputGain").toInt(), 9);
    EXPECT_EQ(reportedLine.count(), 1) << "the same word twice is one change";
    EXPECT_EQ(reportedMic.count(), 1);
}

// The gains of a device that went are not the next device's: they read as unknown until it reports.
TEST_F(InputOutputUiSettingsTest, TheGainsAreUnknownAgainOnceTheDeviceGoes)
{
    device.report<void(int)>("callOnLineInputGainChanged", 6);
    device.report<void(int)>("callOnMicInputGainChanged", 12);
    // Created after the first reports, so each spy counts only the loss of the device. The gain's
    // own signal also tells the views that the gain is no longer known.
    QSignalSpy line(&model, &InputOutputUiSettings::lineInputGainChanged);
    QSignalSpy mic(&model, &InputOutputUiSettings::micInputGainChanged);
    model.onDeviceConnectedChanged(true);
    EXPECT_TRUE(model.lineInputGainKnown());
    model.onDeviceConnectedChanged(false);
    EXPECT_FALSE(model.lineInputGainKnown());
    EXPECT_FALSE(model.micInputGainKnown());
    EXPECT_EQ(line.count(), 1);
    EXPECT_EQ(mic.count(), 1);
    // Each gain has its own known state: a new microphone report must not make the line gain of
    // the former device look valid again.
    device.report<void(int)>("callOnMicInputGainChanged", 3);
    EXPECT_TRUE(model.micInputGainKnown());
    EXPECT_FALSE(model.lineInputGainKnown());
}

// A gain shows a step at once (the SDK publishes it before the device answers); the device's refusal of it
// puts back the gain shown before, and tells the views which setting was refused.
TEST_F(InputOutputUiSettingsTest, ARefusedGainGoesBackAndEachRefusalNamesItsSetting)
{
    // These two reports set the gains to fall back to: 10 for the microphone and 4 for the line
    // input.
    device.report<void(int)>("callOnMicInputGainChanged", 10);
    device.report<void(int)>("callOnLineInputGainChanged", 4);
    QSignalSpy refused(&model, &InputOutputUiSettings::changeRefused);
    model.setMicInputGain(11);
    device.report<void(int)>("callOnMicInputGainChanged", 11); // the SDK's own echo
    // A refusal concerns only its own setting. The line input has no change under way and keeps 4,
    // and the microphone keeps the 11 that is still waiting for an answer.
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setLineInputGainFailed);
    EXPECT_EQ(model.micInputGain(), 11);
    EXPECT_EQ(model.lineInputGain(), 4);
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setMicInputGainFailed);
    // The fallback is the gain from before the write, not the last one reported: the echo has
    // already reported 11, so restoring the latest report would leave the refused value on show.
    EXPECT_EQ(model.micInputGain(), 10);
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setSampleRateFailed);
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setMidiChannelNameFailed);
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setTapLedFailed); // not this model's
    QStringList settings;
    // The first argument of changeRefused names the setting, and the list keeps the order of the
    // refusals. The tap LED refusal adds no entry, since another model owns that setting.
    for (const auto& arguments : refused)
        settings << arguments.at(0).toString();
    EXPECT_EQ(settings, (QStringList{"lineInputGain", "micInputGain", "sampleRate", "midiChannelName"}));
}

// The device sends 17 names with Omni in slot 0, while the list shows only the real channels.
// Channel n is therefore slot n of the array and row n - 1 of the list: channel 16 is row 15.
TEST_F(InputOutputUiSettingsTest, ChannelNamesShowChannelsOneToSixteenAndRenamesGoToTheDevice)
{
    MidiChannelsModel* channels = model.getMidiChannels();
    EXPECT_EQ(channels->rowCount(), 16);
    EXPECT_EQ(channels->getChannelNumbers().size(), 16);
    EXPECT_EQ(channels->getChannelNumbers().front(), 1);

    std::array<std::string, 17> names;
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = i == 0 ? "Omni" : "Ch " + std::to_string(i);
    }
    // A name beyond ASCII checks that the device's bytes are read as UTF-8.
    names[3] = "Synth é";
    QSignalSpy reset(channels, &QAbstractItemModel::modelReset);
    QSignalSpy updated(channels, &MidiChannelsModel::channelsUpdated);
    device.report<void(const std::array<std::string, 17>&)>("callOnAllMidiChannelNamesChanged", names);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(channels->getChannelName(1), "Ch 1");
    EXPECT_EQ(channels->getChannelName(3), QString::fromUtf8("Synth é"));
    EXPECT_EQ(channels->data(channels->index(15), MidiChannelsModel::NumberRole).toUInt(), 16U);
    // 0 and 17 lie just outside the channels 1 to 16 and give an empty name, not a neighbour's and
    // not Omni.
    EXPECT_EQ(channels->getChannelName(0), "");
    EXPECT_EQ(channels->getChannelName(17), "");

    // A single rename updates one row through dataChanged, where the full list above caused a
    // reset. A reset would make the views rebuild all sixteen rows for one name.
    QSignalSpy rowChanged(channels, &QAbstractItemModel::dataChanged);
    device.report<void(unsigned, const std::string&)>("callOnMidiChannelNameChanged", 16U,
                                                      std::string("Bass"));
    ASSERT_EQ(rowChanged.count(), 1);
    EXPECT_EQ(rowChanged.at(0).at(0).toModelIndex().row(), 15);
    EXPECT_EQ(channels->getChannelName(16), "Bass");

    LogCapture log;
    device.report<void(unsigned, const std::string&)>("callOnMidiChannelNameChanged", 17U, std::string("X"));
    device.report<void(unsigned, const std::string&)>("callOnMidiChannelNameChanged", 0U, std::string("X"));
    EXPECT_EQ(log.linesContaining("Unable to rename channel 17"), 1);
    EXPECT_EQ(log.linesContaining("Unable to rename channel 0"), 1);

    // A rename from the views follows the same rule as the other settings: the command goes out,
    // and the old name stays until the device reports the new one.
    channels->renameChannel(2, "Keys");
    EXPECT_EQ(device.take(), Lines{"setMidiChannelName 2 [Keys]"});
    EXPECT_EQ(channels->getChannelName(2), "Ch 2");
}

// Writing the names property replaces the rows locally and sends no rename to the device. The row
// count follows the list that was written, here 2 instead of 16, and writing an equal list again
// causes no second reset.
TEST_F(InputOutputUiSettingsTest, NamesWrittenByTheViewsResetTheRowsWhateverTheirNumber)
{
    MidiChannelsModel* channels = model.getMidiChannels();
    QSignalSpy reset(channels, &QAbstractItemModel::modelReset);
    channels->setProperty("names", QStringList{"a", "b"});
    EXPECT_EQ(channels->rowCount(), 2);
    EXPECT_EQ(reset.count(), 1);
    channels->setProperty("names", QStringList{"a", "b"});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_TRUE(device.take().empty());
}

// The views may keep the pointers they read, so each property has to return the same object on
// each read.
TEST(GlobalSettingsUiModel, HandsOutTheSameSubModelsForItsWholeLife)
{
    RecordingSettingsManager device;
    GlobalSettingsUiModel model(&device);
    for (const char* property :
         {"bluetoothSettings", "userPreferences", "globalEqSettings", "footswitchSettings", "tunerSettings",
          "outputMixerSettings", "ioSettings", "wifiSettings"}) {
        QObject* first = model.property(property).value<QObject*>();
        ASSERT_NE(first, nullptr) << property;
        EXPECT_EQ(first, model.property(property).value<QObject*>()) << property;
        // With C++ ownership the QML engine's garbage collector leaves the sub-models alone; under
        // JavaScript ownership it could delete one while this model still hands it out.
        EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership) << property;
    }
    EXPECT_EQ(model.ioSettings()->property("midiChannels").value<QObject*>(),
              model.ioSettings()->getMidiChannels());
    // The model that holds the others refuses a null manager when it is built, unlike
    // UserPreferencesUiModel, which accepts one and sends nothing.
    EXPECT_THROW(GlobalSettingsUiModel(nullptr), std::invalid_argument);
}

} // namespace
