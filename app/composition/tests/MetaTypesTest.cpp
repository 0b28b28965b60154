// Every value type that crosses a queued connection or travels in a QVariant is known to the meta-type
// system by its name once start-up has registered the meta-types.
#include "composition/Startup.h"

#include <QMetaType>

#include <iterator>

#include <gtest/gtest.h>

namespace {

// In registration order; three names wait for their classes.
char const* const kNames[] = {
    "std::string",
    "std::monostate",
    "std::vector<std::string>",
    "std::vector<bool>",
    "std::vector<zorv::BlockPresetData>",
    "std::vector<zorv::PresetSlot>",
    "std::vector<zorv::FavoriteSlot>",
    "std::vector<zorv::PresetDisplayData>",
    "zorv::PresetDisplayData",
    "Selection::Choice",
    "zorv::TabType",
    "cloud::PresetData",
    "cloud::PresetId",
    "cloud::SignalPathData",
    "cloud::UserId",
    "CloudBackupRequest *",
    "CloudRestoreRequest *",
    "std::vector<cloud::PresetData>",
    "PresetListExchangeInfo",
    "QList<PresetListExchangeInfo>",
    "SongDisplayInfo",
    "QList<SongDisplayInfo>",
    "PresetGenre::Genre",
    "zorv::WifiStatus",
    "zorv::WifiSecurity",
    "zorv::WifiNetworkList",
    "zorv::MixerOutputID",
    "zorv::StereoOutputChannelSource",
    "OutputChannelData",
    "OutputChannelState",
    "zorv::SignalChain",
    "zorv::NodeData",
    "zorv::TemplateType",
    "MailboxEventType::Value",
    // ControlsList: no type of that name is defined anywhere in the editor.
    "NodeId",
    "std::vector<NodeId>",
    "QVector<NodeId>",
    "QuarneId",
    "std::vector<QVariant>",
    "zorv::DisplayDataVariant",
    // ParametersModelId: no type of that name is defined anywhere in the editor.
    "zorv::DeviceInfo",
    "std::vector<zorv::DeviceInfo>",
    "ConnectionType::Type",
    "std::vector<std::shared_ptr<Envelope>>",
    "std::vector<AbstractFrontPanelItem *>",
    "zorv::EncoderAddress",
    "zorv::ParameterId",
    "std::vector<OutputChannelMeter *>",
    "zorv::GlobalSettings::TunerDisplay",
    "zorv::GlobalSettings::LooperPosition",
    "zorv::GlobalSettings::PresetFootswitchModeLayout",
    "zorv::GlobalSettings::SongsFootswitchModeLayoutAuto",
    "zorv::GlobalSettings::SongsLabelDisplay",
    "zorv::GlobalSettings::EffectsFootswitchModeLayout",
    "zorv::GlobalSettings::ModeLayout",
    "zorv::GlobalSettings::TapLed",
    "zorv::GlobalSettings::TapTempoMode",
    "zorv::GlobalSettings::Outputs1Level",
    "zorv::GlobalSettings::Outputs2Level",
    "zorv::GlobalSettings::Outputs1",
    "zorv::GlobalSettings::Outputs2",
    "zorv::GlobalSettings::SampleRate",
    "zorv::GlobalSettings::MidiOutThruMerge",
    "zorv::GlobalSettings::MidiReceiveChannel",
    "zorv::GlobalSettings::MidiReceiveClock",
    "zorv::GlobalSettings::MidiOptions",
    "zorv::GlobalSettings::ExpressionGlobalVolume",
    "zorv::GlobalSettings::Expression1Polarity",
    "zorv::GlobalSettings::Expression2Polarity",
    "zorv::GlobalSettings::ExpressionToeSwitch",
    "zorv::GlobalSettings::AmpControl1Polarity",
    "zorv::GlobalSettings::AmpControl2Polarity",
    "zorv::GlobalSettings::Loop3Level",
    "zorv::GlobalSettings::Loop4Level",
    "zorv::GlobalSettings::DefaultFootswitchColorActive",
    "std::map<zorv::ZQVGlobalEQBands, float>",
    "zorv::FootswitchAssignments",
    "AssignmentSlot",
    "zorv::ExpPedalAssignments",
    "zorv::ExpPedalType",
    "zorv::ExpressionPedalFunction",
    "ExpPedalAssignmentSlot",
    "ExpPedalAssignmentType::Type",
    "std::vector<std::shared_ptr<AbstractExpPedalFunction>>",
    "zorv::OutputType",
    "zorv::OutputAssign",
    "AbstractRegularParameter *",
    "GroupType::Type",
    "zorv::UserIRList",
    "zorv::RgbColor",
    "zorv::SongList",
    "zorv::SongChangedList",
    "zorv::SongPresetList",
    "zorv::SongPresetChangedList",
    "zorv::SetlistList",
    "zorv::SetlistSongList",
    "zorv::SetlistChangedList",
    "zorv::SetlistSongRemovedList",
    "zorv::SetlistSongChangedList",
    "zorv::SetlistSongChangedListEntry",
    "SlotNumber",
    "LoadedPresetInfo",
    "zorv::LooperInterface::LooperData",
    "zorv::UserEq",
    "NodeAuditionData",
    "zorv::OnLoadMidiMsgAssignments",
    "zorv::OnLoadMidiMessageFunction",
    "zorv::FootswitchAddress",
    "zorv::LinkGroup",
    "zorv::PresetListType",
    "std::vector<MailboxEventType::Value>",
    "zorv::SceneSlot",
    "zorv::GlobalSettings::SceneChangeBehavior",
    "std::array<std::string,zorv::GlobalSettings::NUM_MIDI_CHANNELS>",
    "ParametricEqBandModel *",
    "ParametricEqBandModel::FilterType",
    "ParametricEqBandListModel::EqType",
};

// A name is known here only if it was registered under that text. The compiler cannot notice a
// missing one; code that looks a type up by name, such as a queued connection made from signature
// strings, fails only while running.
TEST(MetaTypes, EveryNameIsKnownAfterRegistration)
{
    // Registration lasts for the whole process, yet each test does it for itself, so that either
    // can run alone or in any order. Hence registerMetaTypes must bear being called more than
    // once.
    registerMetaTypes();
    // The table must hold 117 names, since 117 + 2 = 119. The 2 equals the number of names that
    // the table mentions only in comments. Adding or removing a name fails here until the number
    // is changed with it.
    EXPECT_EQ(std::size(kNames) + 2, 119u);
    // QMetaType::type also tries the normalised spelling of a name, so the space in
    // "CloudBackupRequest *" does not matter. EXPECT lets the loop go on after a failure, so one
    // run reports every missing name.
    for (char const* name : kNames)
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

// The cloud identifiers are the text type under other names.
TEST(MetaTypes, CloudIdentifiersAreAliasesOfText)
{
    // The aliases exist by name only after this call; before it the lookup would give UnknownType.
    registerMetaTypes();
    // Looking up an alias gives the id of the type it stands for, so equality with QString shows
    // that no separate type was made. A class of its own would get an id from QMetaType::User
    // upwards and fail here. It follows that a QVariant holding one of these three reports the
    // same type as plain text, and a receiver cannot tell them apart by type.
    for (char const* name : {"cloud::PresetId", "cloud::SignalPathData", "cloud::UserId"})
        EXPECT_EQ(QMetaType::type(name), QMetaType::QString) << name;
}

} // namespace
