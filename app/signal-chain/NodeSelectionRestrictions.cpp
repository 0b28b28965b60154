/*
 * Decides whether one candidate block may be placed in the signal chain, either as an addition or
 * in place of an existing block, and tells listeners when that answer changes. The setters store
 * the inputs and emit a change signal; while automatic recalculation is on, those signals and the
 * chain's own edit signals lead to recalculate(), which publishes the result of canBeSelected().
 * That method runs the active predicates, one per restriction, and the first refusal settles the
 * answer. The predicates share the stored inputs and dereference the chain, provider and
 * categories pointers unchecked, so they rely on canBeSelected() having tested these first.
 */
#include "signal-chain/NodeSelectionRestrictions.h"

#include "shell/NodeCategory.h"
#include "shell/ProcessorUtilizationProvider.h"
#include "signal-chain/Cabinet2ParametersModel.h"
#include "signal-chain/GroupUiModel.h"
#include "signal-chain/NodeCategoriesProvider.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/SignalChainUiModel.h"

#include <QQmlEngine>
#include <QStringList>

#include <array>
#include <exception>
#include <map>
#include <set>

// The constructor reads this with at(), which throws for a missing key, so a restriction added to
// its list needs an entry here too. setEnabledRestriction() uses find() and passes over a
// restriction that has none.
const std::unordered_map<NodeSelectionRestrictions::Restriction, NodeSelectionRestrictions::Predicate>
    NodeSelectionRestrictions::kRestrictionPredicates = {
        {ProcessorUtilization, &NodeSelectionRestrictions::checkProcessorUtilization},
        {FXLoopCoexistence, &NodeSelectionRestrictions::checkFxLoopCoexistenceRules},
        {ConvolutionReverbLimit, &NodeSelectionRestrictions::checkConvolutionReverbLimit},
        {ComboHalfStackCabinetsLimit, &NodeSelectionRestrictions::checkComboHalfStackCabinetsLimit},
        {SnevvelEffectsLimit, &NodeSelectionRestrictions::checkSnevvelEffectsLimit},
};

namespace {

// The device lists at most five effects-loop units; these tables speak of their positions in its list.
constexpr int kFxLoopPositions = 5;

// [i][j]: unit i may be selected while unit j is in the chain.
constexpr bool kFxLoopCoexistence[kFxLoopPositions][kFxLoopPositions] = {
    {false, true, true, true, true},  {true, false, true, true, true},   {true, true, false, true, false},
    {true, true, true, false, false}, {true, true, false, false, false},
};

// The lines each effects-loop unit may sit on; none may sit on a split or mix line.
const std::map<GroupType::Type, std::array<bool, kFxLoopPositions>>& fxLoopLines()
{
    // Built on the first call and shared afterwards. A line type without an entry makes the
    // effects-loop rule refuse the unit, which is how split and mix lines are excluded. The array
    // index is the unit's position in the device's list, as in the table above.
    static const std::map<GroupType::Type, std::array<bool, kFxLoopPositions>> lines = {
        {GroupType::Guitar, {true, true, true, true, true}},
        {GroupType::Mic, {false, false, true, true, true}},
    };
    return lines;
}

// A chain holds at most one of these.
const std::set<QString>& convolutionUnits()
{
    static const std::set<QString> units = {
        QStringLiteral("ACD_MorrantReverb65BlondeVibratoCabIRConvRvb"),
        QStringLiteral("ACD_MorrantReverb65VibratoCabIRConvRvb"),
        QStringLiteral("ACD_DalvoreReverb65CabIRConvRvb"),
        QStringLiteral("ACD_DalvoreReverb68CabIRConvRvb"),
        QStringLiteral("ACD_KessaReverb65VibratoCabIRConvRvb"),
        QStringLiteral("ACD_KessaReverb65BlondeVibratoCabIRConvRvb"),
        QStringLiteral("ACD_KessaReverbCustom15VibratoCabIRConvRvb"),
        QStringLiteral("ACD_ZqPlennReverbVibratoCabIRConRvb"),
        QStringLiteral("ACD_MorrantReverb68CustomCabIRConvRvb"),
        QStringLiteral("ACD_ZqSpring63Conv"),
        QStringLiteral("ACD_ZqSpring65Conv"),
        QStringLiteral("ACD_ZqCathedralConv"),
        QStringLiteral("ACD_ZqHallOfGrellConv"),
        QStringLiteral("ACD_ZqRichPlateConv"),
        QStringLiteral("ACD_ZqAmbienceConv"),
        QStringLiteral("ACD_ZqChamberConv"),
        QStringLiteral("ACD_ZqNewAgeHallConv"),
        QStringLiteral("ACD_ZqLumbrackHallConv"),
        QStringLiteral("ACD_ZqWarmPlateConv"),
        QStringLiteral("ACD_WendrickDriveConv"),
    };
    return units;
}

// Combo amps, half stacks, bass amps, cabinets and impulse responses carry a cabinet.
constexpr unsigned kCabinetBearingCategories = 0x6007;

// Tests the category's bit in the mask, whose set bits are 0, 1, 2, 13 and 14. Category 13 shifts
// 0x6007 down to 3, whose lowest bit is set, so it counts; category 3 leaves 0xC00, so it does
// not. The bound of 14 also keeps the shift below the width of the type, and a negative value
// turns into a large unsigned one and fails it. Renumbering NodeCategory means changing both the
// mask and the bound.
bool isCabinetBearing(NodeCategory category)
{
    const auto value = static_cast<unsigned>(category);
    return value <= 14 && ((kCabinetBearingCategories >> value) & 1U) != 0;
}

const QString kExternalCabinet = QStringLiteral("ACD_ExternalCab");
const QString kLooper = QStringLiteral("ACD_Snevvel");
constexpr int kMaxCabinets = 2;
constexpr int kMaxLoopers = 2;

} // namespace

// Starts with all five restrictions active. The connection to setUpConnections() is deliberately
// kept out of mConnections: that method drops everything stored there, and this link has to
// survive for the switch to work again later. The direct call at the end covers the initial state,
// for which no signal is emitted.
NodeSelectionRestrictions::NodeSelectionRestrictions(QObject* parent) : QObject(parent)
{
    for (Restriction restriction : {ProcessorUtilization, FXLoopCoexistence, ConvolutionReverbLimit,
                                    ComboHalfStackCabinetsLimit, SnevvelEffectsLimit}) {
        mActivePredicates.append(kRestrictionPredicates.at(restriction));
    }
    connect(this, &NodeSelectionRestrictions::enableAutomaticRecalculationsChanged, this,
            &NodeSelectionRestrictions::setUpConnections);
    setUpConnections();
}

// Stores the pointer before emitting, because directly connected slots read the member and not the
// argument. The other setters keep the same order.
void NodeSelectionRestrictions::setSignalChain(SignalChainUiModel* signalChain)
{
    if (mSignalChain != signalChain) {
        mSignalChain = signalChain;
        emit signalChainChanged(signalChain);
    }
}

void NodeSelectionRestrictions::setQuarneId(const QString& quarneId)
{
    if (mQuarneId != quarneId) {
        mQuarneId = quarneId;
        emit quarneIdChanged(quarneId);
    }
}

// An empty id means the candidate is added; any other id means it takes that block's place, and
// the rules then discount the replaced block.
void NodeSelectionRestrictions::setQuarneIdToReplace(const QString& quarneId)
{
    if (mQuarneIdToReplace != quarneId) {
        mQuarneIdToReplace = quarneId;
        emit quarneIdToReplaceChanged(quarneId);
    }
}

void NodeSelectionRestrictions::setSignalChainLineType(GroupType::Type type)
{
    if (mSignalChainLineType != type) {
        mSignalChainLineType = type;
        emit signalChainLineTypeChanged(type);
    }
}

void NodeSelectionRestrictions::setDualCabEnabled(bool enabled)
{
    if (mDualCabEnabled != enabled) {
        mDualCabEnabled = enabled;
        emit dualCabEnabledChanged(enabled);
    }
}

void NodeSelectionRestrictions::setBlockToReplaceDualCabEnabled(bool enabled)
{
    if (mBlockToReplaceDualCabEnabled != enabled) {
        mBlockToReplaceDualCabEnabled = enabled;
        emit blockToReplaceDualCabEnabledChanged(enabled);
    }
}

// The predicates are rebuilt before the signal goes out, since the recalculation it triggers runs
// them. Unlike the other setters, this one emits even when the list is unchanged. An empty list
// leaves no rule, so only the preconditions in canBeSelected() remain.
void NodeSelectionRestrictions::setEnabledRestriction(const QList<Restriction>& restrictions)
{
    if (mEnabledRestrictions != restrictions) {
        mEnabledRestrictions = restrictions;
    }
    mActivePredicates.clear();
    for (Restriction restriction : restrictions) {
        const auto predicate = kRestrictionPredicates.find(restriction);
        if (predicate != kRestrictionPredicates.end()) {
            mActivePredicates.append(predicate->second);
        }
    }
    emit enabledRestrictionsChanged(restrictions);
}

void NodeSelectionRestrictions::setCategoriesProvider(NodeCategoriesProvider* provider)
{
    if (mCategoriesProvider != provider) {
        mCategoriesProvider = provider;
        emit categoriesProviderChanged(provider);
    }
}

void NodeSelectionRestrictions::setUtilizationProvider(ProcessorUtilizationProvider* provider)
{
    if (mUtilizationProvider != provider) {
        mUtilizationProvider = provider;
        emit utilizationProviderChanged(provider);
    }
}

void NodeSelectionRestrictions::setEnableAutomaticRecalculations(bool enabled)
{
    if (mEnableAutomaticRecalculations != enabled) {
        mEnableAutomaticRecalculations = enabled;
        emit enableAutomaticRecalculationsChanged(enabled);
    }
}

// Drops all stored connections before making new ones, so repeated calls never leave a signal
// connected twice. It does not recalculate by itself: after switching on, the result is refreshed
// by the next signal or an explicit recalculate().
void NodeSelectionRestrictions::setUpConnections()
{
    for (const auto* connections : {&mConnections, &mChainConnections}) {
        for (const QMetaObject::Connection& connection : *connections) {
            disconnect(connection);
        }
    }
    mConnections.clear();
    mChainConnections.clear();
    if (!mEnableAutomaticRecalculations) {
        return;
    }
    // A new chain needs both steps: a fresh answer now, and its edit signals followed in place of
    // the previous chain's.
    mConnections.push_back(connect(this, &NodeSelectionRestrictions::signalChainChanged, this, [this] {
        recalculate();
        connectChain();
    }));
    const auto recalculateOn = [this](auto signal) {
        mConnections.push_back(connect(this, signal, this, &NodeSelectionRestrictions::recalculate));
    };
    recalculateOn(&NodeSelectionRestrictions::quarneIdChanged);
    recalculateOn(&NodeSelectionRestrictions::quarneIdToReplaceChanged);
    recalculateOn(&NodeSelectionRestrictions::dualCabEnabledChanged);
    recalculateOn(&NodeSelectionRestrictions::blockToReplaceDualCabEnabledChanged);
    recalculateOn(&NodeSelectionRestrictions::categoriesProviderChanged);
    recalculateOn(&NodeSelectionRestrictions::utilizationProviderChanged);
    recalculateOn(&NodeSelectionRestrictions::enabledRestrictionsChanged);
    mConnections.push_back(
        connect(this, &NodeSelectionRestrictions::signalChainLineTypeChanged, this, [this] {
            // Only the effects-loop rule looks at the line.
            if (mSignalChain && mSignalChain->fxLoopQuarneIds().contains(mQuarneId)) {
                recalculate();
            }
        }));
    // A chain set while the recalculations were off is followed from now on too.
    connectChain();
}

// Chain connections are kept in their own list so that a change of chain can replace them without
// touching the connections to this object's own signals. With no chain, the list simply stays
// empty.
void NodeSelectionRestrictions::connectChain()
{
    for (const QMetaObject::Connection& connection : mChainConnections) {
        disconnect(connection);
    }
    mChainConnections.clear();
    SignalChainUiModel* chain = mSignalChain;
    if (chain == nullptr) {
        return;
    }
    const auto recalculateOn = [this, chain](auto signal) {
        mChainConnections.push_back(connect(chain, signal, this, &NodeSelectionRestrictions::recalculate));
    };
    recalculateOn(&SignalChainUiModel::nodeInserted);
    recalculateOn(&SignalChainUiModel::nodeDeleted);
    recalculateOn(&SignalChainUiModel::nodeReplaced);
    recalculateOn(&SignalChainUiModel::allNodesReplaced);
    recalculateOn(&SignalChainUiModel::cab2EnabledChanged);
}

// Emits only when the answer flips, so a burst of chain edits that leaves it the same causes no
// notifications.
void NodeSelectionRestrictions::recalculate()
{
    const bool selectable = canBeSelected();
    if (selectable != mCanBeSelected) {
        mCanBeSelected = selectable;
        emit canBeSelectedChanged(selectable);
    }
}

// A missing candidate or collaborator gives false, not an error. This test must stay ahead of the
// loop, because the predicates use the pointers without checking them.
bool NodeSelectionRestrictions::canBeSelected() const
{
    if (mQuarneId.isEmpty() || !mUtilizationProvider || !mSignalChain || !mCategoriesProvider) {
        return false;
    }
    for (Predicate predicate : mActivePredicates) {
        if (!(this->*predicate)()) {
            return false;
        }
    }
    return true;
}

bool NodeSelectionRestrictions::chainContains(const QString& quarneId) const
{
    return mSignalChain->containsNodeWithQuarneId(quarneId);
}

// A swap is asked as its own question, with the outgoing block first and the candidate second.
bool NodeSelectionRestrictions::checkProcessorUtilization() const
{
    return mQuarneIdToReplace.isEmpty() ? mUtilizationProvider->insertable(mQuarneId)
                                        : mUtilizationProvider->swappable(mQuarneIdToReplace, mQuarneId);
}

// Works on positions in the device's list: first the candidate's line must allow it, then each
// listed unit present in the chain must tolerate it. With unit 4 in the chain, candidate 2 is
// refused because [2][4] is false, while candidate 3 next to unit 2 passes. The false diagonal
// stops a second copy of the same unit.
bool NodeSelectionRestrictions::checkFxLoopCoexistenceRules() const
{
    const QStringList fxLoops = mSignalChain->fxLoopQuarneIds();
    const int candidate = fxLoops.indexOf(mQuarneId);
    if (candidate < 0) {
        return true;
    }
    // A position past the tables is a unit these rules do not know: no rule speaks against it.
    if (candidate >= kFxLoopPositions) {
        return true;
    }
    const auto line = fxLoopLines().find(mSignalChainLineType);
    if (line == fxLoopLines().end() || !line->second[std::size_t(candidate)]) {
        return false;
    }
    for (int other = 0; other < fxLoops.size() && other < kFxLoopPositions; ++other) {
        // The block about to be replaced is left out, so a unit can take the place of one it could
        // not coexist with, or of itself.
        const bool inTheWay = chainContains(fxLoops[other]) && fxLoops[other] != mQuarneIdToReplace;
        if (inTheWay && !kFxLoopCoexistence[candidate][other]) {
            return false;
        }
    }
    return true;
}

// Adds the candidate to what the chain holds and subtracts the replaced block. With one such unit
// present, adding another gives 1 + 1 - 0 = 2 and is refused; replacing the present one gives 1 +
// 1 - 1 = 1 and passes. A candidate outside the set passes whatever the chain holds.
bool NodeSelectionRestrictions::checkConvolutionReverbLimit() const
{
    const std::set<QString>& units = convolutionUnits();
    const int added = units.count(mQuarneId) > 0 ? 1 : 0;
    int found = 0;
    for (const QString& unit : units) {
        if (chainContains(unit)) {
            found = 1;
            break;
        }
    }
    const int replaced = units.count(mQuarneIdToReplace) > 0 ? 1 : 0;
    return added + found - replaced <= 1;
}

// The external cabinet is answered before the category lookup and weighs nothing. An exception
// from the lookup passes through, and each caller catches it and decides for itself what an
// unknown unit means.
int NodeSelectionRestrictions::cabinetWeight(const QString& quarneId) const
{
    if (quarneId == kExternalCabinet) {
        return 0;
    }
    return isCabinetBearing(mCategoriesProvider->categoryForQuarneId(quarneId)) ? 1 : 0;
}

// Totals the candidate's cabinets and those in the chain, then takes off the replaced block's,
// which the loop has counted along with the rest. With a dual cabinet in the chain, adding a combo
// gives 1 + 2 = 3 and is refused; replacing that dual cabinet gives 3 - 2 = 1 and passes.
bool NodeSelectionRestrictions::checkComboHalfStackCabinetsLimit() const
{
    if (mQuarneId == kExternalCabinet) {
        return true;
    }
    int cabinets = 0;
    try {
        // A dual-cabinet candidate counts as two without any category lookup. Otherwise a failed
        // lookup refuses the candidate, in contrast to units already in the chain, which are then
        // skipped.
        cabinets = mDualCabEnabled ? 2 : cabinetWeight(mQuarneId);
    } catch (const std::exception&) {
        return false;
    }
    for (const auto* groups : {&mSignalChain->guitarGroups(), &mSignalChain->micGroups()}) {
        for (const auto& group : *groups) {
            if (!group) {
                continue;
            }
            for (const auto& node : group->nodes()) {
                if (!node) {
                    continue;
                }
                try {
                    const int weight = cabinetWeight(node->getQuarneId());
                    if (weight == 0) {
                        continue;
                    }
                    ParametersModel* parameters = node->parametersModel();
                    Cabinet2ParametersModel* second =
                        parameters != nullptr ? parameters->cab2ParametersModel() : nullptr;
                    // The total is changed only here, after the lookups, so a unit whose lookup
                    // throws leaves it untouched. An enabled second cabinet raises the unit's
                    // share from 1 to 2.
                    cabinets += weight + (second != nullptr && second->enabled() ? 1 : 0);
                } catch (const std::exception&) {
                    // A unit of unknown category does not count.
                }
            }
        }
    }
    if (!mQuarneIdToReplace.isEmpty()) {
        if (mBlockToReplaceDualCabEnabled) {
            cabinets -= 2;
        } else {
            try {
                cabinets -= cabinetWeight(mQuarneIdToReplace);
            } catch (const std::exception&) {
                // The replaced block's category is unknown, so it is taken as carrying no cabinet: the
                // cautious answer.
            }
        }
    }
    return cabinets <= kMaxCabinets;
}

// The count starts at 1 for the candidate itself. With two already in the chain it reaches 3 and
// is refused, unless one of them is being replaced, which brings it back to 2.
bool NodeSelectionRestrictions::checkSnevvelEffectsLimit() const
{
    if (mQuarneId != kLooper) {
        return true;
    }
    int loopers = 1;
    for (const auto* groups : {&mSignalChain->guitarGroups(), &mSignalChain->micGroups()}) {
        for (const auto& group : *groups) {
            for (const auto& node : group->nodes()) {
                if (node->getQuarneId() == kLooper) {
                    ++loopers;
                }
            }
        }
    }
    if (mQuarneIdToReplace == kLooper) {
        --loopers;
    }
    return loopers <= kMaxLoopers;
}

// Has to run before QML that imports this module is loaded. Registering the list type by name lets
// Qt carry it in a QVariant and through queued signal connections.
void registerNodeSelectionRestrictionsQmlTypes()
{
    qRegisterMetaType<QList<NodeSelectionRestrictions::Restriction>>(
        "QList<NodeSelectionRestrictions::Restriction>");
    qmlRegisterType<NodeSelectionRestrictions>("com.quarne.NodeSelectionRestrictions", 1, 0,
                                               "NodeSelectionRestrictions");
}
