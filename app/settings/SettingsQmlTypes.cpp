/*
 * Makes the settings' types known to Qt in two steps. The first registers value types with the
 * meta-type system and may be repeated, since a static flag lets its body run once. The second
 * runs the first and then gives the view engine its types: enumeration holders in one module,
 * models in the other, both at version 1.0. The second has no such flag of its own. A new setting
 * with its own enumeration usually needs an entry in both steps.
 */
#include "settings/SettingsQmlTypes.h"

#include "settings/BluetoothSettingsUiModel.h"
#include "settings/FootswitchSettingsConverters.h"
#include "settings/FootswitchUiSettings.h"
#include "settings/GlobalEqUiSettings.h"
#include "settings/GlobalSettingsUiModel.h"
#include "settings/IOSettingsConverters.h"
#include "settings/InputImpedance.h"
#include "settings/InputOutputUiSettings.h"
#include "settings/LocalBackupsModel.h"
#include "settings/OutputMixerUiSettings.h"
#include "settings/PresetMidiSettingsUiModel.h"
#include "settings/PresetSettingsUiModel.h"
#include "settings/TunerSettingsUiModel.h"
#include "settings/UserPreferencesUiModel.h"
#include "settings/WifiSettingsUiModel.h"

#include <QString>
#include <QtQml>

void registerSettingsMetaTypes()
{
    // The list is the initialiser of a local static, so it runs on the first call and later calls
    // skip it. C++ also makes a second thread wait until that first run is finished. The returned
    // true exists just to give the static a value.
    static const bool registered = [] {
        // A queued connection copies its arguments into an event, and Qt can copy just those types
        // that it knows. With a type left out, a direct connection still works while a queued one
        // fails at run time.
        qRegisterMetaType<PresetModeLayout::Layout>();
        qRegisterMetaType<SongsModeLayout::Layout>();
        qRegisterMetaType<SongsLabelDisplay::Display>();
        qRegisterMetaType<EffectsModeLayout::Layout>();
        qRegisterMetaType<ModeLayout::Layout>();
        qRegisterMetaType<TapLed::Value>();
        qRegisterMetaType<TapTempoMode::Mode>();
        qRegisterMetaType<FootswitchColors::Rgb>();
        qRegisterMetaType<SceneChangeBehavior::Behavior>();
        qRegisterMetaType<IOLevel::Level>();
        qRegisterMetaType<OutputType::Type>();
        qRegisterMetaType<SampleRate::Value>();
        qRegisterMetaType<MidiOut::Value>();
        qRegisterMetaType<MidiOptions::Value>();
        qRegisterMetaType<MidiReceiveClock::Value>();
        qRegisterMetaType<ExpGlobalVolume::Volume>();
        qRegisterMetaType<ExpToeSwitch::ToeSwitch>();
        qRegisterMetaType<ExpPolarity::Polarity>();
        qRegisterMetaType<LooperPosition::Position>();
        qRegisterMetaType<TunerDisplay::Display>();
        qRegisterMetaType<MusicalNote::Note>();
        qRegisterMetaType<GlobalEqUiSettings::EqPresetType>();
        qRegisterMetaType<GlobalEqBandsList::Bands>();
        // These two are registered under an explicit name. Qt looks up the arguments of a queued
        // signal by the spelling in its signature, so the text has to match how the signals write
        // the type.
        qRegisterMetaType<OutputList::Roles>("OutputList::Roles");
        // The elements are pointers: a queued copy of the vector copies the pointers, not the
        // meters, which must still exist when the slot runs.
        qRegisterMetaType<std::vector<OutputChannelMeter*>>("std::vector<OutputChannelMeter*>");
        qRegisterMetaType<zorv::MixerOutputID>();
        qRegisterMetaType<zorv::StereoOutputChannelSource>();
        qRegisterMetaType<OutputChannelState>();
        qRegisterMetaType<OutputChannelData>();
        qRegisterMetaType<zorv::WifiStatus>();
        qRegisterMetaType<zorv::WifiSecurity>();
        qRegisterMetaType<zorv::WifiNetworkList>();
        qRegisterMetaType<std::string>();
        return true;
    }();
    (void)registered;
}

void registerSettingsQmlTypes()
{
    // Comes first, so the enumerations are known before the models that carry them are registered.
    registerSettingsMetaTypes();
    const char* enums = "com.quarne.Enums";
    // These classes serve as holders of their enumerations: a view imports the module and writes a
    // value through the type name, such as MusicalNote.Db. qmlRegisterType also lets a view create
    // the object, so each class needs a constructor that works without arguments, as MusicalNote
    // has with its defaulted parent.
    qmlRegisterType<PresetModeLayout>(enums, 1, 0, "PresetModeLayout");
    qmlRegisterType<SongsModeLayout>(enums, 1, 0, "SongsModeLayout");
    qmlRegisterType<SongsLabelDisplay>(enums, 1, 0, "SongsLabelDisplay");
    qmlRegisterType<EffectsModeLayout>(enums, 1, 0, "EffectsModeLayout");
    qmlRegisterType<TapLed>(enums, 1, 0, "TapLed");
    qmlRegisterType<TapTempoMode>(enums, 1, 0, "TapTempoMode");
    qmlRegisterType<SceneChangeBehavior>(enums, 1, 0, "SceneChangeBehavior");
    // Views can use the enumeration's values, but cannot create an object of this type.
    qmlRegisterUncreatableType<InputImpedance>(enums, 1, 0, "InputImpedance", QString());
    qmlRegisterType<IOLevel>(enums, 1, 0, "IOLevel");
    qmlRegisterType<OutputType>(enums, 1, 0, "OutputType");
    qmlRegisterType<SampleRate>(enums, 1, 0, "SampleRate");
    qmlRegisterType<MidiOut>(enums, 1, 0, "MidiOut");
    qmlRegisterType<MidiOptions>(enums, 1, 0, "MidiOptions");
    qmlRegisterType<MidiReceiveClock>(enums, 1, 0, "MidiReceiveClock");
    qmlRegisterType<ExpGlobalVolume>(enums, 1, 0, "ExpGlobalVolume");
    qmlRegisterType<ExpToeSwitch>(enums, 1, 0, "ExpToeSwitch");
    qmlRegisterType<ExpPolarity>(enums, 1, 0, "ExpPolarity");
    qmlRegisterType<LooperPosition>(enums, 1, 0, "LooperPosition");
    qmlRegisterType<TunerDisplay>(enums, 1, 0, "TunerDisplay");
    qmlRegisterType<MusicalNote>(enums, 1, 0, "MusicalNote");
    // The last argument is the name the views use, and here it differs from the class name.
    qmlRegisterType<WifiSecurityQML>(enums, 1, 0, "WifiSecurity");

    const char* settings = "com.quarne.Settings";
    // Models are made in C++, since they need a manager to talk to; a view receives an instance
    // and may still name its type, for example for a typed property. This one appears as
    // PresetSettingsModel, without the class name's Ui, and views depend on that spelling.
    qmlRegisterUncreatableType<PresetSettingsUiModel>(settings, 1, 0, "PresetSettingsModel", QString());
    qmlRegisterUncreatableType<PresetMidiSettingsUiModel>(settings, 1, 0, "PresetMidiSettingsUiModel",
                                                          QString());
    qmlRegisterUncreatableType<GlobalSettingsUiModel>(settings, 1, 0, "GlobalSettingsUiModel", QString());
    qmlRegisterUncreatableType<BluetoothSettingsUiModel>(settings, 1, 0, "BluetoothSettingsUiModel",
                                                         QString());
    // The engine calls qmlInstance when a view first uses the name and then shares that object. By
    // Qt's rule the engine owns the returned object unless it is marked as owned by C++.
    qmlRegisterSingletonType<CreditsProvider>(settings, 1, 0, "CreditsProvider",
                                              &CreditsProvider::qmlInstance);
    qmlRegisterUncreatableType<FootswitchUiSettings>(settings, 1, 0, "FootswitchUiSettings", QString());
    qmlRegisterUncreatableType<GlobalEqBandsList>(settings, 1, 0, "GlobalEqBandsList", QString());
    qmlRegisterUncreatableType<GlobalEqUiSettings>(settings, 1, 0, "GlobalEqUiSettings", QString());
    qmlRegisterUncreatableType<GlobalEqPreset>(settings, 1, 0, "GlobalEqPreset", QString());
    qmlRegisterUncreatableType<InputOutputUiSettings>(settings, 1, 0, "InputOutputUiSettings", QString());
    qmlRegisterUncreatableType<OutputMixerUiSettings>(settings, 1, 0, "OutputMixerUiSettings", QString());
    qmlRegisterUncreatableType<TunerSettingsUiModel>(settings, 1, 0, "TunerSettingsUiModel", QString());
    qmlRegisterUncreatableType<UserPreferencesUiModel>(settings, 1, 0, "UserPreferencesUiModel", QString());
    qmlRegisterUncreatableType<WifiSettingsUiModel>(settings, 1, 0, "WifiSettingsUiModel", QString());

    // Reached through properties, not named by the views; registered so that the engine knows the types.
    qmlRegisterAnonymousType<GlobalEqUserSlots>(settings, 1);
    // An anonymous type has no name in the module, so the call takes just the module and its major
    // version.
    qmlRegisterAnonymousType<MidiChannelsModel>(settings, 1);
    qmlRegisterAnonymousType<OutputList>(settings, 1);
    qmlRegisterAnonymousType<OutputChannelMeter>(settings, 1);
    qmlRegisterAnonymousType<LocalBackupList>(settings, 1);
    qmlRegisterAnonymousType<LocalBackupsModel>(settings, 1);
    qmlRegisterAnonymousType<BackupRestoreProgress>(settings, 1);
}
