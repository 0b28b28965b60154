#include "signal-chain/NodeUiModel.h"

#include "device-bridge/INodeInfoProvider.h"
#include "log/Logger.h"

#include <QHash>

#include <stdexcept>
#include <unordered_set>

namespace {

using UnitSet = std::unordered_set<std::string>;

bool contains(const UnitSet& units, const std::string& quarneId)
{
    return units.count(quarneId) > 0;
}

} // namespace

NodeUiModel::NodeUiModel(INodeInfoProvider& nodeInfo, QObject* parent) : QObject(parent), mNodeInfo(nodeInfo)
{
}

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

NodeCategory NodeUiModel::categoryOf(const std::string& quarneId) const
{
    try {
        return mNodeInfo.categoryForQuarneId(quarneId);
    } catch (const std::runtime_error& error) {
        Logger::get().write(LogCategory::Generic, spdlog::level::warn, error.what());
        return NodeCategory::Unknown;
    }
}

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

bool NodeUiModel::isParametricEq() const
{
    static const UnitSet kUnits = {"ACD_HighPass", "ACD_LowPass", "ACD_HighLowPass", "ACD_NotchFilter",
                                   "ACD_FiveBandParamEQ"};
    return contains(kUnits, mNode.quarneId);
}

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
