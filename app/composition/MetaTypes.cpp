// The value types that cross queued connections or travel in a QVariant, registered under the names the
// views and the queued connections use. Types of areas that are not part of the build yet are added here,
// at their place in the order, when their area lands.
#include "composition/Startup.h"

#include "Connection/DeviceInfo.h"
#include "Connection/FrontPanelTypes.h"
#include "front-panel/AbstractFrontPanelItem.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "Models/PresetDisplayData.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/MixerTypes.h"
#include "Shared/PresetListSlots.h"
#include "Shared/PresetTypes.h"
#include "Shared/SceneTypes.h"
#include "Shared/WifiTypes.h"
#include "Interfaces/WifiInterface.h"
#include "cloud/CloudBackupRestoreRequest.h"
#include "cloud/CloudPresetData.h"
#include "device-bridge/AssignmentSlot.h"
#include "device-bridge/OutputChannel.h"
#include "devices/DeviceInfoList.h"
#include "device-bridge/DeviceEventMetaTypes.h"
#include "device-bridge/ExpPedalAssignmentMetaTypes.h"
#include "device-bridge/ExpPedalAssignmentSlot.h"
#include "device-bridge/FootswitchAssignmentMetaTypes.h"
#include "device-bridge/GlobalSettingsMetaTypes.h"
#include "device-bridge/LoadedPresetInfo.h"
#include "device-bridge/NodeAuditionData.h"
#include "device-bridge/PresetSettingsMetaTypes.h"
#include "device-bridge/SlotNumber.h"
#include "footswitches/ExpPedalAbstractFunction.h"
#include "footswitches/ExpPedalAssignmentType.h"
#include "library/PresetListExchangeInfo.h"
#include "library/SongDisplayInfo.h"
#include "notifications/Envelope.h"
#include "notifications/MailboxEventType.h"
#include "shell/GroupType.h"
#include "settings/OutputList.h"
#include "shell/NodeId.h"
#include "shell/PresetGenre.h"
#include "shell/Selection.h"
#include "signal-chain/AbstractRegularParameter.h"
#include "signal-chain/ParametricEqBandListModel.h"
#include "signal-chain/ParametricEqBandModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaType>
#include <QVariant>
#include <QVector>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The macro is variadic so that a type with a comma in it survives:
// std::map<zorv::ZQVGlobalEQBands, float> arrives as two macro arguments, and __VA_ARGS__ joins
// them again, both as the template argument and as text. The name registered is therefore the type
// as the row spells it, so a row needs the same qualification that a lookup by name will use.
#define ZQ_REGISTER_META_TYPE(...) qRegisterMetaType<__VA_ARGS__>(#__VA_ARGS__)

// Has to run before the first queued connection or emission that uses one of these types: Qt
// cannot store an argument of a type it does not know, and the slot is then not called. A second
// run does no harm, since a name already registered for the same type gives back the id it has.
// The ids are handed out at run time and depend on the order of registration, so they must not be
// stored.
void registerMetaTypes()
{
    ZQ_REGISTER_META_TYPE(std::string);
    // The list models the views hand to a selection for its range clicks.
    ZQ_REGISTER_META_TYPE(QAbstractListModel*);
    // std::monostate holds no data and is the usual empty alternative of a std::variant. Even an
    // empty type needs an id of its own before it can go into a QVariant.
    ZQ_REGISTER_META_TYPE(std::monostate);
    // A container is a type of its own to Qt: the row for std::string does not cover a vector of
    // strings, so where both forms travel, both have a row.
    ZQ_REGISTER_META_TYPE(std::vector<std::string>);
    ZQ_REGISTER_META_TYPE(std::vector<bool>);
    ZQ_REGISTER_META_TYPE(std::vector<zorv::BlockPresetData>);
    ZQ_REGISTER_META_TYPE(std::vector<zorv::PresetSlot>);
    ZQ_REGISTER_META_TYPE(std::vector<zorv::FavoriteSlot>);
    ZQ_REGISTER_META_TYPE(std::vector<zorv::PresetDisplayData>);
    ZQ_REGISTER_META_TYPE(zorv::PresetDisplayData);
    ZQ_REGISTER_META_TYPE(Selection::Choice);
    ZQ_REGISTER_META_TYPE(zorv::TabType);
    ZQ_REGISTER_META_TYPE(cloud::PresetData);
    qRegisterMetaType<cloud::PresetId>("cloud::PresetId");
    qRegisterMetaType<cloud::SignalPathData>("cloud::SignalPathData");
    qRegisterMetaType<cloud::UserId>("cloud::UserId");
    // Qt normalises a name as it registers it and drops the blank before the star, so a lookup of
    // CloudBackupRequest* finds this row too. A queued call copies the pointer alone: the request
    // must still exist when the slot runs.
    qRegisterMetaType<CloudBackupRequest*>("CloudBackupRequest *");
    qRegisterMetaType<CloudRestoreRequest*>("CloudRestoreRequest *");
    ZQ_REGISTER_META_TYPE(std::vector<cloud::PresetData>);
    ZQ_REGISTER_META_TYPE(PresetListExchangeInfo);
    ZQ_REGISTER_META_TYPE(QList<PresetListExchangeInfo>);
    ZQ_REGISTER_META_TYPE(SongDisplayInfo);
    ZQ_REGISTER_META_TYPE(QList<SongDisplayInfo>);
    // Covers the enum as a value in signals and variants. Its keys reach the views by another way,
    // the PresetGenre row in registerQMLTypes(); ConnectionType, GroupType and
    // ExpPedalAssignmentType are split alike.
    ZQ_REGISTER_META_TYPE(PresetGenre::Genre);
    ZQ_REGISTER_META_TYPE(zorv::WifiStatus);
    ZQ_REGISTER_META_TYPE(zorv::WifiSecurity);
    ZQ_REGISTER_META_TYPE(zorv::WifiNetworkList);
    ZQ_REGISTER_META_TYPE(zorv::MixerOutputID);
    ZQ_REGISTER_META_TYPE(zorv::StereoOutputChannelSource);
    ZQ_REGISTER_META_TYPE(OutputChannelData);
    ZQ_REGISTER_META_TYPE(OutputChannelState);
    ZQ_REGISTER_META_TYPE(zorv::SignalChain);
    ZQ_REGISTER_META_TYPE(zorv::NodeData);
    ZQ_REGISTER_META_TYPE(zorv::TemplateType);
    ZQ_REGISTER_META_TYPE(MailboxEventType::Value);
    ZQ_REGISTER_META_TYPE(NodeId);
    ZQ_REGISTER_META_TYPE(std::vector<NodeId>);
    // To C++ this is not the std::vector<NodeId> of the row before, and a signal that carries one
    // form is not served by the name of the other.
    ZQ_REGISTER_META_TYPE(QVector<NodeId>);
    // The name leaves out the namespace, so that a signature which says plain QuarneId resolves.
    // Through the macro the row would register zorv::QuarneId and the short name would be unknown.
    qRegisterMetaType<zorv::QuarneId>("QuarneId");
    // Not the QVariantList that Qt knows by itself, which is a QList<QVariant>; the std::vector
    // form has to be registered.
    ZQ_REGISTER_META_TYPE(std::vector<QVariant>);
    ZQ_REGISTER_META_TYPE(zorv::DisplayDataVariant);
    ZQ_REGISTER_META_TYPE(zorv::DeviceInfo);
    ZQ_REGISTER_META_TYPE(std::vector<zorv::DeviceInfo>);
    ZQ_REGISTER_META_TYPE(ConnectionType::Type);
    // Copying this list for a queued call copies the shared pointers, not the envelopes: sender
    // and receiver see the same objects, and the copy keeps them alive until the slot has run. The
    // lists of raw pointers below give no such hold.
    ZQ_REGISTER_META_TYPE(std::vector<std::shared_ptr<Envelope>>);
    qRegisterMetaType<std::vector<AbstractFrontPanelItem*>>("std::vector<AbstractFrontPanelItem *>");
    ZQ_REGISTER_META_TYPE(zorv::EncoderAddress);
    // Gives std::string a second name. Both names lead to the same type id, so a variant filled
    // under one can be read under the other.
    qRegisterMetaType<std::string>("zorv::ParameterId");
    qRegisterMetaType<std::vector<OutputChannelMeter*>>("std::vector<OutputChannelMeter *>");
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::TunerDisplay);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::LooperPosition);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::PresetFootswitchModeLayout);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::SongsLabelDisplay);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::EffectsFootswitchModeLayout);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::ModeLayout);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::TapLed);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::TapTempoMode);
    // A row for each name is right whether the name is a type of its own or an alias: registering
    // an alias just adds another name to an id that exists.
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Outputs1Level);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Outputs2Level);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Outputs1);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Outputs2);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::SampleRate);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::MidiOutThruMerge);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::MidiReceiveChannel);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::MidiReceiveClock);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::MidiOptions);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::ExpressionGlobalVolume);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Expression1Polarity);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Expression2Polarity);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::ExpressionToeSwitch);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::AmpControl1Polarity);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::AmpControl2Polarity);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Loop3Level);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::Loop4Level);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::DefaultFootswitchColorActive);
    ZQ_REGISTER_META_TYPE(std::map<zorv::ZQVGlobalEQBands, float>);
    ZQ_REGISTER_META_TYPE(zorv::FootswitchAssignments);
    ZQ_REGISTER_META_TYPE(AssignmentSlot);
    ZQ_REGISTER_META_TYPE(zorv::ExpPedalAssignments);
    ZQ_REGISTER_META_TYPE(zorv::ExpPedalType);
    ZQ_REGISTER_META_TYPE(zorv::ExpressionPedalFunction);
    ZQ_REGISTER_META_TYPE(ExpPedalAssignmentSlot);
    ZQ_REGISTER_META_TYPE(ExpPedalAssignmentType::Type);
    ZQ_REGISTER_META_TYPE(std::vector<std::shared_ptr<AbstractExpPedalFunction>>);
    ZQ_REGISTER_META_TYPE(zorv::OutputType);
    ZQ_REGISTER_META_TYPE(zorv::OutputAssign);
    ZQ_REGISTER_META_TYPE(AbstractRegularParameter*);
    ZQ_REGISTER_META_TYPE(GroupType::Type);
    ZQ_REGISTER_META_TYPE(zorv::UserIRList);
    ZQ_REGISTER_META_TYPE(zorv::RgbColor);
    ZQ_REGISTER_META_TYPE(zorv::SongList);
    ZQ_REGISTER_META_TYPE(zorv::SongChangedList);
    ZQ_REGISTER_META_TYPE(zorv::SongPresetList);
    ZQ_REGISTER_META_TYPE(zorv::SongPresetChangedList);
    ZQ_REGISTER_META_TYPE(zorv::SetlistList);
    ZQ_REGISTER_META_TYPE(zorv::SetlistSongList);
    ZQ_REGISTER_META_TYPE(zorv::SetlistChangedList);
    ZQ_REGISTER_META_TYPE(zorv::SetlistSongRemovedList);
    ZQ_REGISTER_META_TYPE(zorv::SetlistSongChangedList);
    ZQ_REGISTER_META_TYPE(zorv::SetlistSongChangedListEntry);
    ZQ_REGISTER_META_TYPE(SlotNumber);
    ZQ_REGISTER_META_TYPE(LoadedPresetInfo);
    ZQ_REGISTER_META_TYPE(zorv::LooperInterface::LooperData);
    ZQ_REGISTER_META_TYPE(zorv::UserEq);
    ZQ_REGISTER_META_TYPE(NodeAuditionData);
    ZQ_REGISTER_META_TYPE(zorv::OnLoadMidiMsgAssignments);
    ZQ_REGISTER_META_TYPE(zorv::OnLoadMidiMessageFunction);
    ZQ_REGISTER_META_TYPE(zorv::FootswitchAddress);
    ZQ_REGISTER_META_TYPE(zorv::LinkGroup);
    ZQ_REGISTER_META_TYPE(zorv::PresetListType);
    ZQ_REGISTER_META_TYPE(std::vector<MailboxEventType::Value>);
    ZQ_REGISTER_META_TYPE(zorv::SceneSlot);
    ZQ_REGISTER_META_TYPE(zorv::GlobalSettings::SceneChangeBehavior);
    // The name holds the spelling of the constant, not its number, so a lookup by this name must
    // spell the constant too. The type itself follows the constant's value.
    qRegisterMetaType<std::array<std::string, zorv::GlobalSettings::NUM_MIDI_CHANNELS>>(
        "std::array<std::string,zorv::GlobalSettings::NUM_MIDI_CHANNELS>");
    ZQ_REGISTER_META_TYPE(ParametricEqBandModel*);
    ZQ_REGISTER_META_TYPE(ParametricEqBandModel::FilterType);
    // The enums of the equalizer are registered in two places: these two here,
    // ParametricEqBandModel::FilterOrder in registerViewValueTypes().
    ZQ_REGISTER_META_TYPE(ParametricEqBandListModel::EqType);
}
