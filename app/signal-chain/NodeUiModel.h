#pragma once

#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "shell/GroupType.h"
#include "shell/Node.h"
#include "shell/NodeCategory.h"
#include "shell/NodeId.h"
#include "signal-chain/NodeElement.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/ParametricEqBandListModel.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

class AssetsProvider;
class INodeInfoProvider;
class IScenesManager;
class ISignalChainManager;
class SignalChainUiModel;

// The QML model of one block of the current chain: its names, category, images and panel furniture, and its
// parameters, all made from the node data the device reports. The user's actions on the block go to the
// bridge's managers; the device's answers come back through the chain model, which a node model finds as
// its parent's parent (chain, group, node), and through the scenes manager. The views and the block's
// parameters model also ask it what kind of unit it holds; the answers follow from three facts only (the
// unit id, its category and its panel style), which a fill sets all at once. GUI thread only.
class NodeUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NodeElement* indicator READ getIndicator CONSTANT)
    Q_PROPERTY(NodeElement* footswitch READ getFootswitch CONSTANT)
    Q_PROPERTY(QString nodeName READ getNodeName NOTIFY nodeNameChanged)
    Q_PROPERTY(QString shortNodeName READ getShortNodeName NOTIFY shortNodeNameChanged)
    Q_PROPERTY(PanelStyle panelStyle READ getPanelStyle NOTIFY panelStyleChanged)
    Q_PROPERTY(QString nodeCategory READ getNodeCategory NOTIFY nodeCategoryChanged)
    Q_PROPERTY(QString nodeVisualCategory READ getNodeVisualCategory NOTIFY nodeVisualCategoryChanged)
    Q_PROPERTY(
        QString staticSeriesNodeImage READ getStaticSeriesNodeImage NOTIFY staticSeriesNodeImageChanged)
    Q_PROPERTY(
        QString staticParallelNodeImage READ getStaticParallelNodeImage NOTIFY staticParallelNodeImageChanged)
    Q_PROPERTY(QString detailedNodeImage READ getDetailedNodeImage NOTIFY detailedNodeImageChanged)
    Q_PROPERTY(bool isAmp READ isAmp NOTIFY isAmpChanged)
    Q_PROPERTY(bool isEffect READ isEffect NOTIFY isEffectChanged)
    Q_PROPERTY(bool isEqPedal READ isEqPedal NOTIFY isEqPedalChanged)
    Q_PROPERTY(bool isSynthPedal READ isSynthPedal NOTIFY isSynthPedalChanged)
    Q_PROPERTY(bool isIR READ isIR NOTIFY isIRChanged)
    Q_PROPERTY(bool isExternalCabinet READ isExternalCabinet NOTIFY isExternalCabinetChanged)
    Q_PROPERTY(bool isStandaloneCabinet READ isStandaloneCabinet NOTIFY isStandaloneCabinetChanged)
    Q_PROPERTY(bool isDualCabinet READ isDualCabinet NOTIFY isDualCabinetChanged)
    Q_PROPERTY(bool isSplitMix READ isSplitMix NOTIFY isSplitMixChanged)
    Q_PROPERTY(bool isFXLoop READ isFXLoop NOTIFY isFXLoopChanged)
    Q_PROPERTY(bool hasCabinet READ hasCabinet NOTIFY hasCabinetChanged)
    Q_PROPERTY(
        bool sceneEditEnabled READ sceneEditEnabled WRITE setSceneEditEnabled NOTIFY sceneEditEnabledChanged)
    Q_PROPERTY(bool isParametricEq READ isParametricEq NOTIFY isParametricEqChanged)
    Q_PROPERTY(bool isUnknown READ isUnknown NOTIFY isUnknownChanged)
    Q_PROPERTY(NodeId nodeId READ getNodeId NOTIFY nodeIdChanged)
    Q_PROPERTY(QString nodeIdAsString READ getNodeIdAsString NOTIFY nodeIdAsStringChanged)
    Q_PROPERTY(QString quarneId READ getQuarneId NOTIFY quarneIdChanged)
    Q_PROPERTY(ParametersModel* parametersModel READ parametersModel NOTIFY parametersModelChanged)
    Q_PROPERTY(
        ParametricEqBandListModel* parametricEqModel READ parametricEqModel NOTIFY parametricEqModelChanged)

public:
    // The numbers are shared with the views.
    enum PanelStyle
    {
        Unknown = 0,
        Combo = 1,
        Preamp = 2,
        Head = 3,
        Pedal = 4,
        WidePedal = 5,
        SynthPedal = 6,
        Mixer = 7,
        Splitter = 8,
        PedalEQ = 9,
        WidePedalEQ = 10,
        AmpEQ = 11,
        IR = 12,
        ParametricEq = 13,
    };
    Q_ENUM(PanelStyle)

    inline static const std::string kDualCabinetQuarneId = "ACD_CabSimZQV";
    inline static const std::string kExternalCabinetQuarneId = "ACD_ExternalCab";
    inline static const std::string kUnknownQuarneId = "PLOV_Unknown";
    inline static const zorv::ParameterId kIRFileParameterId = "file";
    inline static const QString kSplitMixStaticImagePath =
        QStringLiteral("qrc:/vexaapp-assets/icons/icon_mix_split.svg");

    // The category an amp is drawn as: a combo played through a cabinet that is neither its own nor one of
    // its alternatives looks like a head on a half stack, and a half stack through one of its alternative
    // cabinets looks like a combo.
    class AppearanceCategory
    {
    public:
        // Each setter answers whether the value changed.
        bool setAssetsProvider(const AssetsProvider* assets);
        bool setNode(const Node& node);
        // Takes the device's cabinet id, without the unit prefix.
        bool setCabinetId(const QString& cabinetId);
        bool setDefaultCategory(NodeCategory category);

        QString getCabinetQuarneId() const;
        operator NodeCategory() const;

    private:
        bool isAlternativeCabinet() const;

        const AssetsProvider* mAssets = nullptr;
        QString mQuarneId;
        QString mCabinetQuarneId;
        NodeCategory mDefaultCategory = NodeCategory::ComboAmps;
    };

    // A new model holds no unit: an empty node, category 0, the Unknown panel style and no parameters.
    NodeUiModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfo, ISignalChainManager& chainManager,
                IScenesManager& scenesManager, QObject* parent);
    ~NodeUiModel() override;

    // Fills the model from the device's node data and announces every property, framed by aboutToBeUpdated
    // (unless the model was empty) and updated.
    void fillFrom(const zorv::NodeData& data, GroupIdVariant group);
    // Sets up a freshly created model for a split or mix point; announces nothing.
    void fillFrom(const zorv::SplitMixData& data, GroupType::Type type);
    // The chain was renumbered: the node keeps its unit and parameters under a new device node id.
    void setNodeId(const zorv::NodeId& id);
    // The device's account of the node, asked for after it refused a change it did not name: its
    // controls take their values from it, and those of `accounted` (changed here, and told their fate by
    // this account) say where it moves them (ParametersModel::takeDeviceAccount). The node's identity is
    // the caller's to check.
    void takeDeviceAccount(const zorv::NodeData& data, const std::vector<zorv::ParameterId>& accounted);
    void takeDeviceAccount(const zorv::SplitMixData& data, const std::vector<zorv::ParameterId>& accounted);
    // The device's account did not come in time (ParametersModel::handleAccountNotConfirmed).
    void handleAccountNotConfirmed();

    NodeId getNodeId() const;
    QString getNodeIdAsString() const;
    QString getQuarneId() const;
    zorv::NodeData getNodeData() const;
    QString getNodeName() const;
    QString getShortNodeName() const;
    QString getNodeCategory() const;
    QString getNodeVisualCategory() const;
    QString getStaticSeriesNodeImage() const;
    QString getStaticParallelNodeImage() const;
    QString getDetailedNodeImage() const;
    NodeElement* getFootswitch() const;
    NodeElement* getIndicator() const;
    ParametersModel* parametersModel() const;
    ParametricEqBandListModel* parametricEqModel() const;
    bool sceneEditEnabled() const;
    // Asks the device; the property follows the device's report.
    void setSceneEditEnabled(bool enabled);
    // Whether the unit has no panel image of its own and is drawn as the placeholder block.
    bool usesPlaceholderPanel() const;

    Q_INVOKABLE void deleteFromSignalChain();
    // A standalone cabinet becomes the dual cabinet; an amp with a cabinet switches its second cabinet on.
    Q_INVOKABLE void enableSecondCabinet();
    // The dual cabinet becomes the single cabinet selected as its first; an amp switches its second off.
    Q_INVOKABLE void disableSecondCabinet();
    Q_INVOKABLE void replaceWith(const QString& newQuarneId);
    // Loads the block's own block preset `presetIndex` (1 for the first) onto the block.
    Q_INVOKABLE void loadBlockPreset(int presetIndex);

    // The exact style names of the UI extender document. Any other text, the empty one included, is logged
    // and drawn as a Head; Unknown, Mixer, Splitter and AmpEQ never come from text.
    static PanelStyle panelStyleFromString(const QString& text);

    // The unit's category as the connected device lists it. A unit the device does not list is logged and
    // treated as Unknown, so that it is still drawn and edited as an effect.
    NodeCategory categoryOf(const std::string& quarneId) const;

    // These store without announcing anything: a fill sets all three and then announces every property
    // at once, and a split or mix point is set up before any view sees it.
    void setNode(const Node& node);
    void setCategory(NodeCategory category);
    void setPanelStyle(PanelStyle panelStyle);

    const Node& node() const;
    NodeCategory category() const;
    PanelStyle getPanelStyle() const;

    bool isAmp() const;
    bool isEffect() const;
    bool isEqPedal() const;
    bool isSynthPedal() const;
    bool isIR() const;
    bool isExternalCabinet() const;
    bool isStandaloneCabinet() const;
    bool isDualCabinet() const;
    bool isSplitMix() const;
    bool isFXLoop() const;
    bool hasCabinet() const;
    bool isParametricEq() const;
    bool isUnknown() const;

    // Units whose panels the views draw in a drawing of their own.
    Q_INVOKABLE bool isSeventyTumbrelPedal() const;
    Q_INVOKABLE bool isStepPedal() const;
    Q_INVOKABLE bool isStepFilterDelayPedal() const;
    Q_INVOKABLE bool isHaddow100Pedal() const;
    Q_INVOKABLE bool isRackMultiplyDelayPedal() const;
    Q_INVOKABLE bool isOlvenarAmp() const;
    Q_INVOKABLE bool isGlanVospAmp() const;
    Q_INVOKABLE bool isGaddock800Amp() const;

public slots:
    void onParameterUpdateReceived(const NodeId& nodeId, const zorv::ParameterId& paramId,
                                   const zorv::DisplayDataVariant& data, bool isLocal);

signals:
    void aboutToBeUpdated();
    void updated();
    void irFileUpdated();
    void nodeNameChanged(QString nodeName);
    void shortNodeNameChanged(QString shortNodeName);
    void panelStyleChanged(NodeUiModel::PanelStyle panelStyle);
    void nodeCategoryChanged(QString nodeCategory);
    void nodeVisualCategoryChanged(QString nodeVisualCategory);
    void staticSeriesNodeImageChanged(QString image);
    void staticParallelNodeImageChanged(QString image);
    void detailedNodeImageChanged(QString image);
    void isAmpChanged(bool isAmp);
    void isEffectChanged(bool isEffect);
    void isEqPedalChanged(bool isEqPedal);
    void isSynthPedalChanged(bool isSynthPedal);
    void isIRChanged(bool isIR);
    void isExternalCabinetChanged(bool isExternalCabinet);
    void hasCabinetChanged(bool hasCabinet);
    void isStandaloneCabinetChanged(bool isStandaloneCabinet);
    void isDualCabinetChanged(bool isDualCabinet);
    void isSplitMixChanged(bool isSplitMix);
    void isFXLoopChanged(bool isFXLoop);
    void sceneEditEnabledChanged(bool sceneEditEnabled);
    void nodeIdChanged(NodeId nodeId);
    void nodeIdAsStringChanged(QString nodeIdAsString);
    void quarneIdChanged(QString quarneId);
    void parametersModelChanged(ParametersModel* parametersModel);
    void parametricEqModelChanged(ParametricEqBandListModel* parametricEqModel);
    void isUnknownChanged(bool isUnknown);
    void isParametricEqChanged(bool isParametricEq);

private:
    int categoryNumber() const;
    QString unitId() const;
    SignalChainUiModel* chain() const;
    bool isComboAmp() const;
    int getAltCabIndex() const;
    QString getStaticNodeImagePath() const;
    void initStaticNodeImagePath();
    void initDetailedNodeImagePath();
    // Null without a chain model to take the translator from.
    ParametersModel* createParametersModel();
    void setUpPanelFurniture();
    void readSceneEditEnabled();
    void setNames(const QString& name, const QString& shortName);
    // The block's drawing and names after the device's word on one of its parameters (a report or an
    // account): the cabinet it is drawn with, an impulse response's file it is named after.
    void followReportedParameter(const zorv::ParameterId& paramId, const zorv::DisplayDataVariant& data);
    void emitAllPropertiesChanged();

    const AssetsProvider& mAssets;
    INodeInfoProvider& mNodeInfo;
    ISignalChainManager& mChainManager;
    IScenesManager& mScenesManager;
    zorv::NodeData mNodeData;
    Node mNode;
    QString mName;
    QString mShortName;
    QString mStaticImage;
    QString mDetailedImage;
    NodeCategory mCategory = NodeCategory::ComboAmps;
    PanelStyle mPanelStyle = Unknown;
    AppearanceCategory mAppearance;
    ParametersModel* mParametersModel = nullptr;
    ParametricEqBandListModel* mParametricEqModel = nullptr;
    std::unique_ptr<NodeElement> mFootswitch;
    std::unique_ptr<NodeElement> mIndicator;
    bool mPlaceholderPanel = false;
    bool mSceneEditEnabled = false;
};

// Registers the node model (uncreatable) and the panel element for the views.
void registerNodeUiModelQmlTypes();
