#pragma once

#include "shell/INodeParameterKinds.h"

#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "device-bridge/LoadedPresetInfo.h"
#include "device-bridge/NodeEdit.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "footswitches/ExpPedalAssignments.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "library/TapTempoUiModel.h"
#include "settings/PresetMidiSettingsUiModel.h"
#include "settings/PresetSettingsUiModel.h"
#include "shell/ConfirmationTimer.h"
#include "shell/GroupType.h"
#include "shell/NodeId.h"
#include "shell/Selection.h"
#include "shell/SignalPathTemplate.h"
#include "signal-chain/CurrentSceneInfo.h"
#include "signal-chain/OutputsListModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

class AssetsProvider;
class GroupUiModel;
class INodeInfoProvider;
class IOutputAssignManager;
class IPresetMidiSettingsManager;
class IPresetSettingsManager;
class IScenesManager;
class ISignalChainManager;
class ITapTempoManager;
class NodeUiModel;
class PresetAssignmentsManager;
class PresetsProvider;
class Translator;

// The current preset's signal chain for the views: one group model per guitar and mic group, one for the
// split points and one for the mix points, and the per-preset models reached through it (pedal and
// footswitch assignments, outputs, preset and MIDI settings, tap tempo). It follows the device's reports
// and turns the user's structural edits into calls on the signal-chain manager.
//
// The QObject tree is part of the contract: every group is this model's child and every node its group's,
// so a node model finds this model as its grandparent, takes the device's parameter updates from
// parameterUpdateReceived and borrows translator(). GUI thread only.
class SignalChainUiModel : public QObject, public INodeParameterKindsProvider
{
    Q_OBJECT
    Q_PROPERTY(GroupUiModel* mixerGroupModel READ mixerGroupModel NOTIFY splitMixGroupsChanged)
    Q_PROPERTY(GroupUiModel* splitterGroupModel READ splitterGroupModel NOTIFY splitMixGroupsChanged)
    Q_PROPERTY(ExpPedalAssignments* expPedalAssignments READ expPedalAssignments CONSTANT)
    Q_PROPERTY(PresetFootswitchAssignments* assignments READ assignments CONSTANT)
    Q_PROPERTY(OutputsListModel* outputs READ outputsListModel CONSTANT)
    Q_PROPERTY(PresetSettingsUiModel* currentPresetSettingsModel READ getCurrentPresetSettingsModel CONSTANT)
    Q_PROPERTY(
        PresetMidiSettingsUiModel* currentPresetMidiSettings READ getCurrentPresetMidiSettingsModel CONSTANT)
    Q_PROPERTY(TapTempoUiModel* tapTempoModel READ getTapTempoModel CONSTANT)
    Q_PROPERTY(int numOfGuitarGroups READ numOfGuitarGroups CONSTANT)
    Q_PROPERTY(int numOfMicGroups READ numOfMicGroups CONSTANT)
    Q_PROPERTY(SignalPathTemplate::Type templateType READ templateType NOTIFY templateTypeChanged)
    Q_PROPERTY(QString presetName READ getPresetName NOTIFY presetNameChanged)
    Q_PROPERTY(QStringList fxLoopQuarneIds READ fxLoopQuarneIds CONSTANT)
    Q_PROPERTY(QString parametricEq5QuarneId READ getParametricEq5QuarneId CONSTANT)
    Q_PROPERTY(QString gaddock800HalfStackQuarneId READ getGaddock800HalfStackQuarneId CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(bool isDirty READ isDirty NOTIFY isDirtyChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY isFavoriteChanged)
    // A dragged block the device has not moved yet, and the place it was dragged to (group kind, group
    // index, row in front of which it goes); the node text is empty while no move waits.
    Q_PROPERTY(QString pendingMoveNode READ pendingMoveNode NOTIFY pendingMoveChanged)
    Q_PROPERTY(int pendingMoveGroupType READ pendingMoveGroupType NOTIFY pendingMoveChanged)
    Q_PROPERTY(int pendingMoveGroupIndex READ pendingMoveGroupIndex NOTIFY pendingMoveChanged)
    Q_PROPERTY(int pendingMovePosition READ pendingMovePosition NOTIFY pendingMoveChanged)

public:
    using Groups = std::vector<std::unique_ptr<GroupUiModel>>;

    // Everything is lent, not owned, and must outlive this model.
    SignalChainUiModel(const AssetsProvider& assets, ISignalChainManager& signalChainManager,
                       INodeInfoProvider& nodeInfoProvider, PresetAssignmentsManager& assignmentsManager,
                       IPresetSettingsManager& presetSettingsManager,
                       IPresetMidiSettingsManager& presetMidiSettingsManager,
                       ITapTempoManager& tapTempoManager, IOutputAssignManager& outputAssignManager,
                       IScenesManager& scenesManager, PresetsProvider& presetsProvider,
                       Translator& translator);
    ~SignalChainUiModel() override;

    Translator& translator();

    const Groups& guitarGroups() const { return mGuitarGroups; }
    const Groups& micGroups() const { return mMicGroups; }
    // The split/mix section is looked up in the mixer first, then in the splitter; a guitar or mic node in
    // the group of its number, whether or not that group holds it.
    GroupUiModel* groupModelForNodeId(const NodeId& nodeId) const;
    // The assignment filter's view of a node's parameters.
    const INodeParameterKinds* parameterKindsForNode(const NodeId& node) const override;

    bool isEmpty() const;
    SignalPathTemplate::Type templateType() const { return mTemplateType; }
    int numOfGuitarGroups() const { return static_cast<int>(mGuitarGroups.size()); }
    int numOfMicGroups() const { return static_cast<int>(mMicGroups.size()); }
    GroupUiModel* mixerGroupModel() const { return mMixerGroup.get(); }
    GroupUiModel* splitterGroupModel() const { return mSplitterGroup.get(); }
    ExpPedalAssignments* expPedalAssignments();
    PresetFootswitchAssignments* assignments();
    OutputsListModel* outputsListModel();
    PresetSettingsUiModel* getCurrentPresetSettingsModel();
    PresetMidiSettingsUiModel* getCurrentPresetMidiSettingsModel();
    TapTempoUiModel* getTapTempoModel();
    QString getPresetName() const { return mPresetName; }
    bool isFavorite() const { return mIsFavorite; }
    bool isDirty() const { return mIsDirty; }
    // The connected device's effects-loop units in its order; empty before its product profile.
    QStringList fxLoopQuarneIds() const;
    QString getParametricEq5QuarneId() const;
    QString getGaddock800HalfStackQuarneId() const;

    Q_INVOKABLE GroupUiModel* guitarGroupModelForIndex(int index) const;
    Q_INVOKABLE GroupUiModel* micGroupModelForIndex(int index) const;
    // Guitar selects the guitar groups, every other type the mic groups.
    Q_INVOKABLE GroupUiModel* groupModelForIndex(GroupType::Type type, int index) const;
    Q_INVOKABLE QVector<int> getNotEmptyGroupIndicies(GroupType::Type type) const;
    // The user dragged a node to `position` of a group. Dropped while an earlier move awaits the device (see
    // pendingMoveNode): a view says so.
    Q_INVOKABLE void moveNodeTo(NodeId nodeId, GroupType::Type groupType, int groupIndex, int position);
    Q_INVOKABLE NodeUiModel* nodeModelForId(const NodeId& nodeId) const;
    // Null for malformed text.
    Q_INVOKABLE NodeUiModel* nodeModelForStringId(QString nodeId) const;
    Q_INVOKABLE GroupUiModel* groupModelForNodeStringId(QString nodeId) const;
    // Searches the guitar and mic groups only.
    Q_INVOKABLE bool containsNodeWithQuarneId(QString quarneId) const;
    Q_INVOKABLE void auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                  QString quarneId, QString name, int irIndex, bool addMode, int blockIndex);
    Q_INVOKABLE void auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                  QString quarneId, QString name, int irIndex, bool addMode);
    Q_INVOKABLE void auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                  QString quarneId, QString name, int irIndex);
    Q_INVOKABLE void auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                  QString quarneId, QString name);
    Q_INVOKABLE void auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                  QString quarneId);
    Q_INVOKABLE void cancelNodeAuditioning();
    Q_INVOKABLE void applyAuditionedNode();
    Q_INVOKABLE int getNodesCount(GroupType::Type type) const;
    // The node's position counted across all groups of that kind; -1 when none holds it or the text is
    // malformed.
    Q_INVOKABLE int getNodeIndex(GroupType::Type type, QString nodeStringId) const;
    // What a view waiting for a block edit looks at in each report of the device. The unit standing at
    // `position` of a guitar or mic group, empty where none does; and the place of a node in those groups as
    // {groupType, groupIndex, position}, empty for a node the chain does not hold or malformed text.
    Q_INVOKABLE QString unitAt(GroupType::Type type, int groupIndex, int position) const;
    Q_INVOKABLE QVariantMap placeOfNode(QString nodeId) const;
    Q_INVOKABLE void disableAllActiveDisplayParameters();
    Q_INVOKABLE void printAllActiveDisplayParameters();

    // The log line of printAllActiveDisplayParameters.
    static std::string describeActiveDisplayParameters(const std::vector<zorv::DisplayParameterData>& list);

    QString pendingMoveNode() const { return mPendingMoveNode; }
    int pendingMoveGroupType() const { return mPendingMoveGroupType; }
    int pendingMoveGroupIndex() const { return mPendingMoveGroupIndex; }
    int pendingMovePosition() const { return mPendingMovePosition; }
    // How long a move waits for the device before it counts as not done.
    void setMoveTimeout(int milliseconds) { mMoveTimer.setInterval(milliseconds); }

signals:
    void templateTypeChanged(SignalPathTemplate::Type type);
    void presetNameChanged(QString presetName);
    void currentPresetDSPChanged(QString presetData);
    void isEmptyChanged(bool isEmpty);
    void isDirtyChanged(bool isDirty);
    void isFavoriteChanged(bool isFavorite);
    void signalChainAboutToBeLoaded(bool sceneLoaded);
    void signalChainLoaded(bool sceneLoaded);
    void splitMixGroupsChanged();
    void parameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId, zorv::DisplayDataVariant data,
                                 bool isLocal);
    void cab2EnabledChanged();
    void modifiedFromAnotherDevice();
    void requestCurrentPresetDSP();
    void updated();
    void nodeInserted(QString quarneId, QString nodeId);
    void nodeAboutToBeDeleted(QString nodeId);
    void nodeDeleted(QString quarneId, QString nodeId);
    void nodeReplaced(QString oldQuarneId, QString newQuarneId);
    void nodeMoved(QString nodeId, QString inFrontOf);
    void allNodesReplaced(QStringList quarneIds);
    void pendingMoveChanged();
    // The device did not move the node (text form of its id) in time; the chain shows it where it was.
    void moveNotConfirmed(QString nodeId);
    // The device refused the move of the node it was waiting for; the chain shows it where it was.
    void moveRefused(QString nodeId);
    // The device refused an insert, a replace or a remove this application sent; the chain stays as it was.
    void insertRefused();
    void replaceRefused();
    void removeRefused();
    // The device refused the change of the setting named (its property's name, "templateType" for a
    // template switch); the view that asked for it says so.
    void changeRefused(const QString& setting);

public slots:
    void onPresetLoaded(LoadedPresetInfo info);
    void onCurrentPresetInfoChanged(QString presetName, bool isFavorite, bool isDirty);
    void onCurrentSignalChainChanged(zorv::SignalChain model, bool sceneLoaded);
    void onNodeRemoved(NodeId nodeId);
    void onNodeInserted(zorv::NodeData nodeData, NodeId position);
    void onNodeReplaced(zorv::NodeData nodeData, NodeId replacedNode);
    void onNodeMoved(NodeId node, NodeId inFrontOf, std::string newNodeId);
    void onParameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId,
                                   zorv::DisplayDataVariant data, bool isLocal);
    // The device echoed a change made here: the parameter tells whoever waits for the device's word on it,
    // and with `settled` (no later change of it on its way) it holds the device's word.
    void onParameterChangeConfirmed(NodeId nodeId, zorv::ParameterId parameterId, bool settled);
    void onNodeEditRefused(NodeEdit edit);
    // The device refused a parameter change sent from here without naming it, and has been asked for its
    // account of the preset. Nothing moves until that account comes: the chain it brings then sets every
    // control of the nodes shown, and the controls changed here that it moves say the device refused the
    // change. Every refusal has its answer, each taken so. One that does not come in the confirmation time
    // leaves "not confirmed" where the user acted, until it comes.
    void onParameterChangeFailed();
    // The device connection was made or lost: no answer of the old connection is awaited.
    void onConnectionChanged();

private:
    std::unique_ptr<GroupUiModel> createGroup(GroupType::Type type);
    Groups buildGroups(const std::vector<std::vector<zorv::NodeData>>& groups, GroupType::Type type);
    void replaceGroups(Groups& groups, Groups built);
    bool hasShapeOf(const zorv::SignalChain& chain) const;
    // Whether the chain holds exactly the nodes shown, in the same places.
    bool holdsNodesOf(const zorv::SignalChain& chain) const;
    // The chain that answers a refusal, over the nodes shown (holdsNodesOf); takeAwaitedAccount also ends
    // the wait with the last answer awaited.
    void takeAwaitedAccount(const zorv::SignalChain& chain);
    void takeDeviceAccount(const zorv::SignalChain& chain);
    // No refusal's answer is awaited any more: the last one came, or none will (a preset load, a chain of
    // other nodes, a new connection). Its time running out ends no wait.
    void endAccountWait();
    void moveNodeModel(const NodeId& node, const NodeId& inFrontOf, const std::string& newNodeId);
    void updateCurrentPresetInfo(Selection::Choice choice, int displayIndex);
    const Groups& groupsOf(GroupType::Type type) const;
    void endPendingMove();

    Groups mGuitarGroups;
    Groups mMicGroups;
    std::unique_ptr<GroupUiModel> mMixerGroup;
    std::unique_ptr<GroupUiModel> mSplitterGroup;
    const AssetsProvider& mAssetsProvider;
    ISignalChainManager& mSignalChainManager;
    INodeInfoProvider& mNodeInfoProvider;
    IScenesManager& mScenesManager;
    PresetsProvider& mPresetsProvider;
    Translator& mTranslator;
    ExpPedalAssignments mExpPedalAssignments;
    CurrentSceneInfo mCurrentSceneInfo;
    PresetFootswitchAssignments mFootswitchAssignments;
    OutputsListModel mOutputs;
    PresetSettingsUiModel mPresetSettings;
    PresetMidiSettingsUiModel mPresetMidiSettings;
    TapTempoUiModel mTapTempo;
    QString mPresetName;
    bool mIsFavorite = false;
    bool mIsDirty = false;
    // Set once a node model has moved on the device's report, until the chain that brings the new node ids.
    bool mNodeMovedLocally = false;
    // A parameter refusal came and the device's account of the preset has not yet. When its time runs out
    // (mAccountTimer) the controls say so, and the answer is still taken as one when it comes.
    bool mAwaitsDeviceAccount = false;
    ConfirmationTimer mAccountTimer;
    bool mMoveRequested = false;
    QString mPendingMoveNode;
    int mPendingMoveGroupType = 0;
    int mPendingMoveGroupIndex = -1;
    int mPendingMovePosition = -1;
    ConfirmationTimer mMoveTimer;
    SignalPathTemplate::Type mTemplateType = SignalPathTemplate::GtrSeries;
};

// Registers the chain model (uncreatable) and the meta-types of its slots and of NodeDataIR.
void registerSignalChainUiModelQmlTypes();
