/*
 * Builds one object for each control of a signal-chain node, sorts the objects into groups for the
 * views and carries values in both directions. setIdentificationData() comes before
 * setParameters(), since creation and sorting depend on the unit id and the placeholder flag. The
 * table owns the objects of the listed ids while the lists hold only ids, in display order; common
 * amp, IR and cabinet controls are kept apart. Device values enter through
 * onParameterUpdateReceived() or takeDeviceAccount() and meet in deliver(); a parameter's own
 * request leaves as paramUpdateRequested with the current node id.
 */
#include "signal-chain/ParametersModel.h"

#include "device-bridge/ISignalChainManager.h"
#include "log/Logger.h"
#include "shell/FxLoopNodeIds.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/MeterParameter.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/SicParameter.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/SplitMixParametersModel.h"
#include "signal-chain/SwitchParameter.h"

#include <QColor>
#include <QFont>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <variant>

namespace {

using IdSet = std::unordered_set<std::string>;

// The id sets live in functions so that each is built on its first use and does not depend on the
// order in which globals of different source files are initialised.
const IdSet& commonAmpIds()
{
    static const IdSet kIds{ParametersModel::kBypassId, ParametersModel::kAmpLevelId,
                            ParametersModel::kNoiseGateId};
    return kIds;
}

// "lpf" and "hpf" are also in cab1Ids(), so membership alone does not tell an IR control from a
// cabinet one; isIRParameter() and isCab1Parameter() ask the node's kind as well.
const IdSet& irIds()
{
    static const IdSet kIds{"sicid",     "hpf",
                            "lowfreq",   "lowfreqresonance",
                            "lowfreqq",  "cabinetresonance",
                            "highfreq",  "highfreqresonance",
                            "highfreqq", "lpf"};
    return kIds;
}

const IdSet& cab1Ids()
{
    static const IdSet kIds{"cabsimid", "mic", "micposition", "micdistance",
                            "micaxis",  "lpf", "hpf",         "pancab1"};
    return kIds;
}

const IdSet& cab2Ids()
{
    static const IdSet kIds{"cab2simid", "miccab2", "micpositioncab2", "micdistancecab2", "micaxiscab2",
                            "lpfcab2",   "hpfcab2", "pancab2",         "dualcabblend",    "cabsim2enabled"};
    return kIds;
}

const IdSet& filterTypeIds()
{
    static const IdSet kIds{"filter1type", "filter2type", "filter3type", "filter4type", "filter5type"};
    return kIds;
}

// No object is made for these split-mix controls, so they are in no list, and a device value for
// one of them finds nothing in deliver() and is dropped.
const IdSet& splitMixHiddenIds()
{
    static const IdSet kIds{"toneA", "toneB", "mainLevel", "enableXover", "xoverFreq"};
    return kIds;
}

// Keyed by the exact unit id, so a CabIR variant needs an entry of its own even when its controls
// are the same as the plain unit's.
const std::unordered_map<std::string, IdSet>& separateBlockIds()
{
    static const std::unordered_map<std::string, IdSet> kIds{
        {"ACD_VJQ800BQK", {"locut", "midcontour", "hiboost"}},
        {"ACD_VJQ800BQKCabIR", {"locut", "midcontour", "hiboost"}},
        {"ACD_ZqGaddockV3", {"bright", "contour", "vintage", "overdrive"}},
        {"ACD_ZqGaddockV3CabIR", {"bright", "contour", "vintage", "overdrive"}},
        {"ACD_GuitarSynth", {"preset"}},
        {"ACD_GuitarSynthLite", {"preset"}},
        {"ACD_QuenNitSynth", {"preset"}},
        {"ACD_StepFilterDelay", {"pattern", "bypassType"}},
        {"ACD_ZFQ1176", {"ratio", "metermode", "gainreductionactive"}}};
    return kIds;
}

const IdSet& frontPanelOrderUnits()
{
    static const IdSet kUnits{"ACD_ZqGaddockV3",   "ACD_ZqGaddockV3CabIR", "ACD_Pewtrel",
                              "ACD_StepFilter",    "ACD_StepFilterDelay",  "ACD_StepTremolo",
                              "ACD_PitchSequencer"};
    return kUnits;
}

bool contains(const IdSet& ids, const std::string& id)
{
    return ids.count(id) != 0;
}

// The placeholder artwork has knobs only: a slider of a unit drawn with it becomes a knob.
zorv::KnobDisplayData asKnob(const zorv::SliderDisplayData& slider)
{
    return zorv::KnobDisplayData{slider.displayValue, slider.position, slider.units};
}

zorv::KnobControlData asKnob(const zorv::SliderControlData& slider)
{
    return zorv::KnobControlData{slider.controlMap, asKnob(slider.displayData), slider.displayStrings};
}

// Reduces a full control description to its display part, so that a device account can take the
// same path through deliver() as a single update.
zorv::DisplayDataVariant displayDataOf(const zorv::ControlDataVariant& control)
{
    return std::visit([](const auto& data) { return zorv::DisplayDataVariant(data.displayData); }, control);
}

void appendObject(std::vector<QVariant>& objects, QObject* object)
{
    objects.push_back(QVariant::fromValue(object));
}

// Ceiling of a non-negative count over a positive divisor, without overflow.
int64_t ceilDiv(int64_t count, int64_t divisor)
{
    // Adding divisor - 1 makes any remainder count as a whole unit: 9 knobs at 8 a page give (9 +
    // 7) / 8 = 2 pages, and 8 knobs give 15 / 8 = 1.
    return (count + divisor - 1) / divisor;
}

} // namespace

// The parent matters beyond lifetime: node() casts it to NodeUiModel to learn what kind of node
// this is. With another parent or none, every such question is answered with no.
ParametersModel::ParametersModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfo,
                                 ISignalChainManager& signalChainManager, Translator& translator,
                                 QObject* parent)
    : QObject(parent), mAssets(assets), mNodeInfo(nodeInfo), mSignalChainManager(signalChainManager),
      mTranslator(translator)
{
    mParameters.max_load_factor(1.0f);
    for (QObject* object : std::initializer_list<QObject*>{&mIRParametersModel, &mCab1ParametersModel,
                                                           &mCab2ParametersModel, &mLayout, &mLabel}) {
        // These objects are plain members. Without explicit C++ ownership the QML engine could
        // take a parentless object returned to a script as its own and delete it when collecting
        // garbage.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }
}

ParametersModel::~ParametersModel()
{
    clear();
}

// The record is changed in place because the parameter objects hold its address: they see a new
// node id at once without being rebuilt. The placeholder flag is different, as objects read it
// when they are created, so existing ones keep the form they were made in.
void ParametersModel::setIdentificationData(GroupIdVariant group, std::string nodeId, std::string quarneId,
                                            bool placeholder)
{
    mIdentification.nodeId = NodeId(std::move(nodeId), group);
    mIdentification.quarneId = std::move(quarneId);
    mPlaceholder = placeholder;
    // These three steps look up assets by assetsKey(), which reads the unit id and the placeholder
    // flag, so both must already be stored.
    initLayout();
    initLabel();
    mPageIndicatorOffset = mAssets.pageIndicatorOffset(assetsKey());
}

// Replaces the node's controls. Each one is created from its control data, connected by prepare()
// and handed to its group by route(), in the order given, which therefore becomes the order within
// each list.
void ParametersModel::setParameters(const std::vector<zorv::ParameterData>& parameters)
{
    clear();
    mParameters.reserve(parameters.size());
    for (const zorv::ParameterData& control : parameters) {
        std::unique_ptr<AbstractParameter> parameter =
            createParameter(control.parameterId, control.controlData);
        if (prepare(control.parameterId, parameter) != nullptr) {
            route(control.parameterId, std::move(parameter));
        }
    }
    // The lists are announced once, after the loop, so that a view never receives a half-filled
    // one. They are announced even when empty or unchanged.
    emit regularParametersChanged(regularParameters());
    emit sliderParametersChanged(sliderParameters());
    emit separateParametersChanged(separateParameters());
    emit displayParametersChanged(displayParameters());
}

// Split-mix controls are not routed: whatever their type, those that are not hidden go to the
// table and the regular list, so that list is the only one announced. A repeated id is refused by
// insert() and therefore gets no second place in the list.
void ParametersModel::setParameters(const std::vector<zorv::SplitMixParameterData>& parameters)
{
    for (const zorv::SplitMixParameterData& control : parameters) {
        if (contains(splitMixHiddenIds(), control.parameterId)) {
            continue;
        }
        std::unique_ptr<AbstractParameter> parameter =
            createParameter(control.parameterId, control.controlData);
        if (prepare(control.parameterId, parameter) != nullptr &&
            insert(control.parameterId, std::move(parameter))) {
            mRegularIds.push_back(control.parameterId);
        }
    }
    emit regularParametersChanged(regularParameters());
}

// Empties the table, the id lists and the IR and cabinet models. It announces none of the lists
// itself; setParameters() does that after filling them again.
void ParametersModel::clear()
{
    // Moved out first, so that anything the destruction reaches finds the model already empty.
    Table parameters = std::move(mParameters);
    // A moved-from container is valid but its content is unspecified, so it is emptied explicitly.
    mParameters.clear();
    mRegularIds.clear();
    mSliderIds.clear();
    mSeparateIds.clear();
    mDisplayIds.clear();
    // The objects die here, after the id lists are empty, so a getter called during their
    // destruction returns no entries rather than null objects.
    parameters.clear();
    mIRParametersModel.clear();
    mCab1ParametersModel.clear();
    mCab2ParametersModel.clear();
}

// The node's kind settles the ids shared with the first cabinet. "lpf" is an IR control on an IR
// node, a cabinet control on an amp with a cabinet, and an ordinary control on a node that is
// neither.
bool ParametersModel::isIRParameter(const zorv::ParameterId& id) const
{
    return contains(irIds(), id) && (nodeIs(&NodeUiModel::isIR) || nodeIs(&NodeUiModel::isExternalCabinet));
}

bool ParametersModel::isCab1Parameter(const zorv::ParameterId& id) const
{
    return contains(cab1Ids(), id) &&
           (nodeIs(&NodeUiModel::hasCabinet) || nodeIs(&NodeUiModel::isStandaloneCabinet));
}

bool ParametersModel::isCab2Parameter(const zorv::ParameterId& id) const
{
    return contains(cab2Ids(), id);
}

bool ParametersModel::isCabinetSettingsParameter(const zorv::ParameterId& id) const
{
    return isCab1Parameter(id) || isCab2Parameter(id);
}

bool ParametersModel::isCommonAmpParameter(const zorv::ParameterId& id)
{
    return contains(commonAmpIds(), id);
}

// The same id can be separate on one unit and ordinary on another: "bright" is separate on
// ACD_ZqGaddockV3 but not on ACD_VJQ800BQK. A unit without an entry has no separate controls.
bool ParametersModel::isSeparateBlockParameter(const std::string& quarneId, const zorv::ParameterId& id)
{
    const auto found = separateBlockIds().find(quarneId);
    return found != separateBlockIds().end() && contains(found->second, id);
}

bool ParametersModel::isMainCabinet(const zorv::ParameterId& id)
{
    return id == kMainCabinetId;
}

// qobject_cast passes null through, so this and the two getters below return null both when the
// node has no such control and when the control arrived as another type.
BypassParameter* ParametersModel::bypass() const
{
    return qobject_cast<BypassParameter*>(mBypass.get());
}

KnobParameter* ParametersModel::ampLevel() const
{
    return qobject_cast<KnobParameter*>(mAmpLevel.get());
}

MultiParameter* ParametersModel::noiseGate() const
{
    return qobject_cast<MultiParameter*>(mNoiseGate.get());
}

KnobParameter* ParametersModel::outputLevel() const
{
    return qobject_cast<KnobParameter*>(parameterById(kOutputLevelId));
}

KnobParameter* ParametersModel::parametricEqLevel() const
{
    return qobject_cast<KnobParameter*>(parameterById(kParametricEqLevelId));
}

std::vector<QVariant> ParametersModel::regularParameters() const
{
    return objectsOf(mRegularIds);
}

std::vector<QVariant> ParametersModel::sliderParameters() const
{
    return objectsOf(mSliderIds);
}

std::vector<QVariant> ParametersModel::separateParameters() const
{
    return objectsOf(mSeparateIds);
}

std::vector<QVariant> ParametersModel::displayParameters() const
{
    return objectsOf(mDisplayIds);
}

// The result has one entry per id, in the same order. An id that is not in the table yields a null
// object instead of being skipped, so callers must expect nulls for ids they did not take from
// this model's lists.
std::vector<QVariant> ParametersModel::parameters(const std::vector<zorv::ParameterId>& ids) const
{
    return objectsOf(ids);
}

const std::vector<zorv::ParameterId>& ParametersModel::regularParametersIds() const
{
    return mRegularIds;
}

const std::vector<zorv::ParameterId>& ParametersModel::sliderParametersIds() const
{
    return mSliderIds;
}

const std::vector<zorv::ParameterId>& ParametersModel::separateParametersIds() const
{
    return mSeparateIds;
}

const std::vector<zorv::ParameterId>& ParametersModel::displayParametersIds() const
{
    return mDisplayIds;
}

IRParametersModel* ParametersModel::irParametersModel()
{
    return &mIRParametersModel;
}

CabinetParametersModel* ParametersModel::cab1ParametersModel()
{
    return &mCab1ParametersModel;
}

Cabinet2ParametersModel* ParametersModel::cab2ParametersModel()
{
    return &mCab2ParametersModel;
}

ParametersLayout* ParametersModel::layout()
{
    return &mLayout;
}

ParameterLabel* ParametersModel::label()
{
    return &mLabel;
}

int ParametersModel::pageIndicatorOffset() const
{
    return mPageIndicatorOffset;
}

QString ParametersModel::layoutType() const
{
    return mAssets.parametersLayout(assetsKey());
}

// Returns an empty order for units that do not use the front panel order. For the others the asset
// list gives the order, and listed ids without an object in the table are left out.
std::vector<zorv::ParameterId> ParametersModel::customFrontPanelParametersOrder() const
{
    std::vector<zorv::ParameterId> order;
    if (!contains(frontPanelOrderUnits(), mIdentification.quarneId)) {
        return order;
    }
    for (const QString& listed : mAssets.parametersList(QString::fromStdString(mIdentification.quarneId))) {
        std::string id = listed.toStdString();
        if (mParameters.count(id) != 0) {
            order.push_back(std::move(id));
        }
    }
    // The noise gate is not in the table, so the loop above cannot pick it up; it is added last
    // whenever the node has one.
    if (mNoiseGate != nullptr) {
        order.push_back(kNoiseGateId);
    }
    return order;
}

// Amp level and noise gate live outside the table and need their own branches. IR and cabinet
// controls are not searched here; anyParameterById() reaches those too. An unknown id gives null.
AbstractRegularParameter* ParametersModel::parameterById(const zorv::ParameterId& parameter) const
{
    if (parameter == kAmpLevelId) {
        return ampLevel();
    }
    if (parameter == kNoiseGateId) {
        return noiseGate();
    }
    return qobject_cast<AbstractRegularParameter*>(find(parameter));
}

AbstractRegularParameter* ParametersModel::parameterById(const QString& parameter) const
{
    return parameterById(parameter.toStdString());
}

int ParametersModel::knobsPerRow() const
{
    return mAssets.parametersLayoutData(layoutType()).second;
}

// The product is formed in 64 bits and then capped: 2147483647 rows of 4 would be 8589934588
// knobs, which becomes 2147483647. A layout with no rows or no columns gives 0, which the paging
// methods below treat as having nothing to show.
int ParametersModel::knobsPerPage() const
{
    const auto [rows, perRow] = mAssets.parametersLayoutData(layoutType());
    if (rows <= 0 || perRow <= 0) {
        return 0;
    }
    // A layout without a limit reports the largest int for it; its pages then hold every knob.
    return int(std::min<int64_t>(int64_t(rows) * perRow, std::numeric_limits<int>::max()));
}

int ParametersModel::parameterPages() const
{
    const int perPage = knobsPerPage();
    if (perPage <= 0) {
        return 0;
    }
    return int(ceilDiv(int64_t(mRegularIds.size()), perPage));
}

// Only the regular list is paged. With 2 rows of 4 and 11 knobs, page 0 has 11 left, capped at 8,
// hence 2 rows; page 1 has 3 left, hence 1 row; page 2 has -5 left, hence 0.
int ParametersModel::parameterRowsOnPage(int pageIndex) const
{
    const int perPage = knobsPerPage();
    const int perRow = knobsPerRow();
    if (perPage <= 0 || perRow <= 0 || pageIndex < 0) {
        return 0;
    }
    const int64_t left = int64_t(mRegularIds.size()) - int64_t(pageIndex) * perPage;
    if (left <= 0) {
        return 0;
    }
    return int(ceilDiv(std::min<int64_t>(left, perPage), perRow));
}

// Returns the knobs of one row, fewer when the list ends inside it, and nothing for an index out
// of range. With 2 rows of 4 and 11 knobs, page 1 row 0 starts at index 8 and holds 3 knobs, while
// row 1 would start at 12 and is empty.
std::vector<QVariant> ParametersModel::parameterRow(int pageIndex, int rowIndex) const
{
    const int perPage = knobsPerPage();
    const int perRow = knobsPerRow();
    if (perPage <= 0 || perRow <= 0 || pageIndex < 0 || rowIndex < 0) {
        return {};
    }
    // A row past the last of its page would reach into the next page.
    const int64_t offsetOnPage = int64_t(rowIndex) * perRow;
    if (offsetOnPage >= perPage) {
        return {};
    }
    // The index arithmetic stays in 64 bits because a large page index times a capped page size
    // does not fit an int.
    const int64_t first = int64_t(pageIndex) * perPage + offsetOnPage;
    const int64_t size = int64_t(mRegularIds.size());
    if (first >= size) {
        return {};
    }
    // The last term matters only when the page size is no multiple of the row length, as after the
    // cap in knobsPerPage(); it keeps the row from running past its page.
    const int64_t count = std::min({int64_t(perRow), size - first, int64_t(perPage) - offsetOnPage});
    const auto begin = mRegularIds.begin() + first;
    return objectsOf(std::vector<zorv::ParameterId>(begin, begin + count));
}

// Collects the controls offered for expression assignment: all sliders, but from the other lists
// only those that are knobs, so switches and multi-position controls drop out. Synth pedals put
// their sliders first and leave the separate list out. Meters are never included.
std::vector<QVariant> ParametersModel::expAssignmentParameters() const
{
    std::vector<QVariant> objects;
    const auto appendKnobs = [this, &objects](const std::vector<zorv::ParameterId>& ids) {
        for (const zorv::ParameterId& id : ids) {
            if (auto* knob = qobject_cast<KnobParameter*>(find(id))) {
                appendObject(objects, knob);
            }
        }
    };
    const auto appendAll = [this, &objects](const std::vector<zorv::ParameterId>& ids) {
        for (const zorv::ParameterId& id : ids) {
            appendObject(objects, find(id));
        }
    };
    if (nodeIs(&NodeUiModel::isSynthPedal)) {
        appendAll(mSliderIds);
        appendKnobs(mRegularIds);
    } else {
        appendKnobs(mRegularIds);
        appendKnobs(mSeparateIds);
        appendAll(mSliderIds);
    }
    // The amp level is held outside the lists, so it has to be added by hand.
    if (mAmpLevel != nullptr) {
        appendObject(objects, mAmpLevel.get());
    }
    return objects;
}

// Unlike expAssignmentParameters(), this takes the listed controls whatever their type and only
// the order depends on the node: separate controls come first on a synth pedal, regular ones
// elsewhere. Meters and the bypass are left out.
std::vector<QVariant> ParametersModel::paramChangeAssignmentParameters() const
{
    using IdList = const std::vector<zorv::ParameterId>*;
    // Pointers to the member lists pick the order without copying the lists.
    const std::array<IdList, 3> order = nodeIs(&NodeUiModel::isSynthPedal)
                                            ? std::array<IdList, 3>{&mSeparateIds, &mSliderIds, &mRegularIds}
                                            : std::array<IdList, 3>{&mRegularIds, &mSeparateIds, &mSliderIds};
    std::vector<QVariant> objects;
    for (IdList ids : order) {
        for (const zorv::ParameterId& id : *ids) {
            appendObject(objects, find(id));
        }
    }
    for (AbstractParameter* held : {mAmpLevel.get(), mNoiseGate.get()}) {
        if (held != nullptr) {
            appendObject(objects, held);
        }
    }
    return objects;
}

// Hands each meter's current display data to the chain manager. The group is translated once,
// before the loop, so a group without a device counterpart activates none of the meters.
void ParametersModel::activateAllDisplayParameters()
{
    zorv::GroupId group;
    try {
        group = groupToSdkGroup(mIdentification.nodeId.group);
    } catch (const std::out_of_range& error) {
        // Called from the views: nothing may escape into them.
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            std::string("ParametersModel: no device group for the display parameters: ") +
                                error.what());
        return;
    }
    for (const zorv::ParameterId& id : mDisplayIds) {
        if (const AbstractParameter* parameter = find(id)) {
            mSignalChainManager.activateDisplayParameter(group, mIdentification.nodeId.id, id,
                                                         parameter->displayData());
        }
    }
}

void ParametersModel::onParameterUpdateReceived(const NodeId& nodeId, const zorv::ParameterId& id,
                                                const zorv::DisplayDataVariant& data, bool isLocal)
{
    // Updates of other nodes may arrive here too; only those carrying this node's full id, group
    // included, are passed on.
    if (nodeId != mIdentification.nodeId) {
        return;
    }
    deliver(id, data, isLocal, Delivery::Report);
}

// Serves both kinds of parameter list. Each control is delivered as an account, and those named in
// accounted are marked as answering a change made here. There is no node check on this path, so
// the caller must pick the model that the account belongs to.
template <typename Parameters>
void ParametersModel::deliverAccount(const Parameters& parameters,
                                     const std::vector<zorv::ParameterId>& accounted)
{
    for (const auto& parameter : parameters) {
        const bool ofChangeHere =
            std::find(accounted.begin(), accounted.end(), parameter.parameterId) != accounted.end();
        deliver(parameter.parameterId, displayDataOf(parameter.controlData), false,
                ofChangeHere ? Delivery::AccountOfChangeHere : Delivery::Account);
    }
}

void ParametersModel::takeDeviceAccount(const std::vector<zorv::ParameterData>& parameters,
                                        const std::vector<zorv::ParameterId>& accounted)
{
    deliverAccount(parameters, accounted);
}

void ParametersModel::takeDeviceAccount(const std::vector<zorv::SplitMixParameterData>& parameters,
                                        const std::vector<zorv::ParameterId>& accounted)
{
    deliverAccount(parameters, accounted);
}

// Reaches each place that can hold an object: the table, the three common amp controls, which may
// be absent, and the IR and cabinet models.
void ParametersModel::handleAccountNotConfirmed()
{
    for (const auto& entry : mParameters) {
        entry.second->handleAccountNotConfirmed();
    }
    for (const std::unique_ptr<AbstractParameter>* common : {&mBypass, &mAmpLevel, &mNoiseGate}) {
        if (*common != nullptr) {
            (*common)->handleAccountNotConfirmed();
        }
    }
    mIRParametersModel.handleAccountNotConfirmed();
    mCab1ParametersModel.handleAccountNotConfirmed();
    mCab2ParametersModel.handleAccountNotConfirmed();
}

// Finds the holder of a control and gives it the value, either as an update or as a device
// account. The checks must keep the order used in route(), otherwise a value would be looked up in
// a group that never received the object.
void ParametersModel::deliver(const zorv::ParameterId& id, const zorv::DisplayDataVariant& data, bool isLocal,
                              Delivery delivery)
{
    const bool isAccount = delivery != Delivery::Report;
    const bool accounted = delivery == Delivery::AccountOfChangeHere;
    if (isIRParameter(id)) {
        isAccount ? mIRParametersModel.handleDeviceAccount(id, data, accounted)
                  : mIRParametersModel.handleUpdate(id, data, isLocal);
        return;
    }
    // Both cabinets are handled through the first one's type, so one call serves either.
    if (isCab1Parameter(id) || isCab2Parameter(id)) {
        CabinetParametersModel& cabinet = isCab1Parameter(id) ? mCab1ParametersModel : mCab2ParametersModel;
        isAccount ? cabinet.handleDeviceAccount(id, data, accounted)
                  : cabinet.handleUpdate(id, data, isLocal);
        return;
    }
    AbstractParameter* parameter = nullptr;
    zorv::DisplayDataVariant shown = data;
    if (isCommonAmpParameter(id)) {
        parameter = (id == kBypassId ? mBypass : (id == kAmpLevelId ? mAmpLevel : mNoiseGate)).get();
    } else {
        parameter = find(id);
        // On a placeholder unit createParameter() turned the slider into a knob, so the slider
        // value has to be converted the same way before the object sees it.
        if (const auto* slider = std::get_if<zorv::SliderDisplayData>(&data);
            slider != nullptr && mPlaceholder) {
            shown = asKnob(*slider);
        }
    }
    // A control without an object here, such as a hidden split-mix one, is ignored.
    if (parameter == nullptr) {
        return;
    }
    isAccount ? parameter->handleDeviceAccount(shown, accounted) : parameter->handleUpdate(shown, isLocal);
}

// Searches all the groups, the bypass included, in the same order as route().
AbstractParameter* ParametersModel::anyParameterById(const zorv::ParameterId& id) const
{
    if (isIRParameter(id)) {
        return mIRParametersModel.getParameter(id);
    }
    if (isCab1Parameter(id)) {
        return mCab1ParametersModel.getParameter(id);
    }
    if (isCab2Parameter(id)) {
        return mCab2ParametersModel.getParameter(id);
    }
    if (isCommonAmpParameter(id)) {
        return (id == kBypassId ? mBypass : (id == kAmpLevelId ? mAmpLevel : mNoiseGate)).get();
    }
    return find(id);
}

const NodeUiModel* ParametersModel::node() const
{
    return qobject_cast<const NodeUiModel*>(parent());
}

// Answers a yes-or-no question about the owning node and gives false when there is no such owner,
// so callers need no null check.
bool ParametersModel::nodeIs(bool (NodeUiModel::*predicate)() const) const
{
    const NodeUiModel* owner = node();
    return owner != nullptr && (owner->*predicate)();
}

// A placeholder unit takes its layout, label and page indicator from the placeholder block, while
// its real id stays in the identification data.
QString ParametersModel::assetsKey() const
{
    return mPlaceholder ? AssetsProvider::kPlaceholderBlockId
                        : QString::fromStdString(mIdentification.quarneId);
}

bool ParametersModel::panelAssets(const zorv::ParameterId& id) const
{
    if (nodeIs(&NodeUiModel::isIR) || nodeIs(&NodeUiModel::isExternalCabinet)) {
        return id != "sicid" && id != kOutputLevelId;
    }
    if (nodeIs(&NodeUiModel::isParametricEq) && !contains(filterTypeIds(), id)) {
        return true;
    }
    return !(isCommonAmpParameter(id) || isCab1Parameter(id) || isCab2Parameter(id));
}

// The control data's type picks the object's class, with a few ids and the placeholder flag as
// exceptions. A slider on a placeholder unit is built as a KnobParameter, so route() does not
// recognise it as a slider and it takes its place among the knobs.
std::unique_ptr<AbstractParameter>
ParametersModel::createParameter(const zorv::ParameterId& id, const zorv::ControlDataVariant& controlData)
{
    const ParameterServiceData service{&mIdentification, &mAssets, &mNodeInfo, id, mPlaceholder};
    const bool assets = panelAssets(id);
    return std::visit(
        [&](const auto& control) -> std::unique_ptr<AbstractParameter> {
            using Control = std::decay_t<decltype(control)>;
            if constexpr (std::is_same_v<Control, zorv::KnobControlData>) {
                return std::make_unique<KnobParameter>(service, control, mSignalChainManager, mTranslator,
                                                       assets);
            } else if constexpr (std::is_same_v<Control, zorv::MultiControlData>) {
                if (id == IRParametersModel::kSicId) {
                    return std::make_unique<SicParameter>(service, control, mTranslator, assets);
                }
                return std::make_unique<MultiParameter>(service, control, mTranslator, assets);
            } else if constexpr (std::is_same_v<Control, zorv::MultiPositionKnobControlData>) {
                return std::make_unique<MultiParameter>(service, control, mTranslator, assets);
            } else if constexpr (std::is_same_v<Control, zorv::TwoPositionSwitchControlData>) {
                if (id == kBypassId) {
                    // An effects loop's bypass is a preset setting, which the device reports back.
                    const bool loop = mIdentification.nodeId == kFxLoop1NodeId ||
                                      mIdentification.nodeId == kFxLoop2NodeId;
                    return std::make_unique<BypassParameter>(service, control, loop);
                }
                return std::make_unique<SwitchParameter>(service, control, assets);
            } else if constexpr (std::is_same_v<Control, zorv::ThreePositionSwitchControlData>) {
                return std::make_unique<SwitchParameter>(service, control, assets);
            } else if constexpr (std::is_same_v<Control, zorv::SliderControlData>) {
                if (mPlaceholder) {
                    return std::make_unique<KnobParameter>(service, asKnob(control), mSignalChainManager,
                                                           mTranslator, assets);
                }
                return std::make_unique<SliderParameter>(service, control, mSignalChainManager, mTranslator,
                                                         assets);
            } else if constexpr (std::is_same_v<Control, zorv::CabControlData>) {
                return std::make_unique<CabinetParameter>(service, control);
            } else {
                // Meter data is the only type left for this branch. A new alternative in the
                // variant stops the build here until it gets a branch of its own.
                static_assert(std::is_same_v<Control, zorv::MeterControlData>);
                return std::make_unique<MeterParameter>(service, control, mSignalChainManager, mTranslator,
                                                        true);
            }
        },
        controlData);
}

// Takes the owner by reference but leaves ownership with the caller, who moves the object on
// afterwards. A null result means that there is nothing to route.
AbstractParameter* ParametersModel::prepare(const zorv::ParameterId& id,
                                            std::unique_ptr<AbstractParameter>& parameter)
{
    if (parameter == nullptr) {
        return nullptr;
    }
    // A unique_ptr owns the object, so the QML engine must never delete it, even though views
    // receive it inside a QVariant.
    QQmlEngine::setObjectOwnership(parameter.get(), QQmlEngine::CppOwnership);
    // The node id is read when the request leaves, so that it follows a node that got a new id.
    connect(parameter.get(), &AbstractParameter::updateRequested, this,
            [this, id](const zorv::DisplayDataVariant& data) {
                emit paramUpdateRequested(mIdentification.nodeId, id, data);
            });
    return parameter.get();
}

// Takes the object by value: when the id is already present, try_emplace leaves the argument alone
// and the rejected object is destroyed on return. The result tells the caller whether to list the
// id.
bool ParametersModel::insert(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter)
{
    return mParameters.try_emplace(id, std::move(parameter)).second;
}

// Moves the object to its one holder. Common amp controls are checked first, then IR before the
// first cabinet; what remains goes to the table and exactly one list, chosen by class and then by
// unit.
void ParametersModel::route(const zorv::ParameterId& id, std::unique_ptr<AbstractParameter> parameter)
{
    if (isCommonAmpParameter(id)) {
        std::unique_ptr<AbstractParameter>& held =
            id == kBypassId ? mBypass : (id == kAmpLevelId ? mAmpLevel : mNoiseGate);
        // Assigning destroys the object held before, so here the latest one wins, unlike in the
        // table.
        held = std::move(parameter);
        return;
    }
    if (isIRParameter(id)) {
        mIRParametersModel.addParameter(id, std::move(parameter));
        return;
    }
    if (isCab1Parameter(id)) {
        mCab1ParametersModel.addParameter(id, std::move(parameter));
        return;
    }
    if (isCab2Parameter(id)) {
        mCab2ParametersModel.addParameter(id, std::move(parameter));
        return;
    }
    // The list is chosen while the object is still here to be cast; after the move into insert()
    // the pointer is null.
    std::vector<zorv::ParameterId>* list = &mRegularIds;
    if (qobject_cast<SliderParameter*>(parameter.get()) != nullptr) {
        list = &mSliderIds;
    } else if (qobject_cast<MeterParameter*>(parameter.get()) != nullptr) {
        list = &mDisplayIds;
    } else if (isSeparateBlockParameter(mIdentification.quarneId, id)) {
        list = &mSeparateIds;
    }
    // A control the node lists twice keeps its first object and its first place.
    if (insert(id, std::move(parameter))) {
        list->push_back(id);
    }
}

AbstractParameter* ParametersModel::find(const zorv::ParameterId& id) const
{
    const auto found = mParameters.find(id);
    return found != mParameters.end() ? found->second.get() : nullptr;
}

std::vector<QVariant> ParametersModel::objectsOf(const std::vector<zorv::ParameterId>& ids) const
{
    std::vector<QVariant> objects;
    objects.reserve(ids.size());
    for (const zorv::ParameterId& id : ids) {
        appendObject(objects, find(id));
    }
    return objects;
}

void ParametersModel::initLayout()
{
    const QString key = assetsKey();
    const QPoint position = mAssets.parametersLayoutPosition(key);
    const auto [horizontal, vertical] = mAssets.parametersSpacing(key);
    mLayout.update(position.x(), position.y(), horizontal, vertical);
}

// Reads the label's look from the assets and hands it over in one reset(). Only the exact text
// "above" puts labels on top; any other value, an empty one included, puts them below.
void ParametersModel::initLabel()
{
    const QString key = assetsKey();
    const ParameterLabel::Positions position = mAssets.parameterLabelPosition(key) == QLatin1String("above")
                                                   ? ParameterLabel::TopPosition
                                                   : ParameterLabel::BottomPosition;
    QColor color;
    const QString colorName = mAssets.parameterLabelColor(key);
    // An unknown name would only leave a warning behind; the colour stays invalid either way.
    if (QColor::isValidColor(colorName)) {
        color.setNamedColor(colorName);
    }
    QFont font(mAssets.parameterLabelFont(key));
    // A document without a size keeps the default size rather than an invalid one.
    if (const int pixelSize = mAssets.parameterLabelFontSize(key); pixelSize > 0) {
        font.setPixelSize(pixelSize);
    }
    font.setStyleName(mAssets.parameterLabelFontStyle(key));
    mLabel.reset(position, mAssets.parameterLabelInset(key), AssetsProvider::kParameterLabelShadowSamples,
                 font, color, mAssets.parameterLabelShadowColor(key),
                 mAssets.parameterLabelShadowEnabled(key), mAssets.parameterLabelsMustBeInUppercase(key));
}

// Must run before QML that imports the module is loaded. The types are uncreatable, so QML can use
// their properties and enums on objects it receives, and an attempt to create one fails with the
// reason text.
void registerParametersModelQmlTypes()
{
    const char* const module = "com.quarne.Parameters";
    const QString reason = QStringLiteral("Parameters models are made by the application");
    qmlRegisterUncreatableType<ParametersModel>(module, 1, 0, "ParametersModel", reason);
    qmlRegisterUncreatableType<ParametersLayout>(module, 1, 0, "ParametersLayout", reason);
    qmlRegisterUncreatableType<ParameterLabel>(module, 1, 0, "ParameterLabel", reason);
    qmlRegisterUncreatableType<SplitMixParametersModel>(module, 1, 0, "SplitMixParametersModel", reason);
}
