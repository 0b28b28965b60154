// The global EQ models over a recording manager that speaks as the device.

#include "RecordingSettingsManager.h"
#include "log/testing/LogCapture.h"
#include "settings/GlobalEqUiSettings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Band = zorv::ZQVGlobalEQBands;
using Levels = std::map<Band, float>;
using DisplayReport = void(const GlobalEqBandLevels&, float);

// Fills bands 0 to 9 with one level. The default 0.5 is the middle of the 0 to 1 range and reads
// as flat. The overall gain is not in the map: a display report carries it as a separate argument.
Levels flatLevels(float level = 0.5f)
{
    Levels levels;
    for (uint32_t band = 0; band < 10; ++band) {
        levels[static_cast<Band>(band)] = level;
    }
    return levels;
}

// The members build in the order they are declared: the recording device, then the model that
// takes its address, then the tester that watches the model's bands. They are destroyed in
// reverse, so the model does not outlive its device. Reordering them would break that.
class GlobalEqTest : public ::testing::Test
{
protected:
    // In Fatal mode the tester ends the run at the first breach of the item model contract, so the
    // tests also check row counts and change signals they do not name.
    GlobalEqTest() : tester(model.bands(), QAbstractItemModelTester::FailureReportingMode::Fatal) {}

    // Reads a row as the views would, through the role and not a getter. A missing value converts
    // to 0.0, so a row that gives no data does not pass for the flat 0.5. The const_cast is needed
    // because the method is const while the bands are reached through the non-const model; nothing
    // is written.
    float shownLevel(int row) const
    {
        auto* bands = const_cast<GlobalEqUiSettings&>(model).bands();
        return bands->data(bands->index(row), GlobalEqBandsList::LevelRole).toFloat();
    }

    RecordingSettingsManager device;
    GlobalEqUiSettings model{&device};
    QAbstractItemModelTester tester;
};

// A switch shows its request at once; the device's refusal of it puts it back, and both switches' views hear
// of it, since one command of the device sets either.
TEST_F(GlobalEqTest, ARefusedEqSwitchGoesBack)
{
    QSignalSpy refused(&model, &GlobalEqUiSettings::changeRefused);
    model.setProperty("output2", true); // as the views write it
    EXPECT_TRUE(model.output2());
    // A refusal of another command leaves the switch as requested. It still tells the views, which
    // gives the first two names in the list checked below: bandLevel and presetType, since a curve
    // is sent as band levels.
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setGlobalEqBandLevelFailed);
    EXPECT_TRUE(model.output2());
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setChannelGlobalEqStateFailed);
    EXPECT_FALSE(model.output2());
    EXPECT_FALSE(model.output1());
    // Collects the setting named by each signal in order of arrival, so the check covers both
    // refusals and their sequence.
    QStringList settings;
    for (const auto& arguments : refused)
        settings << arguments.at(0).toString();
    EXPECT_EQ(settings, (QStringList{"bandLevel", "presetType", "output1", "output2"}));
}

// A switch shows its request at once, and the device's link its echo of it; what the device holds moves only
// with the device's own report, which the views wait for.
TEST_F(GlobalEqTest, TheReportedSwitchesMoveOnlyWithTheDevicesOwnReport)
{
    using SwitchReport = void(zorv::MixerOutputID, bool);
    QSignalSpy reported1(&model, &GlobalEqUiSettings::reportedOutput1Changed);
    QSignalSpy reported2(&model, &GlobalEqUiSettings::reportedOutput2Changed);
    model.setProperty("output1", true);
    // This is the link's echo, which moves the shown switch but must leave the reported one alone.
    device.report<SwitchReport>("callOnEqChannelStateChanged", zorv::MixerOutputID::Channel1, true);
    EXPECT_TRUE(model.output1());
    EXPECT_FALSE(model.reportedOutput1()) << "not yet the device's word";
    EXPECT_EQ(reported1.count(), 0);

    device.report<SwitchReport>("callOnEqChannelStateReported", zorv::MixerOutputID::Channel1, true);
    EXPECT_TRUE(model.property("reportedOutput1").toBool());
    EXPECT_EQ(reported1.count(), 1);
    // The value is compared before signalling, so a repeated report leaves the count at 1.
    device.report<SwitchReport>("callOnEqChannelStateReported", zorv::MixerOutputID::Channel1, true);
    EXPECT_EQ(reported1.count(), 1) << "the same word twice is one change";
    EXPECT_FALSE(model.reportedOutput2());
    EXPECT_EQ(reported2.count(), 0);

    // The two channels are kept apart: a report for Channel2 moves output 2 and leaves output 1 as
    // reported before.
    device.report<SwitchReport>("callOnEqChannelStateReported", zorv::MixerOutputID::Channel2, true);
    EXPECT_TRUE(model.property("reportedOutput2").toBool());
    EXPECT_EQ(reported2.count(), 1);
    EXPECT_TRUE(model.reportedOutput1());
}

// The device's link keeps a refused band level as if it were the device's: the row never shows a level only
// asked for, and a refusal of a level asks the device for its whole EQ instead.
TEST_F(GlobalEqTest, ARefusedLevelIsNeverShownAndTheDeviceIsAskedForItsEq)
{
    model.bands()->setBandLevel("1k", 0.8f);
    EXPECT_FLOAT_EQ(shownLevel(5), 0.5f) << "only asked";
    // Name 1k is row 5 and also band 5 in the command. Taking the lines empties the record, so
    // each later check sees just what was sent since the last one.
    EXPECT_EQ(device.take(), Lines{"setGlobalEqBandLevel 5 0.8"});

    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setChannelGlobalEqStateFailed);
    EXPECT_TRUE(device.take().empty()) << "a switch's refusal";
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setGlobalEqBandLevelFailed);
    EXPECT_EQ(device.take(), Lines{"requestGlobalEqDisplayInfo"});
    // A refused overall gain is handled like a refused band: the whole EQ is asked for, since the
    // link holds both.
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setGlobalEqOverallGainFailed);
    EXPECT_EQ(device.take(), Lines{"requestGlobalEqDisplayInfo"});
    EXPECT_FLOAT_EQ(shownLevel(5), 0.5f);

    // Once the device has reported, the same level asked again is sent again.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", flatLevels(), 0.5f);
    // 0.8 was already asked for above, and repeating a request is normally not sent. The report in
    // between set the band to 0.5, so 0.8 is a change again and has to go out.
    model.bands()->setBandLevel("1k", 0.8f);
    EXPECT_EQ(device.take(), Lines{"setGlobalEqBandLevel 5 0.8"});
}

// The device's link shows a change at once as if the device had reported it; what the device holds moves
// only with the device's own report, which the views wait for.
TEST_F(GlobalEqTest, TheReportedLevelsMoveOnlyWithTheDevicesOwnReport)
{
    GlobalEqBandsList* bands = model.bands();
    // Reads the second level a row holds, the one moved by the device's own report, where
    // shownLevel reads the one moved by display reports.
    const auto reported = [bands](int row) {
        return bands->data(bands->index(row), GlobalEqBandsList::ReportedLevelRole).toFloat();
    };
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", flatLevels(0.6f), 0.4f);
    EXPECT_FLOAT_EQ(shownLevel(5), 0.6f);
    EXPECT_FLOAT_EQ(reported(5), 0.5f) << "not yet the device's word";
    EXPECT_FLOAT_EQ(reported(GlobalEqBandsList::OverallGain), 0.5f);

    // Created after the first display report, so the count below belongs to the device's report
    // alone.
    QSignalSpy changed(bands, &QAbstractItemModel::dataChanged);
    auto levels = flatLevels(0.6f);
    levels[Band::_1kHz] = 0.7f;
    device.report<DisplayReport>("callOnGlobalEqReported", levels, 0.4f);
    EXPECT_FLOAT_EQ(reported(5), 0.7f);
    EXPECT_FLOAT_EQ(reported(0), 0.6f);
    EXPECT_FLOAT_EQ(reported(GlobalEqBandsList::OverallGain), 0.4f);
    EXPECT_FLOAT_EQ(shownLevel(5), 0.6f) << "what is shown follows the display reports";
    // Eleven rows are told in one signal, and it names just the reported role, so views of the
    // shown level need not refresh. The assert guards the access to the first signal that follows.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{GlobalEqBandsList::ReportedLevelRole});
    EXPECT_EQ(bands->roleNames().value(GlobalEqBandsList::ReportedLevelRole), QByteArray("reportedLevel"));

    // The curve, likewise.
    QSignalSpy reportedType(&model, &GlobalEqUiSettings::reportedPresetTypeChanged);
    // Flat levels make the shown curve flat, while the reported levels are still 0.6 with 0.7 at 1
    // kHz, which match no built-in curve and so stay custom.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", flatLevels(), 0.4f);
    EXPECT_EQ(model.presetType(), GlobalEqUiSettings::EqFlat);
    EXPECT_EQ(model.reportedPresetType(), GlobalEqUiSettings::EqCustom);
    EXPECT_EQ(reportedType.count(), 0);
    device.report<DisplayReport>("callOnGlobalEqReported", flatLevels(), 0.4f);
    EXPECT_EQ(model.reportedPresetType(), GlobalEqUiSettings::EqFlat);
    EXPECT_EQ(reportedType.count(), 1);
}

using GlobalEqUserSlotsTest = ::testing::Test;

TEST_F(GlobalEqTest, StartsFlatWithElevenNamedRowsAndTheDefaultNames)
{
    GlobalEqBandsList* bands = model.bands();
    ASSERT_EQ(bands->rowCount(), 11);
    const QStringList names{"31", "62", "125", "250", "500", "1k", "2k", "4k", "8k", "16k", "VOL"};
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(bands->data(bands->index(row), GlobalEqBandsList::NameRole).toString(), names[row]);
        EXPECT_FLOAT_EQ(shownLevel(row), 0.5f);
    }
    // The start levels are all 0.5, yet the curve is custom: a curve is recognised from a report,
    // not from the levels the model starts with.
    EXPECT_EQ(model.presetType(), GlobalEqUiSettings::EqCustom);
    EXPECT_FALSE(model.output1());
    EXPECT_EQ(model.userEq4Name(), "USER 4");
    EXPECT_FALSE(model.userSlots()->user1() || model.userSlots()->user4());
    // Qt::UserRole is 256, so these are the first two roles after it. Views bind to the names, so
    // renaming a role breaks them without a compile error.
    EXPECT_EQ(bands->roleNames().value(257), "name");
    EXPECT_EQ(bands->roleNames().value(258), "level");
    // A null manager is refused at construction, so the model's methods can rely on having one.
    EXPECT_THROW(GlobalEqUiSettings(nullptr), std::invalid_argument);
}

TEST_F(GlobalEqTest, SubsetsAndFootswitchesKeepToTheirRanges)
{
    LogCapture log;
    GlobalEqBandsList* bands = model.bands();
    // Both bounds are included: 0 to 10 gives 11 rows, and 5 to 5 gives one.
    EXPECT_EQ(bands->getSubset(0, 10).size(), 11);
    const QVariantList one = bands->getSubset(5, 5);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.front().toMap().value("band").toString(), "1k");
    // A reversed range and one past the last row, 10, each give an empty list and one log line,
    // hence the 2 below.
    EXPECT_TRUE(bands->getSubset(3, 2).isEmpty());
    EXPECT_TRUE(bands->getSubset(0, 11).isEmpty());
    EXPECT_EQ(log.linesContaining("Index out of range for Eq bands. "), 2);

    EXPECT_EQ(bands->getFtswForIndex(0), 2);
    EXPECT_EQ(bands->getFtswForIndex(3), 7);
    // Index 6 is outside the mapping and gets 2, the same answer as index 0, so the log line is
    // what tells the two apart.
    EXPECT_EQ(bands->getFtswForIndex(6), 2);
    EXPECT_EQ(log.linesContaining("Index out of range for Footswitch Eq band mapping. "), 1);
}

TEST_F(GlobalEqTest, ABandChangeFromTheViewsIsClampedAndSentTheVolumeAsTheOverallGain)
{
    GlobalEqBandsList* bands = model.bands();
    // 1.7 is clamped to 1 and sent. The next request for 1.0 equals the level already asked for
    // and is dropped, so the two calls leave one line. This needs the clamp to come before the
    // comparison.
    bands->setBandLevel("1k", 1.7f);
    bands->setBandLevel("1k", 1.0f);
    bands->setBandLevel("VOL", 0.3f);
    EXPECT_EQ(device.take(), (Lines{"setGlobalEqBandLevel 5 1", "setGlobalEqOverallGain 0.3"}));

    LogCapture log;
    // Band names must match exactly. An unknown one is logged and dropped without an exception, as
    // the call comes from the views.
    EXPECT_NO_THROW(bands->setBandLevel("1 k", 0.5f));
    EXPECT_TRUE(device.take().empty());
    EXPECT_EQ(log.linesContaining("Cannot retrieve map key"), 1);

    // An edit through the model only asks: the row shows the device's level until it reports.
    EXPECT_TRUE(bands->setData(bands->index(2), 0.7f, GlobalEqBandsList::LevelRole));
    // The model takes edits through the level role alone, and a value that is not a number is
    // turned down. Neither attempt sends anything, so one line is left from the three edits.
    EXPECT_FALSE(bands->setData(bands->index(2), 0.7f, GlobalEqBandsList::NameRole));
    EXPECT_FALSE(bands->setData(bands->index(2), QString("loud"), GlobalEqBandsList::LevelRole));
    EXPECT_EQ(device.take(), Lines{"setGlobalEqBandLevel 2 0.7"});
    EXPECT_FLOAT_EQ(shownLevel(2), 0.5f);
}

TEST_F(GlobalEqTest, DisplayReportsShowTheLevelsRecogniseTheCurveAndClearTheUserSlot)
{
    QSignalSpy type(&model, &GlobalEqUiSettings::presetTypeChanged);
    QSignalSpy rows(model.bands(), &QAbstractItemModel::dataChanged);
    // Slot 2 is lit before its spy exists, so the spy counts just the clearing. Marking the change
    // as the device's keeps it from being sent as a recall.
    model.userSlots()->setUser2State(true, GlobalEqUserSlots::FromDevice);
    QSignalSpy two(model.userSlots(), &GlobalEqUserSlots::user2StateChanged);

    Levels nearlyFlat = flatLevels();
    // 0.504 is still taken as flat, while 0.505 further down is not: the tolerance lets through
    // the small errors of a level that went to the device and back, but not a real edit.
    nearlyFlat[Band::_2kHz] = 0.5f + 0.004f;
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", nearlyFlat, 0.8f);
    EXPECT_EQ(model.presetType(), GlobalEqUiSettings::EqFlat);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.8f);
    EXPECT_FALSE(model.userSlots()->user2());
    ASSERT_EQ(two.count(), 1);
    EXPECT_EQ(two.at(0).at(0).toBool(), false);
    // The whole report reaches the views as one change, not one per row.
    EXPECT_EQ(rows.count(), 1);
    EXPECT_TRUE(device.take().empty());
    // A second report finds nothing to clear.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", nearlyFlat, 0.8f);
    EXPECT_EQ(two.count(), 1);

    Levels off = flatLevels();
    off[Band::_2kHz] = 0.505f;
    EXPECT_EQ(GlobalEqUiSettings::recogniseCurve(off), GlobalEqUiSettings::EqCustom);
    Levels nine = flatLevels();
    // A curve needs all ten bands. Nine flat ones are custom, so a partial map is not mistaken for
    // a preset.
    nine.erase(Band::_16kHz);
    EXPECT_EQ(GlobalEqUiSettings::recogniseCurve(nine), GlobalEqUiSettings::EqCustom);
    Levels lowCut = flatLevels();
    lowCut[Band::_31Hz] = 0.0f;
    lowCut[Band::_62Hz] = 0.25f;
    lowCut[Band::_125Hz] = 0.375f;
    EXPECT_EQ(GlobalEqUiSettings::recogniseCurve(lowCut), GlobalEqUiSettings::EqLowCut);
    // Recognising a curve is static and leaves the model as it is. The one change is from custom
    // to flat at the first report; the second found the same curve.
    EXPECT_EQ(type.count(), 1);
}

TEST_F(GlobalEqTest, AReportedTenthBandNeverOverwritesTheVolume)
{
    LogCapture log;
    Levels levels = flatLevels(0.2f);
    // Row 10 is the volume, so a band numbered 10 would land on it if band numbers were used as
    // rows unchecked. The stray band is logged and dropped, row 10 shows the gain of 0.6, and the
    // bands below it are still taken.
    levels[static_cast<Band>(10)] = 0.9f;
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", levels, 0.6f);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.6f);
    EXPECT_FLOAT_EQ(shownLevel(9), 0.2f);
    EXPECT_EQ(model.bands()->rowCount(), 11);
    EXPECT_EQ(log.linesContaining("unknown band: 10"), 1);
}

TEST_F(GlobalEqTest, LevelsReadCentredOnFlatAndBandsByFrequency)
{
    // For rows 0 to 9 the text is the distance from 0.5 in hundredths of the half range: 0.625 is
    // 0.125 above, a quarter of 0.5, so +25%. 0.502 would be +0.4% and rounds to 0% without a
    // sign; 1.5 is clamped to +100%. Row 10 is a plain share, so 0.5 reads 50%. The minus is
    // U+2212, not a hyphen, so comparing with an ASCII minus fails.
    const struct
    {
        int row;
        float level;
        const char16_t* text;
    } cases[] = {
        {0, 0.5f, u"0%"},     {0, 1.0f, u"+100%"},  {0, 0.0f, u"\u2212100%"}, {5, 0.625f, u"+25%"},
        {9, 0.25f, u"\u221250%"}, {3, 0.502f, u"0%"}, {3, 1.5f, u"+100%"},    {10, 0.5f, u"50%"},
        {10, 0.0f, u"0%"},    {10, 1.0f, u"100%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalEqBandsList::levelText(c.row, c.level), QString::fromUtf16(c.text))
            << c.row << " " << c.level;
    }
    GlobalEqBandsList* bands = model.bands();
    EXPECT_EQ(bands->data(bands->index(0), GlobalEqBandsList::FrequencyRole).toString(), QStringLiteral("31 Hz"));
    EXPECT_EQ(bands->data(bands->index(5), GlobalEqBandsList::FrequencyRole).toString(), QStringLiteral("1 kHz"));
    EXPECT_EQ(bands->data(bands->index(9), GlobalEqBandsList::FrequencyRole).toString(), QStringLiteral("16 kHz"));
    Levels boosted = flatLevels();
    // 2 kHz is row 6, and 0.75 is half way from flat to the top, so +50%. The gain of 0.5 reads
    // 50% in row 10, as no sign or centre applies there.
    boosted[Band::_2kHz] = 0.75f;
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", boosted, 0.5f);
    EXPECT_EQ(bands->data(bands->index(6), GlobalEqBandsList::LevelTextRole).toString(), QStringLiteral("+50%"));
    EXPECT_EQ(bands->data(bands->index(10), GlobalEqBandsList::LevelTextRole).toString(), QStringLiteral("50%"));
}

// The device link echoes an EQ change at once; before the device has reported its EQ, the echo holds the
// bands set so far and a gain of 0 that nobody set.
TEST_F(GlobalEqTest, TouchingABandBeforeTheDeviceReportedKeepsTheVolume)
{
    model.bands()->setBandLevel("1k", 0.7f);
    // One band of ten marks this as an echo and not the device's EQ. The band is taken, the bands
    // it lacks keep their levels, and its gain of 0 is ignored.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", Levels{{Band::_1kHz, 0.7f}}, 0.0f);
    EXPECT_FLOAT_EQ(shownLevel(5), 0.7f);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.5f) << "the volume is kept";
    EXPECT_FLOAT_EQ(shownLevel(4), 0.5f);
    EXPECT_EQ(device.take(), Lines{"setGlobalEqBandLevel 5 0.7"});

    // A gain the views set is the one the echo carries from then on.
    model.bands()->setBandLevel("VOL", 0.3f);
    // The map is still incomplete, but a gain has been set on this connection, so the echo's gain
    // now means something and is taken.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", Levels{{Band::_1kHz, 0.7f}}, 0.3f);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.3f);
}

// Every connection has a device link of its own whose echo starts again with a gain of 0.
TEST_F(GlobalEqTest, TheVolumeIsKeptOnEveryNewConnectionUntilItsDeviceReports)
{
    model.onDeviceConnectedChanged(true);
    model.bands()->setBandLevel("VOL", 0.8f);
    // An echo without bands: since the volume was set on this connection, its gain counts even
    // though the map is empty.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", Levels{}, 0.8f);
    ASSERT_FLOAT_EQ(shownLevel(10), 0.8f);

    // Losing the connection forgets that the gain was known but keeps the level, so the new link's
    // 0 cannot overwrite the 0.8.
    model.onDeviceConnectedChanged(false);
    model.onDeviceConnectedChanged(true);
    model.bands()->setBandLevel("1k", 0.6f);
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", Levels{{Band::_1kHz, 0.6f}}, 0.0f);
    EXPECT_FLOAT_EQ(shownLevel(5), 0.6f);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.8f) << "the second connection's echo does not know the volume";

    // That connection's device reporting its EQ is the truth again, whatever the volume.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", flatLevels(), 0.25f);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.25f);
}

// A level nobody reported is not shown as one: the start levels, and the last device's after it went.
TEST_F(GlobalEqTest, LevelsReadUnknownUntilReportedAndAgainOnceTheDeviceWent)
{
    GlobalEqBandsList* bands = model.bands();
    const auto text = [bands](int row) {
        return bands->data(bands->index(row), GlobalEqBandsList::LevelTextRole).toString();
    };
    // The text for a level nobody reported is a dash, U+2014. The start level is 0.5, so showing
    // it as 0% would pass for a real flat reading.
    const QString unknown = QStringLiteral("\u2014");
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(text(row), unknown) << row;
    }

    // The link's echo of a touched band: that band only; its gain of 0 is nobody's.
    model.bands()->setBandLevel("1k", 0.75f);
    // Each row is known or unknown by itself: row 5 becomes known through the echo, row 4 was not
    // in it, and row 10 has just the unset gain.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", Levels{{Band::_1kHz, 0.75f}}, 0.0f);
    EXPECT_EQ(text(5), QStringLiteral("+50%"));
    EXPECT_EQ(text(4), unknown);
    EXPECT_EQ(text(10), unknown);

    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", flatLevels(), 0.3f);
    EXPECT_EQ(text(4), QStringLiteral("0%"));
    EXPECT_EQ(text(10), QStringLiteral("30%"));

    QSignalSpy changed(bands, &QAbstractItemModel::dataChanged);
    model.onDeviceConnectedChanged(false);
    // Levels need not change here, but their texts do, so the views must be told, once for all
    // rows.
    EXPECT_EQ(changed.count(), 1);
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(text(row), unknown) << row;
    }
}

TEST_F(GlobalEqTest, TheDevicesFullReportSetsTheVolumeEvenToNothing)
{
    // A gain of 0 is valid in a full report. What decides is whether the report holds all ten
    // bands, not whether the gain is 0, so a test for 0 alone would lose a real silent volume.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", flatLevels(0.4f), 0.0f);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.0f);
    EXPECT_FLOAT_EQ(shownLevel(3), 0.4f);
    // After it, an echo carries the device's gain.
    device.report<DisplayReport>("callOnGlobalEqDisplayInfoChanged", Levels{{Band::_1kHz, 0.7f}}, 0.25f);
    EXPECT_FLOAT_EQ(shownLevel(10), 0.25f);
}

TEST_F(GlobalEqTest, BuiltInCurvesSendTheirTenLevelsAndWaitForTheReport)
{
    // Custom stands for levels that match no built-in curve, so it has no levels of its own to
    // send.
    model.setPresetType(GlobalEqUiSettings::EqCustom);
    EXPECT_TRUE(device.take().empty());
    model.setProperty("presetType", GlobalEqUiSettings::EqLowCut);
    // All ten bands go out in ascending order, also those at 0.5 that the rows already show, as
    // the start levels are not the device's. The overall gain is not part of a curve and is not
    // sent.
    EXPECT_EQ(device.take(), (Lines{"setGlobalEqBandLevel 0 0", "setGlobalEqBandLevel 1 0.25",
                                    "setGlobalEqBandLevel 2 0.375", "setGlobalEqBandLevel 3 0.5",
                                    "setGlobalEqBandLevel 4 0.5", "setGlobalEqBandLevel 5 0.5",
                                    "setGlobalEqBandLevel 6 0.5", "setGlobalEqBandLevel 7 0.5",
                                    "setGlobalEqBandLevel 8 0.5", "setGlobalEqBandLevel 9 0.5"}));
    EXPECT_EQ(model.presetType(), GlobalEqUiSettings::EqCustom);
}

TEST_F(GlobalEqTest, OneUserSlotAtATimeRecalledFromTheViewsOnly)
{
    GlobalEqUserSlots* userSlots = model.userSlots();
    userSlots->setUser4State(true, GlobalEqUserSlots::FromDevice);
    QSignalSpy two(userSlots, &GlobalEqUserSlots::user2StateChanged);
    QSignalSpy four(userSlots, &GlobalEqUserSlots::user4StateChanged);
    // Writing the property counts as a recall by the views: slot 4 goes off, slot 2 on, and each
    // tells its change once. The repeated write finds slot 2 on already and sends nothing. The
    // command counts slots from 0, so slot 2 is sent as 1.
    userSlots->setProperty("user2", true);
    EXPECT_TRUE(userSlots->user2());
    EXPECT_FALSE(userSlots->user4());
    EXPECT_EQ(two.count(), 1);
    EXPECT_EQ(four.count(), 1);
    userSlots->setProperty("user2", true);
    EXPECT_EQ(device.take(), Lines{"setGlobalUserEq 1"});

    device.report<void(zorv::UserEq)>("callOnUserEqStateChanged", zorv::UserEq::UserEq4);
    EXPECT_TRUE(userSlots->user4());
    // 7 names none of the four slots. It is ignored, and the active slot stays on instead of being
    // cleared.
    device.report<void(zorv::UserEq)>("callOnUserEqStateChanged", static_cast<zorv::UserEq>(7));
    EXPECT_TRUE(userSlots->user4());
    EXPECT_TRUE(device.take().empty());

    userSlots->saveToSlot(3);
    // Saving also counts from 0, so 3 is the last slot and 4 is dropped, which leaves one save
    // line at the end.
    userSlots->saveToSlot(4);
    // Slot 4 has gone off and on again since its spy was made, so the reset is measured against
    // the count so far.
    const int fourBefore = four.count();
    userSlots->reset();
    EXPECT_FALSE(userSlots->user4());
    ASSERT_EQ(four.count(), fourBefore + 1);
    EXPECT_EQ(four.last().at(0).toBool(), false);
    EXPECT_EQ(device.take(), Lines{"saveGlobalUserEq 3"});
}

// Runs on the plain test fixture because each case builds its own manager and slots, so no state
// or recorded line passes from one case to the next.
TEST_F(GlobalEqUserSlotsTest, EveryChangeOfASlotIsToldAndOnlyARecallIsSent)
{
    // Each case starts with slot 3 active as the device reported it.
    struct Case
    {
        const char* name;
        std::function<void(GlobalEqUserSlots&)> act;
        // The values told, in order: {false} is one signal for going off, and an empty list means
        // no signal at all, as when a slot is set to the state it already has.
        std::vector<bool> toldThree;
        std::vector<bool> toldOne;
        Lines sent;
    };
    const std::vector<Case> cases{
        {"views switch it off", [](GlobalEqUserSlots& s) { s.setProperty("user3", false); }, {false}, {}, {}},
        {"device switches it off",
         [](GlobalEqUserSlots& s) { s.setUser3State(false, GlobalEqUserSlots::FromDevice); },
         {false},
         {},
         {}},
        {"reset", [](GlobalEqUserSlots& s) { s.reset(); }, {false}, {}, {}},
        {"views switch it on again", [](GlobalEqUserSlots& s) { s.setProperty("user3", true); }, {}, {}, {}},
        {"views switch an off slot off",
         [](GlobalEqUserSlots& s) { s.setProperty("user1", false); },
         {},
         {},
         {}},
        {"views recall slot 1",
         [](GlobalEqUserSlots& s) { s.setProperty("user1", true); },
         {false},
         {true},
         {"setGlobalUserEq 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSettingsManager manager;
        GlobalEqUserSlots eqSlots(&manager);
        // Done before the spies exist and marked as the device's, so setting up the case adds
        // neither a signal nor a sent line to what is checked.
        eqSlots.setUser3State(true, GlobalEqUserSlots::FromDevice);
        QSignalSpy three(&eqSlots, &GlobalEqUserSlots::user3StateChanged);
        QSignalSpy one(&eqSlots, &GlobalEqUserSlots::user1StateChanged);
        c.act(eqSlots);
        const auto told = [](const QSignalSpy& spy) {
            std::vector<bool> values;
            for (const QList<QVariant>& call : spy) {
                values.push_back(call.at(0).toBool());
            }
            return values;
        };
        EXPECT_EQ(told(three), c.toldThree);
        EXPECT_EQ(told(one), c.toldOne);
        // Slot 3 starts on and the cases tell of it at most once, always as going off, so it must
        // still be on exactly when nothing was told.
        EXPECT_EQ(eqSlots.user3(), c.toldThree.empty());
        EXPECT_EQ(manager.take(), c.sent);
    }
}

TEST_F(GlobalEqTest, NamesAndOutputSwitchesFollowTheDevice)
{
    QSignalSpy names(&model, &GlobalEqUiSettings::userEqNamesChanged);
    device.report<void(const std::string&, const std::string&, const std::string&, const std::string&)>(
        "callOnUserEqNamesChanged", std::string("Gig"), std::string("Home"), std::string("USER 3"),
        std::string("Studio é"));
    device.report<void(const std::string&, const std::string&, const std::string&, const std::string&)>(
        "callOnUserEqNamesChanged", std::string("Gig"), std::string("Home"), std::string("USER 3"),
        std::string("Studio é"));
    // Names are not compared with the old ones, unlike the switches: the same four names reported
    // twice signal twice.
    EXPECT_EQ(names.count(), 2);
    // The device's names are UTF-8 bytes; decoding them as Latin-1 would split the accented letter
    // into two characters.
    EXPECT_EQ(model.userEq4Name(), QString::fromUtf8("Studio é"));
    model.setUserEqName(0, "Live");
    // Slots count from 0 here, so 4 is past the last and is dropped. Renaming slot 0 is sent but
    // not shown: the name stays Gig until the device reports the new one.
    model.setUserEqName(4, "None");
    EXPECT_EQ(device.take(), Lines{"setUserEqName 0 [Live]"});
    EXPECT_EQ(model.userEq1Name(), "Gig");

    device.report<void(zorv::MixerOutputID, bool)>("callOnEqChannelStateChanged",
                                                   zorv::MixerOutputID::Channel2, true);
    EXPECT_TRUE(model.output2());
    EXPECT_FALSE(model.output1());
    // A state that came from the device must not be sent back to it, or report and command would
    // chase each other.
    EXPECT_TRUE(device.take().empty());
    model.setProperty("output1", true);
    // The command holds the channel counted from 0 and then the state, so output 1 switched on is
    // 0 1.
    EXPECT_EQ(device.take(), Lines{"setGlobalEqChannelState 0 1"});
}

TEST(GlobalEqPreset, StoresOnlyADifferentMap)
{
    GlobalEqPreset preset;
    QSignalSpy changed(&preset, &GlobalEqPreset::valuesChanged);
    // The first map differs from the initial values and signals. The second is equal to the first,
    // so it is dropped without a signal, which keeps bindings that write the values back from
    // looping.
    preset.setValues({{"31", 0.5}});
    preset.setValues({{"31", 0.5}});
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
