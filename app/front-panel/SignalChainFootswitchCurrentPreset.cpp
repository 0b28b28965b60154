/*
 * Answers questions about the current preset by asking the signal chain and the scenes manager
 * afresh on each call, and passes their change signals on as its own. It keeps no copies, so an
 * answer is as current as those two objects. Both are held by reference and have to outlive this
 * one. Lookups that find nothing give an empty optional instead of a default value.
 */
#include "front-panel/SignalChainFootswitchCurrentPreset.h"

#include "library/ScenesManager.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/SignalChainUiModel.h"

SignalChainFootswitchCurrentPreset::SignalChainFootswitchCurrentPreset(SignalChainUiModel& signalChain,
                                                                       ScenesManager& scenes, QObject* parent)
    : FootswitchCurrentPreset(parent)
    , mSignalChain(signalChain)
    , mScenes(scenes)
{
    connect(&mSignalChain, &SignalChainUiModel::presetNameChanged, this,
            &FootswitchCurrentPreset::presetNameChanged);
    // Having "this" as the context object ends the connection when this object is destroyed, so
    // the lambda never runs on a dead one.
    connect(&mSignalChain, &SignalChainUiModel::nodeReplaced, this, [this] { emit nodeReplaced(); });
    PresetSettingsUiModel* settings = mSignalChain.getCurrentPresetSettingsModel();
    connect(settings, &PresetSettingsUiModel::presetFootswitchColorsChanged, this,
            &FootswitchCurrentPreset::footswitchColorsChanged);
}

std::optional<QString> SignalChainFootswitchCurrentPreset::nodeShortName(const NodeId& node) const
{
    const NodeUiModel* model = mSignalChain.nodeModelForId(node);
    // No value means that the chain has no such unit; an empty name would still be a name.
    return model ? std::optional<QString>(model->getShortNodeName()) : std::nullopt;
}

bool SignalChainFootswitchCurrentPreset::nodeUnknown(const NodeId& node) const
{
    const NodeUiModel* model = mSignalChain.nodeModelForId(node);
    // A unit missing from the chain answers false, not true. A caller that has to tell it from a
    // known one can use nodeShortName, which then has no value.
    return model && model->isUnknown();
}

std::optional<bool> SignalChainFootswitchCurrentPreset::nodeBypassToggled(const NodeId& node) const
{
    const NodeUiModel* model = mSignalChain.nodeModelForId(node);
    const ParametersModel* parameters = model ? model->parametersModel() : nullptr;
    const BypassParameter* bypass = parameters ? parameters->bypass() : nullptr;
    // Three answers are possible: true, false, or no value when the unit, its parameters or its
    // bypass is missing. A caller should not read the last one as false.
    return bypass ? std::optional<bool>(bypass->isToggled()) : std::nullopt;
}

std::optional<QString> SignalChainFootswitchCurrentPreset::parameterShortName(const NodeId& node,
                                                                              const std::string& parameter) const
{
    const NodeUiModel* model = mSignalChain.nodeModelForId(node);
    const ParametersModel* parameters = model ? model->parametersModel() : nullptr;
    const AbstractRegularParameter* found = parameters ? parameters->parameterById(parameter) : nullptr;
    // No value covers both a missing unit and a unit without this parameter.
    return found ? std::optional<QString>(found->getShortName()) : std::nullopt;
}

FootswitchColors::Rgb SignalChainFootswitchCurrentPreset::footswitchActiveColor() const
{
    return mSignalChain.getCurrentPresetSettingsModel()->getPresetFootswitchActiveColor();
}

FootswitchColors::Rgb SignalChainFootswitchCurrentPreset::footswitchInactiveColor() const
{
    return mSignalChain.getCurrentPresetSettingsModel()->getPresetFootswitchInactiveColor();
}

int SignalChainFootswitchCurrentPreset::currentSceneSlot() const
{
    // The slot leaves as a plain number, so callers depend on the numeric values of the enum
    // behind it.
    return static_cast<int>(mScenes.currentSceneSlot());
}
