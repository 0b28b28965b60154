/*
 * Keeps the state behind one block of a signal chain: its names, pictures, category, panel style
 * and parameters. fillFrom sets this state as a whole, and reports from the chain then keep it
 * current: onParameterUpdateReceived stores the value, and followReportedParameter redraws or
 * renames the block when its main cabinet or impulse-response file has changed. Requests to remove
 * or replace the block or to switch scene editing go the other way, to the managers, and leave the
 * local state untouched. The picture helpers read the unit id, the category and the appearance, so
 * these have to be set first.
 */
#include "signal-chain/NodeUiModel.h"

#include "device-bridge/INodeInfoProvider.h"
#include "device-bridge/IScenesManager.h"
#include "device-bridge/ISignalChainManager.h"
#include "log/Logger.h"
#include "signal-chain/AbstractRegularParameter.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/SignalChainUiModel.h"

#include <QHash>
#include <QQmlEngine>

#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace {

using UnitSet = std::unordered_set<std::string>;

bool contains(const UnitSet& units, const std::string& quarneId)
{
    return units.count(quarneId) > 0;
}

// Endings of the static picture paths. getStaticNodeImagePath swaps the first for the second, so a
// path with anything after the suffix, such as a file extension, is not matched and stays as it
// is.
const QString kComboSuffix = QStringLiteral("_combo");
const QString kHeadSuffix = QStringLiteral("_head");

// An empty name becomes the fallback display name, which irFileUnnamed in turn treats as no name.
QString orFallback(const std::string& text)
{
    return text.empty() ? INodeInfoProvider::kFallbackDisplayName : QString::fromStdString(text);
}

// An impulse response whose file the device has not named is still an impulse response: a "?" in its tile
// and header tells the player nothing.
bool irFileUnnamed(const QString& fileName)
{
    return fileName.isEmpty() || fileName == INodeInfoProvider::kFallbackDisplayName;
}

QString irNameOrCategory(const QString& fileName)
{
    return irFileUnnamed(fileName) ? NodeCategoryToString(NodeCategory::ImpulseResponse) : fileName;
}

// The category's long name does not fit a block tile, and a tile that shows "Impulse Resp…" tells nothing the
// short name cannot.
QString irShortNameOrCategory(const QString& fileName)
{
    return irFileUnnamed(fileName) ? QStringLiteral("User IR") : fileName;
}

void warn(const std::string& text)
{
    Logger::get().write(LogCategory::Generic, spdlog::level::warn, text);
}

// The cabinet a node's controls select, when it has a main cabinet control.
const zorv::CabControlData* mainCabinet(const std::vector<zorv::ParameterData>& parameters)
{
    for (const zorv::ParameterData& parameter : parameters) {
        if (!ParametersModel::isMainCabinet(parameter.parameterId)) {
            continue;
        }
        // The id alone is not enough: a main cabinet parameter whose control data is of another
        // type is passed over and the search goes on. The returned pointer points into the given
        // vector, so it must not be kept longer than that vector.
        if (const auto* cabinet = std::get_if<zorv::CabControlData>(&parameter.controlData)) {
            return cabinet;
        }
    }
    return nullptr;
}

} // namespace

// ---- AppearanceCategory ----

bool NodeUiModel::AppearanceCategory::setAssetsProvider(const AssetsProvider* assets)
{
    // std::exchange stores the new value and returns the old one, so the setter assigns and
    // reports a change in one step. Going from null to a provider gives true; setting the same
    // provider again gives false. The other setters of this class work the same way.
    return std::exchange(mAssets, assets) != assets;
}

bool NodeUiModel::AppearanceCategory::setNode(const Node& node)
{
    const QString quarneId = QString::fromStdString(node.quarneId);
    return std::exchange(mQuarneId, quarneId) != quarneId;
}

// The id is converted before it is stored, because the asset lookups compare cabinets by unit id.
// Two cabinet ids that convert to the same unit id therefore count as no change.
bool NodeUiModel::AppearanceCategory::setCabinetId(const QString& cabinetId)
{
    const QString quarneId = CabinetParameter::cabinetIdToQuarneId(cabinetId);
    return std::exchange(mCabinetQuarneId, quarneId) != quarneId;
}

bool NodeUiModel::AppearanceCategory::setDefaultCategory(NodeCategory category)
{
    return std::exchange(mDefaultCategory, category) != category;
}

QString NodeUiModel::AppearanceCategory::getCabinetQuarneId() const
{
    return mCabinetQuarneId;
}

bool NodeUiModel::AppearanceCategory::isAlternativeCabinet() const
{
    return mAssets != nullptr && !mCabinetQuarneId.isEmpty() &&
           mAssets->alternativeCabinets(mQuarneId).contains(mCabinetQuarneId, Qt::CaseSensitive);
}

// Gives the category the block is shown as, which can differ from the unit's own. A combo with its
// default or an alternative cabinet stays a combo, and with a foreign cabinet it becomes a half
// stack. A half stack with one of its alternative cabinets is shown as a combo. Categories outside
// the three amp cases pass through unchanged.
NodeUiModel::AppearanceCategory::operator NodeCategory() const
{
    const auto comboRule = [this] {
        // Without an assets provider neither test can succeed, so a combo is then shown as a half
        // stack.
        const bool ownCabinet = mAssets != nullptr && mCabinetQuarneId == mAssets->defaultCabinet(mQuarneId);
        return ownCabinet || isAlternativeCabinet() ? NodeCategory::ComboAmps : NodeCategory::HalfStacks;
    };
    switch (mDefaultCategory) {
    case NodeCategory::ComboAmps:
        return comboRule();
    case NodeCategory::BassAmps:
        // Bass amps hold both combos and other amps, so the assets decide which rule applies.
        // BassAmps itself is not a possible result here: the block appears as a combo or as a half
        // stack.
        return mAssets != nullptr && mAssets->isCombo(mQuarneId) ? comboRule() : NodeCategory::HalfStacks;
    case NodeCategory::HalfStacks:
        return isAlternativeCabinet() ? NodeCategory::ComboAmps : NodeCategory::HalfStacks;
    default:
        return mDefaultCategory;
    }
}

// ---- NodeUiModel ----

NodeUiModel::NodeUiModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfo,
                         ISignalChainManager& chainManager, IScenesManager& scenesManager, QObject* parent)
    : QObject(parent), mAssets(assets), mNodeInfo(nodeInfo), mChainManager(chainManager),
      mScenesManager(scenesManager), mFootswitch(std::make_unique<NodeElement>()),
      mIndicator(std::make_unique<NodeElement>())
{
    // The getters hand out raw pointers while the unique_ptr members own the elements. Without
    // this the QML engine could take ownership and delete them a second time.
    QQmlEngine::setObjectOwnership(mFootswitch.get(), QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(mIndicator.get(), QQmlEngine::CppOwnership);
    // The chain is found through the parents, so the group must already sit under its chain when
    // the node is constructed. This is the one place where the connection is made; a node built
    // outside a chain gets no parameter reports.
    if (SignalChainUiModel* signalChain = chain()) {
        connect(signalChain, &SignalChainUiModel::parameterUpdateReceived, this,
                &NodeUiModel::onParameterUpdateReceived);
    }
    // Another scene can hold another flag for the same node, so the flag is read again after a
    // scene has loaded.
    mScenesManager.callOnSceneLoaded(this,
                                     [this](zorv::SceneSlot, const QString&) { readSceneEditEnabled(); });
    mScenesManager.callOnNodeSceneEditChanged(this, [this](const NodeId& nodeId, bool enabled) {
        // The callback names the node it concerns, so other nodes are filtered out here. The
        // second test keeps the signal quiet when the flag already has the reported value.
        if (nodeId == mNode.nodeId && enabled != mSceneEditEnabled) {
            mSceneEditEnabled = enabled;
            emit sceneEditEnabledChanged(mSceneEditEnabled);
        }
    });
}

// The order is set by hand because QObject's own clean-up deletes children in the order they were
// added, and fillFrom creates the parameters model before the band list. An object deleted here
// leaves its parent's list, so it is not deleted twice.
NodeUiModel::~NodeUiModel()
{
    // The bands refer to the parameters model's objects.
    delete mParametricEqModel;
    delete mParametersModel;
}

// The node's parent is its group and the group's parent is the chain. The result is null when
// either is missing or when the grandparent is of another type, and callers have to check for it.
SignalChainUiModel* NodeUiModel::chain() const
{
    QObject* group = parent();
    return group != nullptr ? qobject_cast<SignalChainUiModel*>(group->parent()) : nullptr;
}

QString NodeUiModel::unitId() const
{
    return QString::fromStdString(mNode.quarneId);
}

// Refills the model for a unit, be it the first or a new one in the same place. The steps depend
// on one another: the category and the appearance with its cabinet feed the pictures, the detailed
// picture decides mPlaceholderPanel, and the parameters model is created with that flag. The
// property signals come last, so a listener that reads other properties finds them all up to date.
void NodeUiModel::fillFrom(const zorv::NodeData& data, GroupIdVariant group)
{
    // The first fill has no earlier unit to take leave of. On a refill the signal has to go out
    // before the assignments below, while listeners can still read the old unit.
    if (!mNode.quarneId.empty()) {
        emit aboutToBeUpdated();
    }
    mNodeData = data;
    mNode = Node{NodeId(data.nodeId, group), data.quarneId};
    mCategory = categoryOf(data.quarneId);
    const QString unit = unitId();

    // An impulse response is named after its file instead, and that parameter can be read only
    // once the parameters model has been filled further down.
    if (mCategory != NodeCategory::ImpulseResponse) {
        const zorv::DisplayNames names = mNodeInfo.getDisplayNames(data.quarneId);
        QString name = orFallback(names.name32);
        if (mCategory == NodeCategory::Cabinets && data.quarneId == kExternalCabinetQuarneId) {
            name = name.toUpper();
        }
        mName = name;
        mShortName = orFallback(names.name8);
    }

    // A new unit starts without the previous unit's cabinet.
    mAppearance = AppearanceCategory{};
    mAppearance.setAssetsProvider(&mAssets);
    mAppearance.setNode(mNode);
    mAppearance.setDefaultCategory(mCategory);
    // Both tests read the category and unit id set above. The cabinet has to be known before the
    // pictures are chosen, since getAltCabIndex looks it up among the unit's alternatives.
    if (hasCabinet() || isDualCabinet()) {
        if (const zorv::CabControlData* cabinet = mainCabinet(data.parameters)) {
            mAppearance.setCabinetId(QString::fromStdString(cabinet->displayData.cabId));
        }
    }

    mPanelStyle = panelStyleFromString(mAssets.nodePanelStyle(unit));
    // Has to run before createParametersModel, which passes on the mPlaceholderPanel value decided
    // here.
    initDetailedNodeImagePath();

    // The views see the new model announced before the old one goes.
    ParametersModel* oldParametersModel = std::exchange(mParametersModel, createParametersModel());
    if (mParametersModel != nullptr) {
        mParametersModel->setParameters(data.parameters);
    }

    initStaticNodeImagePath();

    // The old band list refers to objects of the old parameters model, so it goes now, while that
    // model is still alive. The model itself is deleted as the very last step.
    delete std::exchange(mParametricEqModel, nullptr);
    if (isParametricEq()) {
        mParametricEqModel = new ParametricEqBandListModel(unit, mParametersModel, this);
        QQmlEngine::setObjectOwnership(mParametricEqModel, QQmlEngine::CppOwnership);
    } else if (mPlaceholderPanel) {
        // The placeholder picture is shown with the placeholder's own panel style, which replaces
        // the one read for the unit above.
        mPanelStyle = panelStyleFromString(mAssets.nodePanelStyle(AssetsProvider::kPlaceholderBlockId));
    }

    if (isIR() && mParametersModel != nullptr) {
        if (const AbstractRegularParameter* file = mParametersModel->parameterById(kIRFileParameterId)) {
            mName = irNameOrCategory(file->getValue());
            mShortName = irShortNameOrCategory(file->getValue());
        }
    }

    // Needs the filled parameters model, because the indicator's first picture depends on the
    // state of the bypass parameter.
    setUpPanelFurniture();
    mSceneEditEnabled = mScenesManager.getSceneEditEnabledForNode(mNode.nodeId);

    emitAllPropertiesChanged();
    delete oldParametersModel;
}

// Fills the model for a splitter or mixer, which has no unit id of its own: the node id stands in
// for it. The names and the static picture are fixed, and the parameters are handed to the
// parameters model while the list in mNodeData stays empty. Unlike the overload for units, this
// one emits none of the property signals itself.
void NodeUiModel::fillFrom(const zorv::SplitMixData& data, GroupType::Type type)
{
    mNodeData = zorv::NodeData{data.nodeId, data.nodeId, {}};
    mNode = Node{NodeId(data.nodeId, SplitMixGroupId{}), data.nodeId};
    const bool mix = type == GroupType::Mix;
    mCategory = mix ? NodeCategory::TwoInOneOut : NodeCategory::OneInTwoOut;
    mPanelStyle = mix ? Mixer : Splitter;
    mName = mix ? QStringLiteral("MIXER") : QStringLiteral("SPLITTER");
    mShortName = mName;

    mAppearance = AppearanceCategory{};
    mAppearance.setAssetsProvider(&mAssets);
    mAppearance.setNode(mNode);
    mAppearance.setDefaultCategory(mCategory);
    initDetailedNodeImagePath();
    initStaticNodeImagePath();

    delete std::exchange(mParametricEqModel, nullptr);
    delete std::exchange(mParametersModel, createParametersModel());
    if (mParametersModel != nullptr) {
        mParametersModel->setParameters(data.parameters);
    }
    mSceneEditEnabled = mScenesManager.getSceneEditEnabledForNode(mNode.nodeId);
}

// Creates a parameters model and wires it both ways: reports from the chain go into it, and its
// update requests go out to the chain manager. It reads mNode and mPlaceholderPanel, so both must
// be set before the call. Outside a chain it logs an error and returns null, which the callers
// check.
ParametersModel* NodeUiModel::createParametersModel()
{
    SignalChainUiModel* signalChain = chain();
    if (signalChain == nullptr) {
        Logger::get().write(LogCategory::Generic, spdlog::level::err,
                            "node " + mNode.quarneId + " is outside a signal chain: it has no parameters");
        return nullptr;
    }
    auto* model = new ParametersModel(mAssets, mNodeInfo, mChainManager, signalChain->translator(), this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    // The model is the receiver, so Qt drops this connection when the model is deleted, and a
    // replaced model gets no further reports.
    connect(signalChain, &SignalChainUiModel::parameterUpdateReceived, model,
            &ParametersModel::onParameterUpdateReceived);
    // Every change a view makes reaches the device this way.
    connect(model, &ParametersModel::paramUpdateRequested, this,
            [this](const NodeId& nodeId, const zorv::ParameterId& parameterId,
                   const zorv::DisplayDataVariant& data) {
                mChainManager.updateNodeParameterData(nodeId, parameterId, data);
            });
    model->setIdentificationData(mNode.nodeId.group, mNode.nodeId.id, mNode.quarneId, mPlaceholderPanel);
    return model;
}

void NodeUiModel::setUpPanelFurniture()
{
    const QString unit = unitId();
    if (!mAssets.hasFootswitch(unit)) {
        // The two elements outlive the unit, so a unit without a footswitch has to clear what an
        // earlier one left in them. Elements that were not initialized are left alone.
        if (mFootswitch->isInitialized() || mIndicator->isInitialized()) {
            mFootswitch->reset({0, 0}, QString());
            mIndicator->reset({0, 0}, QString());
        }
        return;
    }
    mFootswitch->reset(mAssets.bypassSwitchPosition(unit), mAssets.bypassSwitchImagePath(unit));
    BypassParameter* bypass = mParametersModel != nullptr ? mParametersModel->bypass() : nullptr;
    if (bypass == nullptr) {
        return;
    }
    // The indicator shows the opposite of the bypass: a toggled bypass asks for the picture with
    // false, an untoggled one with true. The handler below keeps to the same negation.
    mIndicator->reset(mAssets.indicatorPosition(unit),
                      mAssets.indicatorImagePath(unit, !bypass->isToggled()));
    // The unit id is captured by value because the handler runs long after this local variable is
    // gone.
    connect(bypass, &BypassParameter::toggledChanged, this, [this, unit](bool toggled) {
        mIndicator->changeAsset(mAssets.indicatorImagePath(unit, !toggled));
    });
}

void NodeUiModel::readSceneEditEnabled()
{
    // Scenes can load before the first fillFrom, when there is no node yet to ask about.
    if (mNode.quarneId.empty()) {
        return;
    }
    const bool enabled = mScenesManager.getSceneEditEnabledForNode(mNode.nodeId);
    if (enabled != mSceneEditEnabled) {
        mSceneEditEnabled = enabled;
        emit sceneEditEnabledChanged(mSceneEditEnabled);
    }
}

// Goes by the unit's own category, not by its appearance: a combo played through a foreign cabinet
// is still a combo here, although getNodeVisualCategory reports a half stack.
bool NodeUiModel::isComboAmp() const
{
    return mCategory == NodeCategory::ComboAmps ||
           (mCategory == NodeCategory::BassAmps && mAssets.isCombo(unitId()));
}

// With the alternatives A and B, cabinet B gives 1. A result of -1 has two meanings, no cabinet
// known or a cabinet that is not among the alternatives, and getStaticNodeImagePath tells the
// default cabinet from a foreign one itself.
int NodeUiModel::getAltCabIndex() const
{
    const QString cabinet = mAppearance.getCabinetQuarneId();
    return cabinet.isEmpty() ? -1 : int(mAssets.alternativeCabinets(unitId()).indexOf(cabinet));
}

// Picks the path by kind of unit, without promising that the final choice exists as an asset;
// initStaticNodeImagePath checks that and falls back to the placeholder.
QString NodeUiModel::getStaticNodeImagePath() const
{
    const QString unit = unitId();
    const int altIndex = getAltCabIndex();
    if (isComboAmp()) {
        const QString own = mAssets.staticNodeImagePath(unit);
        if (altIndex == -1) {
            // The unit's own picture stays for the default cabinet and for a path without the
            // combo suffix. Otherwise the suffix is exchanged: "amp_combo" has 9 characters, loses
            // the last 6 and becomes "amp_head".
            if (mAppearance.getCabinetQuarneId() == mAssets.defaultCabinet(unit) ||
                !own.endsWith(kComboSuffix)) {
                return own;
            }
            // A combo played through a foreign cabinet is drawn as its head.
            return own.left(own.size() - kComboSuffix.size()) + kHeadSuffix;
        }
        // An alternative cabinet without a picture of its own falls back to the combo's picture,
        // not to the head, since the block still counts as a combo.
        const QString alternative = mAssets.alternativeStaticNodeImagePath(unit, altIndex);
        return AssetsProvider::assetExists(alternative) ? alternative : own;
    }
    if (mCategory == NodeCategory::HalfStacks) {
        if (altIndex != -1) {
            const QString alternative = mAssets.alternativeStaticNodeImagePath(unit, altIndex);
            if (AssetsProvider::assetExists(alternative)) {
                return alternative;
            }
        }
        return mAssets.staticNodeImagePath(unit);
    }
    // The dual cabinet is drawn as its first cabinet, whose unit id the appearance holds, so
    // setCabinetId has to come before this.
    if (isDualCabinet()) {
        return mAssets.staticNodeImagePath(mAppearance.getCabinetQuarneId());
    }
    if (isSplitMix()) {
        return kSplitMixStaticImagePath;
    }
    return mAssets.staticNodeImagePath(unit);
}

void NodeUiModel::initStaticNodeImagePath()
{
    const QString path = getStaticNodeImagePath();
    mStaticImage =
        AssetsProvider::assetExists(path) ? path : AssetsProvider::kPlaceholderBlockStaticImagePath;
}

// Chooses the panel picture and decides mPlaceholderPanel along with it. It runs again when the
// main cabinet changes, because a combo can have a separate panel picture for an alternative
// cabinet.
void NodeUiModel::initDetailedNodeImagePath()
{
    if (mCategory == NodeCategory::Cabinets || mCategory == NodeCategory::ImpulseResponse) {
        // Cabinets and impulse responses have editors of their own rather than a panel.
        mPlaceholderPanel = false;
        return;
    }
    const QString unit = unitId();
    QString candidate = mAssets.detailedNodeImagePath(unit);
    const int altIndex = getAltCabIndex();
    if (isComboAmp() && altIndex != -1) {
        const QString alternative = mAssets.alternativeDetailedNodeImagePath(unit, altIndex);
        if (AssetsProvider::assetExists(alternative)) {
            candidate = alternative;
        }
    }
    const QString placeholderPanel = mAssets.detailedNodeImagePath(AssetsProvider::kPlaceholderBlockId);
    if (isParametricEq()) {
        // The EQ editor draws its curve instead of a panel.
        mPlaceholderPanel = false;
    } else {
        // The placeholder is in use in two cases: the assets already answer with its path, or the
        // path they give does not exist. Comparing paths alone would miss the second.
        mPlaceholderPanel = candidate == placeholderPanel || !AssetsProvider::assetExists(candidate);
    }
    mDetailedImage = mPlaceholderPanel ? placeholderPanel : candidate;
}

void NodeUiModel::setNames(const QString& name, const QString& shortName)
{
    if (name != mName) {
        mName = name;
        emit nodeNameChanged(mName);
    }
    if (shortName != mShortName) {
        mShortName = shortName;
        emit shortNodeNameChanged(mShortName);
    }
}

// Keeps mNodeData in step with the device, so that getNodeData returns current values, and then
// lets the block's look and name follow. Reports for other nodes and for a model not yet filled
// are dropped.
void NodeUiModel::onParameterUpdateReceived(const NodeId& nodeId, const zorv::ParameterId& paramId,
                                            const zorv::DisplayDataVariant& data, bool /*isLocal*/)
{
    if (nodeId != mNode.nodeId || mNode.quarneId.empty()) {
        return;
    }
    for (zorv::ParameterData& parameter : mNodeData.parameters) {
        if (parameter.parameterId != paramId) {
            continue;
        }
        // The stored value is replaced only when the report holds the display type that belongs to
        // this control. A report of another type leaves it unchanged, and the rest of the control
        // data is not touched in either case.
        std::visit(
            [&data](auto& control) {
                using Display = std::decay_t<decltype(control.displayData)>;
                if (const auto* reported = std::get_if<Display>(&data)) {
                    control.displayData = *reported;
                }
            },
            parameter.controlData);
        break;
    }
    followReportedParameter(paramId, data);
}

// Shared by single reports and by takeDeviceAccount, so both lead to the same picture and name. It
// covers the main cabinet and the impulse-response file; other parameters pass through without
// effect.
void NodeUiModel::followReportedParameter(const zorv::ParameterId& paramId,
                                          const zorv::DisplayDataVariant& data)
{
    if (hasCabinet() || isDualCabinet()) {
        // The order of the conditions matters: setCabinetId changes the appearance, so it comes
        // last and runs only for a main cabinet report. It returns false for the cabinet already
        // shown, so a repeated report causes no redraw.
        const auto* cabinet = std::get_if<zorv::CabDisplayData>(&data);
        if (cabinet != nullptr && ParametersModel::isMainCabinet(paramId) &&
            mAppearance.setCabinetId(QString::fromStdString(cabinet->cabId))) {
            // Both pictures depend on the cabinet just stored, and the signals follow after both
            // are chosen, so a listener does not meet one new and one old picture.
            initStaticNodeImagePath();
            initDetailedNodeImagePath();
            emit staticSeriesNodeImageChanged(mStaticImage);
            emit staticParallelNodeImageChanged(mStaticImage);
            emit detailedNodeImageChanged(mDetailedImage);
            emit nodeVisualCategoryChanged(getNodeVisualCategory());
        }
    }
    if (isIR() && paramId == kIRFileParameterId) {
        if (const auto* file = std::get_if<zorv::MultiDisplayData>(&data)) {
            const QString fileName = QString::fromStdString(file->displayValue.name32);
            // setNames emits nothing for an unchanged name, but irFileUpdated still goes out for a
            // report that repeats the file.
            setNames(irNameOrCategory(fileName), irShortNameOrCategory(fileName));
            emit irFileUpdated();
        }
    }
}

// Replaces the stored parameter list as a whole with the device's values and passes the account to
// the parameters model, which also gets the accounted ids. The look and the name come last.
void NodeUiModel::takeDeviceAccount(const zorv::NodeData& data,
                                    const std::vector<zorv::ParameterId>& accounted)
{
    if (!mNode.quarneId.empty()) {
        mNodeData.parameters = data.parameters;
    }
    if (mParametersModel != nullptr) {
        mParametersModel->takeDeviceAccount(data.parameters, accounted);
    }
    if (mNode.quarneId.empty()) {
        return;
    }
    // What the block is drawn and named after follows the account as it follows a report: a refused
    // cabinet or impulse-response file must not stay in the tile and the header.
    for (const zorv::ParameterData& parameter : data.parameters) {
        // The control's display data is wrapped in the same variant that a report carries, so the
        // account can go through the function used for reports.
        followReportedParameter(
            parameter.parameterId,
            std::visit([](const auto& control) { return zorv::DisplayDataVariant(control.displayData); },
                       parameter.controlData));
    }
}

// The names and picture of a splitter or mixer do not depend on its parameters, so the parameters
// model is the one place to update.
void NodeUiModel::takeDeviceAccount(const zorv::SplitMixData& data,
                                    const std::vector<zorv::ParameterId>& accounted)
{
    if (mParametersModel != nullptr) {
        mParametersModel->takeDeviceAccount(data.parameters, accounted);
    }
}

void NodeUiModel::handleAccountNotConfirmed()
{
    if (mParametersModel != nullptr) {
        mParametersModel->handleAccountNotConfirmed();
    }
}

// Gives the same unit a new id within its group; the group part stays. The parameters model puts a
// node id on its update requests, so it has to learn the new id together with this object.
void NodeUiModel::setNodeId(const zorv::NodeId& id)
{
    mNode.nodeId.id = id;
    mNodeData.nodeId = id;
    if (mParametersModel != nullptr) {
        mParametersModel->setIdentificationData(mNode.nodeId.group, id, mNode.quarneId, mPlaceholderPanel);
    }
    emit nodeIdChanged(mNode.nodeId);
    emit nodeIdAsStringChanged(getNodeIdAsString());
}

// Sends the signals without comparing old and new values, as a refill may have changed any of
// them. The updated signal closes the series, so a listener can wait for it instead of for the
// single ones.
void NodeUiModel::emitAllPropertiesChanged()
{
    emit nodeNameChanged(mName);
    emit shortNodeNameChanged(mShortName);
    emit panelStyleChanged(mPanelStyle);
    emit nodeCategoryChanged(getNodeCategory());
    emit nodeVisualCategoryChanged(getNodeVisualCategory());
    emit staticSeriesNodeImageChanged(mStaticImage);
    emit staticParallelNodeImageChanged(mStaticImage);
    emit detailedNodeImageChanged(mDetailedImage);
    emit isAmpChanged(isAmp());
    emit isEffectChanged(isEffect());
    emit isEqPedalChanged(isEqPedal());
    emit isSynthPedalChanged(isSynthPedal());
    emit isIRChanged(isIR());
    emit isExternalCabinetChanged(isExternalCabinet());
    emit hasCabinetChanged(hasCabinet());
    emit isStandaloneCabinetChanged(isStandaloneCabinet());
    emit isDualCabinetChanged(isDualCabinet());
    emit isSplitMixChanged(isSplitMix());
    emit isFXLoopChanged(isFXLoop());
    emit nodeIdChanged(mNode.nodeId);
    emit nodeIdAsStringChanged(getNodeIdAsString());
    emit quarneIdChanged(getQuarneId());
    emit parametersModelChanged(mParametersModel);
    emit parametricEqModelChanged(mParametricEqModel);
    emit isUnknownChanged(isUnknown());
    emit sceneEditEnabledChanged(mSceneEditEnabled);
    emit isParametricEqChanged(isParametricEq());
    emit updated();
}

void NodeUiModel::deleteFromSignalChain()
{
    mChainManager.removeNode(mNode.nodeId);
}

// There are two ways to a second cabinet. A standalone cabinet is replaced by the dual cabinet
// unit, while an amp with a cabinet of its own switches on its second set of cabinet parameters.
// Other units are left as they are.
void NodeUiModel::enableSecondCabinet()
{
    if (mCategory == NodeCategory::Cabinets) {
        // The dual cabinet already has its second cabinet: replacing it would only reset it.
        if (!isDualCabinet()) {
            mChainManager.replaceNode(mNode.nodeId, kDualCabinetQuarneId);
        }
    } else if (hasCabinet() && mParametersModel != nullptr) {
        mParametersModel->cab2ParametersModel()->setEnabled(true);
    }
}

void NodeUiModel::disableSecondCabinet()
{
    if (isDualCabinet()) {
        const QString cabinet = mAppearance.getCabinetQuarneId();
        // The first cabinet's id becomes the new unit, so without it there is nothing to replace
        // the block with and the dual cabinet stays.
        if (cabinet.isEmpty()) {
            warn("dual cabinet " + mNode.nodeId.id + " has no first cabinet to keep");
            return;
        }
        mChainManager.replaceNode(mNode.nodeId, cabinet.toStdString());
    } else if (hasCabinet() && mParametersModel != nullptr) {
        mParametersModel->cab2ParametersModel()->setEnabled(false);
    }
}

void NodeUiModel::replaceWith(const QString& newQuarneId)
{
    mChainManager.replaceNode(mNode.nodeId, newQuarneId.toStdString());
}

void NodeUiModel::loadBlockPreset(int presetIndex)
{
    // Presets count from 1, so 0 and negative numbers are ignored, as is a request made before the
    // first fill.
    if (presetIndex < 1 || mNode.quarneId.empty()) {
        return;
    }
    mChainManager.replaceNodeWithBlockPreset(mNode.nodeId, mNode.quarneId, presetIndex);
}

// mSceneEditEnabled is not set here. The callback registered in the constructor takes over the new
// value and emits the signal once the scenes manager reports the change.
void NodeUiModel::setSceneEditEnabled(bool enabled)
{
    mScenesManager.setNodeSceneEdit(mNode.nodeId, enabled);
}

NodeId NodeUiModel::getNodeId() const
{
    return mNode.nodeId;
}

QString NodeUiModel::getNodeIdAsString() const
{
    return nodeIdText(mNode.nodeId);
}

QString NodeUiModel::getQuarneId() const
{
    return unitId();
}

zorv::NodeData NodeUiModel::getNodeData() const
{
    return mNodeData;
}

QString NodeUiModel::getNodeName() const
{
    return mName;
}

QString NodeUiModel::getShortNodeName() const
{
    return mShortName;
}

QString NodeUiModel::getNodeCategory() const
{
    return NodeCategoryToString(mCategory);
}

QString NodeUiModel::getNodeVisualCategory() const
{
    // mAppearance converts itself through its category operator, so the text follows the current
    // cabinet, whereas getNodeCategory names the unit's own category.
    return NodeCategoryToString(mAppearance);
}

QString NodeUiModel::getStaticSeriesNodeImage() const
{
    return mStaticImage;
}

QString NodeUiModel::getStaticParallelNodeImage() const
{
    return mStaticImage;
}

QString NodeUiModel::getDetailedNodeImage() const
{
    return mDetailedImage;
}

NodeElement* NodeUiModel::getFootswitch() const
{
    return mFootswitch.get();
}

NodeElement* NodeUiModel::getIndicator() const
{
    return mIndicator.get();
}

ParametersModel* NodeUiModel::parametersModel() const
{
    return mParametersModel;
}

ParametricEqBandListModel* NodeUiModel::parametricEqModel() const
{
    return mParametricEqModel;
}

bool NodeUiModel::sceneEditEnabled() const
{
    return mSceneEditEnabled;
}

bool NodeUiModel::usesPlaceholderPanel() const
{
    return mPlaceholderPanel;
}

// The match is exact and case-sensitive: "EQ" gives PedalEQ, while "eq" is logged as unknown and
// gives Head. A new style name in the assets therefore needs an entry in this table.
NodeUiModel::PanelStyle NodeUiModel::panelStyleFromString(const QString& text)
{
    static const QHash<QString, PanelStyle> kStyles = {
        {QStringLiteral("Combo"), Combo},
        {QStringLiteral("Preamp"), Preamp},
        {QStringLiteral("Head"), Head},
        {QStringLiteral("Pedal"), Pedal},
        {QStringLiteral("WidePedal"), WidePedal},
        {QStringLiteral("EQ"), PedalEQ},
        {QStringLiteral("WideEQ"), WidePedalEQ},
        {QStringLiteral("IR"), IR},
        {QStringLiteral("ParametricEQ"), ParametricEq},
        {QStringLiteral("SynthPedal"), SynthPedal},
    };
    const auto found = kStyles.constFind(text);
    if (found != kStyles.constEnd()) {
        return found.value();
    }
    Logger::get().write(LogCategory::Generic, spdlog::level::warn,
                        "unknown panel style: " + text.toStdString());
    return Head;
}

// A failed lookup is logged and becomes the Unknown category, so a unit the device does not list
// can still be filled in and shown. Exceptions other than std::runtime_error pass through to the
// caller.
NodeCategory NodeUiModel::categoryOf(const std::string& quarneId) const
{
    try {
        return mNodeInfo.categoryForQuarneId(quarneId);
    } catch (const std::runtime_error& error) {
        Logger::get().write(LogCategory::Generic, spdlog::level::warn, error.what());
        return NodeCategory::Unknown;
    }
}

// Stores the node alone: names, pictures and the parameters model keep their values, and no signal
// is sent.
void NodeUiModel::setNode(const Node& node)
{
    mNode = node;
}

void NodeUiModel::setCategory(NodeCategory category)
{
    mCategory = category;
}

void NodeUiModel::setPanelStyle(PanelStyle panelStyle)
{
    mPanelStyle = panelStyle;
}

const Node& NodeUiModel::node() const
{
    return mNode;
}

NodeCategory NodeUiModel::category() const
{
    return mCategory;
}

NodeUiModel::PanelStyle NodeUiModel::getPanelStyle() const
{
    return mPanelStyle;
}

// isAmp and hasCabinet compare this number with fixed categories, so the order of the NodeCategory
// enumerators is part of their result. A category inserted before AmpHeads would count as an amp
// with a cabinet, and one between AmpHeads and Vexabox as an amp without one.
int NodeUiModel::categoryNumber() const
{
    return static_cast<int>(mCategory);
}

bool NodeUiModel::isAmp() const
{
    return categoryNumber() < static_cast<int>(NodeCategory::Vexabox);
}

bool NodeUiModel::isEffect() const
{
    // FX loops and units the device does not list are edited like effects.
    switch (mCategory) {
    case NodeCategory::Cabinets:
    case NodeCategory::ImpulseResponse:
    case NodeCategory::TwoInOneOut:
    case NodeCategory::OneInTwoOut:
        return false;
    default:
        return !isAmp();
    }
}

// Goes by the panel style, not the category, so a unit shown on the placeholder panel answers for
// the placeholder's style and not for its own.
bool NodeUiModel::isEqPedal() const
{
    return mPanelStyle == PedalEQ || mPanelStyle == WidePedalEQ;
}

bool NodeUiModel::isSynthPedal() const
{
    return mPanelStyle == SynthPedal;
}

bool NodeUiModel::isIR() const
{
    return mCategory == NodeCategory::ImpulseResponse;
}

bool NodeUiModel::isExternalCabinet() const
{
    return isStandaloneCabinet() && mNode.quarneId == kExternalCabinetQuarneId;
}

bool NodeUiModel::isStandaloneCabinet() const
{
    return mCategory == NodeCategory::Cabinets;
}

bool NodeUiModel::isDualCabinet() const
{
    return mNode.quarneId == kDualCabinetQuarneId;
}

bool NodeUiModel::isSplitMix() const
{
    return mCategory == NodeCategory::TwoInOneOut || mCategory == NodeCategory::OneInTwoOut;
}

bool NodeUiModel::isFXLoop() const
{
    return mCategory == NodeCategory::FxLoops;
}

bool NodeUiModel::hasCabinet() const
{
    // Amp heads are the one amp category without a cabinet of their own.
    return categoryNumber() < static_cast<int>(NodeCategory::AmpHeads);
}

// Being in this list has two effects: fillFrom creates a band list model for the unit, and
// initDetailedNodeImagePath does not put it on the placeholder panel.
bool NodeUiModel::isParametricEq() const
{
    static const UnitSet kUnits = {"ACD_HighPass", "ACD_LowPass", "ACD_HighLowPass", "ACD_NotchFilter",
                                   "ACD_FiveBandParamEQ"};
    return contains(kUnits, mNode.quarneId);
}

// Compares the unit id, not the category. A unit whose lookup failed has the Unknown category but
// still answers false here unless its id is the reserved one.
bool NodeUiModel::isUnknown() const
{
    return mNode.quarneId == kUnknownQuarneId;
}

bool NodeUiModel::isSeventyTumbrelPedal() const
{
    return mNode.quarneId == "ACD_ZFQ1176";
}

bool NodeUiModel::isStepPedal() const
{
    static const UnitSet kUnits = {"ACD_StepFilter", "ACD_StepTremolo", "ACD_PitchSequencer"};
    return contains(kUnits, mNode.quarneId);
}

bool NodeUiModel::isStepFilterDelayPedal() const
{
    return mNode.quarneId == "ACD_StepFilterDelay";
}

bool NodeUiModel::isHaddow100Pedal() const
{
    return mNode.quarneId == "ACD_Pewtrel";
}

// Ids are compared whole, so a mono or stereo variant needs an entry of its own. The amp lists
// below name their CabIR variants for the same reason.
bool NodeUiModel::isRackMultiplyDelayPedal() const
{
    static const UnitSet kUnits = {"ACD_MultiplyDelay", "ACD_MultiplyDelayMono", "ACD_RackDelayStereo",
                                   "ACD_RackDelay"};
    return contains(kUnits, mNode.quarneId);
}

bool NodeUiModel::isOlvenarAmp() const
{
    static const UnitSet kUnits = {"ACD_MarkIIWClassAB", "ACD_MarkIIWClassA", "ACD_MarkIIWClassABCabIR",
                                   "ACD_MarkIIWClassACabIR"};
    return contains(kUnits, mNode.quarneId);
}

bool NodeUiModel::isGlanVospAmp() const
{
    static const UnitSet kUnits = {"ACD_VJQ800BQK", "ACD_VJQ800BQKCabIR"};
    return contains(kUnits, mNode.quarneId);
}

bool NodeUiModel::isGaddock800Amp() const
{
    static const UnitSet kUnits = {"ACD_ZqGaddockV3", "ACD_ZqGaddockV3CabIR"};
    return contains(kUnits, mNode.quarneId);
}

void registerNodeUiModelQmlTypes()
{
    qRegisterMetaType<NodeUiModel::PanelStyle>("NodeUiModel::PanelStyle");
    // Not creatable from QML, because the constructor needs references to the assets, the node
    // information and the two managers. Registering the type still lets QML use its properties and
    // enum values.
    qmlRegisterUncreatableType<NodeUiModel>("com.quarne.SignalChain", 1, 0, "NodeUiModel", QString());
    qmlRegisterType<NodeElement>("com.quarne.SignalChain", 1, 0, "NodeElement");
}
