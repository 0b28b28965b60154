#pragma once

#include "front-panel/FootswitchSources.h"

class ScenesManager;
class SignalChainUiModel;

// The current preset as the footswitches see it, read from the signal chain (its units and preset
// settings) and the scenes manager. GUI thread only.
class SignalChainFootswitchCurrentPreset : public FootswitchCurrentPreset
{
    Q_OBJECT

public:
    // Both must outlive this object.
    SignalChainFootswitchCurrentPreset(SignalChainUiModel& signalChain, ScenesManager& scenes,
                                       QObject* parent = nullptr);

    std::optional<QString> nodeShortName(const NodeId& node) const override;
    bool nodeUnknown(const NodeId& node) const override;
    std::optional<bool> nodeBypassToggled(const NodeId& node) const override;
    std::optional<QString> parameterShortName(const NodeId& node, const std::string& parameter) const override;
    FootswitchColors::Rgb footswitchActiveColor() const override;
    FootswitchColors::Rgb footswitchInactiveColor() const override;
    int currentSceneSlot() const override;

private:
    SignalChainUiModel& mSignalChain;
    ScenesManager& mScenes;
};
