#pragma once

#include "shell/INodeParameterKinds.h"

#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "shell/NodeId.h"
#include "signal-chain/AbstractParameter.h"
#include "signal-chain/AbstractRegularParameter.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/Cabinet2ParametersModel.h"
#include "signal-chain/CabinetParametersModel.h"
#include "signal-chain/IRParametersModel.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/ParameterLabel.h"
#include "signal-chain/ParameterServiceData.h"
#include "signal-chain/ParametersLayout.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AssetsProvider;
class INodeInfoProvider;
class ISignalChainManager;
class NodeUiModel;
class Translator;

// The parameters of one node as the editor shows them: the node's controls turned into parameter objects
// and sorted into the knob pages, the slider, separate and display lists, the held bypass, amp-level and
// noise-gate objects, and the impulse-response and cabinet sub-models. A user's change leaves as
// paramUpdateRequested with the node's current id; the device's updates come in through
// onParameterUpdateReceived and reach the object they concern.
//
// The QObject parent is the NodeUiModel that owns the model: the sorting asks it what kind of unit the node
// holds. Without such a parent the node counts as none of the kinds. GUI thread only.
class ParametersModel : public QObject, public INodeParameterKinds
{
    Q_OBJECT
    Q_PROPERTY(std::vector<QVariant> regularParameters READ regularParameters NOTIFY regularParametersChanged)
    Q_PROPERTY(std::vector<QVariant> sliderParameters READ sliderParameters NOTIFY sliderParametersChanged)
    Q_PROPERTY(
        std::vector<QVariant> separateParameters READ separateParameters NOTIFY separateParametersChanged)
    Q_PROPERTY(std::vector<QVariant> displayParameters READ displayParameters NOTIFY displayParametersChanged)
    Q_PROPERTY(BypassParameter* bypass READ bypass CONSTANT)
    Q_PROPERTY(KnobParameter* ampLevel READ ampLevel CONSTANT)
    Q_PROPERTY(KnobParameter* outputLevel READ outputLevel CONSTANT)
    Q_PROPERTY(KnobParameter* parametricEqLevel READ parametricEqLevel CONSTANT)
    Q_PROPERTY(MultiParameter* noiseGate READ noiseGate CONSTANT)
    Q_PROPERTY(IRParametersModel* irParametersModel READ irParametersModel CONSTANT)
    Q_PROPERTY(CabinetParametersModel* cab1ParametersModel READ cab1ParametersModel CONSTANT)
    Q_PROPERTY(CabinetParametersModel* cab2ParametersModel READ cab2ParametersModel CONSTANT)
    Q_PROPERTY(int parameterPages READ parameterPages CONSTANT)
    Q_PROPERTY(int pageIndicatorOffset READ pageIndicatorOffset CONSTANT)
    Q_PROPERTY(ParametersLayout* layout READ layout CONSTANT)
    Q_PROPERTY(ParameterLabel* label READ label CONSTANT)

public:
    inline static const std::string kBypassId = "bypass";
    inline static const std::string kAmpLevelId = "outputLevel";
    inline static const std::string kNoiseGateId = "gatePreset";
    inline static const std::string kMainCabinetId = "cabsimid";
    // A unit's own output level, not the amp level above.
    inline static const std::string kOutputLevelId = "outputlevel";
    inline static const std::string kParametricEqLevelId = "leveldb";

    ParametersModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfo,
                    ISignalChainManager& signalChainManager, Translator& translator, QObject* parent);
    ~ParametersModel() override;

    // Every parameter object reads the node through this record, so a new id reaches all of them at once.
    void setIdentificationData(GroupIdVariant group, std::string nodeId, std::string quarneId,
                               bool placeholder);
    // A unit node's controls, in the unit's control order. Called once per model.
    void setParameters(const std::vector<zorv::ParameterData>& parameters);
    // A split or mix point's controls: its hidden controls are left out and everything else is a knob page.
    void setParameters(const std::vector<zorv::SplitMixParameterData>& parameters);
    // Destroys the table's objects and empties the lists and sub-models; the held objects stay.
    void clear();

    bool isIRParameter(const zorv::ParameterId& id) const override;
    bool isCab1Parameter(const zorv::ParameterId& id) const;
    bool isCab2Parameter(const zorv::ParameterId& id) const;
    bool isCabinetSettingsParameter(const zorv::ParameterId& id) const override;
    static bool isCommonAmpParameter(const zorv::ParameterId& id);
    static bool isSeparateBlockParameter(const std::string& quarneId, const zorv::ParameterId& id);
    static bool isMainCabinet(const zorv::ParameterId& id);

    BypassParameter* bypass() const;
    KnobParameter* ampLevel() const;
    MultiParameter* noiseGate() const;
    KnobParameter* outputLevel() const;
    KnobParameter* parametricEqLevel() const;

    // Built anew on every call.
    std::vector<QVariant> regularParameters() const;
    std::vector<QVariant> sliderParameters() const;
    std::vector<QVariant> separateParameters() const;
    std::vector<QVariant> displayParameters() const;
    std::vector<QVariant> parameters(const std::vector<zorv::ParameterId>& ids) const;
    const std::vector<zorv::ParameterId>& regularParametersIds() const;
    const std::vector<zorv::ParameterId>& sliderParametersIds() const;
    const std::vector<zorv::ParameterId>& separateParametersIds() const;
    const std::vector<zorv::ParameterId>& displayParametersIds() const;

    IRParametersModel* irParametersModel();
    CabinetParametersModel* cab1ParametersModel();
    Cabinet2ParametersModel* cab2ParametersModel();
    ParametersLayout* layout();
    ParameterLabel* label();
    int pageIndicatorOffset() const;
    QString layoutType() const;

    // The order in which the device's own screen shows the node's knobs; empty for the units that keep the
    // control order.
    std::vector<zorv::ParameterId> customFrontPanelParametersOrder() const;

    // The amp level gives the amp-level knob and the noise gate its choice; the bypass and the sub-models'
    // objects are not reachable here.
    Q_INVOKABLE AbstractRegularParameter* parameterById(const zorv::ParameterId& parameter) const;
    Q_INVOKABLE AbstractRegularParameter* parameterById(const QString& parameter) const;

    // Only the regular list is paged. The page and row numbers outside the pages that exist give no knobs.
    int parameterPages() const;
    Q_INVOKABLE int parameterRowsOnPage(int pageIndex) const;
    Q_INVOKABLE int knobsPerPage() const;
    Q_INVOKABLE int knobsPerRow() const;
    Q_INVOKABLE std::vector<QVariant> parameterRow(int pageIndex, int rowIndex) const;

    // The objects the expression-pedal and footswitch editors offer, in the order they list them.
    Q_INVOKABLE std::vector<QVariant> expAssignmentParameters() const;
    Q_INVOKABLE std::vector<QVariant> paramChangeAssignmentParameters() const;

    // Shows the display list's parameters on the device's own screen.
    Q_INVOKABLE void activateAllDisplayParameters();

    // The device's account of the node's controls, asked for after it refused a change it did not name:
    // each object takes its control's value as the device's report, and says the refusal where the
    // account moves a change made here that it tells the fate of, one of `accounted`
    // (AbstractParameter::handleDeviceAccount).
    void takeDeviceAccount(const std::vector<zorv::ParameterData>& parameters,
                           const std::vector<zorv::ParameterId>& accounted);
    void takeDeviceAccount(const std::vector<zorv::SplitMixParameterData>& parameters,
                           const std::vector<zorv::ParameterId>& accounted);
    // The device's account did not come in time: the controls changed here since its last word say so
    // (AbstractParameter::handleAccountNotConfirmed).
    void handleAccountNotConfirmed();
    // Whichever object of the node holds `id`: a regular control, the common amp controls, the bypass, or one
    // of the impulse-response and cabinet editors' controls; null for an id the node does not hold.
    AbstractParameter* anyParameterById(const zorv::ParameterId& id) const;

public slots:
    void onParameterUpdateReceived(const NodeId& nodeId, const zorv::ParameterId& id,
                                   const zorv::DisplayDataVariant& data, bool isLocal);

signals:
    void regularParametersChanged(std::vector<QVariant> parameters);
    void sliderParametersChanged(std::vector<QVariant> parameters);
    void separateParametersChanged(std::vector<QVariant> parameters);
    void displayParametersChanged(std::vector<QVariant> parameters);
    void paramUpdateRequested(NodeId nodeId, zorv::ParameterId parameterId, zorv::DisplayDataVariant data);

private:
    using Table = std::unordered_map<zorv::ParameterId, std::unique_ptr<AbstractParameter>>;

    const NodeUiModel* node() const;
    bool nodeIs(bool (NodeUiModel::*predicate)() const) const;
    // The unit whose artwork the node is drawn with.
    QString assetsKey() const;
    bool panelAssets(const zorv::ParameterId& id) const;

    std::unique_ptr<AbstractParameter> createParameter(const zorv::ParameterId& id,
                                                       const zorv::ControlDataVariant& controlData);
    // The created object, connected and handed to the native side, or null for a control without an object.
    AbstractParameter* prepare(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter>& parameter);
    // False when the table already holds the id: the new object is destroyed and the first one kept.
    bool insert(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter);
    void route(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter);
    AbstractParameter* find(const zorv::ParameterId& id) const;
    std::vector<QVariant> objectsOf(const std::vector<zorv::ParameterId>& ids) const;
    // Hands the data of the control `id` to the object it concerns, wherever it lives.
    // The device's report (or the device library's echo), or its account after a refusal, which tells
    // the fate of a change made here on the control or not.
    enum class Delivery
    {
        Report,
        Account,
        AccountOfChangeHere,
    };
    void deliver(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data, bool isLocal,
                 Delivery delivery);
    template <typename Parameters>
    void deliverAccount(const Parameters& parameters, const std::vector<zorv::ParameterId>& accounted);
    void initLayout();
    void initLabel();

    const AssetsProvider& mAssets;
    INodeInfoProvider& mNodeInfo;
    ISignalChainManager& mSignalChainManager;
    Translator& mTranslator;
    Table mParameters;
    std::unique_ptr<AbstractParameter> mBypass;
    std::unique_ptr<AbstractParameter> mAmpLevel;
    std::unique_ptr<AbstractParameter> mNoiseGate;
    std::vector<zorv::ParameterId> mRegularIds;
    std::vector<zorv::ParameterId> mSliderIds;
    std::vector<zorv::ParameterId> mSeparateIds;
    std::vector<zorv::ParameterId> mDisplayIds;
    IRParametersModel mIRParametersModel;
    CabinetParametersModel mCab1ParametersModel;
    Cabinet2ParametersModel mCab2ParametersModel;
    ParametersLayout mLayout;
    ParameterLabel mLabel;
    int mPageIndicatorOffset = 0;
    IdentificationData mIdentification{NodeId(std::string(), SplitMixGroupId{}), std::string()};
    bool mPlaceholder = false;
};

// Registers the model, its layout and label and the split/mix table for the views as uncreatable types.
void registerParametersModelQmlTypes();
