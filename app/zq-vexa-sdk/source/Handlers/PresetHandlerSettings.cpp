// The preset's own settings: effects loops, amp controls, level, spillover, outputs, input impedance and
// footswitch colours. Only the level is applied before the device confirms it; everything else changes in
// the model when the device reports it.

#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <algorithm>

namespace zorv {

namespace {

// This client's changes carry originator 1 or 3; only those are shown at once and echoed back.
bool isLocalOriginator(int originatorId)
{
    return originatorId == 1 || originatorId == 3;
}

// A report of a setting the device alone decides: the model takes the value first, then it is announced.
template <typename T, typename Value>
void applyReported(T& field, Value value, Signal<void(T)>& announce)
{
    field = static_cast<T>(value);
    announce(field);
}

constexpr uint32_t kOutputTypeCount = 3;
constexpr size_t kHeadphoneColumn = 0;
constexpr size_t kOutput1Column = 1;
constexpr size_t kOutput2Column = 2;

} // namespace

void PresetHandler::enableFxLoop1(bool enable)
{
    sendPresetMessage(PresetMessageHelper::getEnableFxLoop1(enable));
}

void PresetHandler::enableFxLoop2(bool enable)
{
    sendPresetMessage(PresetMessageHelper::getEnableFxLoop2(enable));
}

void PresetHandler::setFxLoop1Bypass(bool bypass)
{
    sendPresetMessage(PresetMessageHelper::getSetFxLoop1Bypass(bypass));
}

void PresetHandler::setFxLoop2Bypass(bool bypass)
{
    sendPresetMessage(PresetMessageHelper::getSetFxLoop2Bypass(bypass));
}

void PresetHandler::setAmpControl1(bool isActive)
{
    sendPresetMessage(PresetMessageHelper::getSetAmpControl1(isActive));
}

void PresetHandler::setAmpControl2(bool isActive)
{
    sendPresetMessage(PresetMessageHelper::getSetAmpControl2(isActive));
}

void PresetHandler::setPresetLevel(float level)
{
    const bool sent = sendPresetMessage(PresetMessageHelper::getSetPresetLevel(level));
    CurrentPresetModel& model = mModels.currentPresetModel;
    if (!isLocalOriginator(model.originatorId)) {
        return;
    }
    model.host.setPresetLevel(level);
    mFacade.PresetLevelChanged(level);
    // A message the link refused is never echoed: noting it would only make the list grow.
    if (sent) {
        mPendingPresetLevels.push_back(level);
    }
}

void PresetHandler::setPresetSpillover(bool isActive)
{
    sendPresetMessage(PresetMessageHelper::getSetPresetSpillover(isActive));
}

void PresetHandler::enableOutput1(bool enable, OutputType output)
{
    sendPresetMessage(PresetMessageHelper::getEnableOutput1(enable, output));
}

void PresetHandler::enableOutput2(bool enable, OutputType output)
{
    sendPresetMessage(PresetMessageHelper::getEnableOutput2(enable, output));
}

void PresetHandler::enableHeadphoneOutput(bool enable, OutputType output)
{
    sendPresetMessage(PresetMessageHelper::getEnableHeadphoneOutput(enable, output));
}

void PresetHandler::setPresetInputImpedanceMode(const std::string& mode)
{
    sendPresetMessage(PresetMessageHelper::getSetPresetInputImpedanceMode(mode));
}

void PresetHandler::setPresetFootswitchColorActive(RgbColor color)
{
    sendPresetMessage(PresetMessageHelper::getSetPresetFootswitchColorActive(color));
}

void PresetHandler::setPresetFootswitchColorInactive(RgbColor color)
{
    sendPresetMessage(PresetMessageHelper::getSetPresetFootswitchColorInactive(color));
}

void PresetHandler::handleFxLoop1EnableChanged(const FxLoop1EnableChanged& report)
{
    applyReported(mModels.currentPresetModel.fxLoop1Enabled, report.enable(), mFacade.FxLoop1EnableChanged);
}

void PresetHandler::handleFxLoop2EnableChanged(const FxLoop2EnableChanged& report)
{
    applyReported(mModels.currentPresetModel.fxLoop2Enabled, report.enable(), mFacade.FxLoop2EnableChanged);
}

void PresetHandler::handleFxLoop1BypassChanged(const FxLoop1BypassChanged& report)
{
    applyReported(mModels.currentPresetModel.fxLoop1Bypassed, report.bypass(), mFacade.FxLoop1BypassChanged);
}

void PresetHandler::handleFxLoop2BypassChanged(const FxLoop2BypassChanged& report)
{
    applyReported(mModels.currentPresetModel.fxLoop2Bypassed, report.bypass(), mFacade.FxLoop2BypassChanged);
}

void PresetHandler::handleAmpControl1Changed(const AmpControl1Changed& report)
{
    applyReported(mModels.currentPresetModel.ampControl1, report.ison(), mFacade.AmpControl1Changed);
}

void PresetHandler::handleAmpControl2Changed(const AmpControl2Changed& report)
{
    applyReported(mModels.currentPresetModel.ampControl2, report.ison(), mFacade.AmpControl2Changed);
}

void PresetHandler::handlePresetLevelChanged(const PresetLevelChanged& report)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    const float level = report.presetlevel();
    const int ownId = model.originatorId;
    if (isLocalOriginator(ownId) && static_cast<int64_t>(report.originatorid()) == ownId) {
        const auto echo = std::find(mPendingPresetLevels.begin(), mPendingPresetLevels.end(), level);
        if (echo != mPendingPresetLevels.end()) {
            // Applied and shown when it was set here.
            mPendingPresetLevels.erase(echo);
            return;
        }
    } else {
        // Another client set the level. Should one of ours still be on its way, the device applied it after
        // this one, so its echo must be applied then rather than dropped.
        mPendingPresetLevels.clear();
    }
    model.host.setPresetLevel(level);
    mFacade.PresetLevelChanged(model.host.getPresetLevel());
}

void PresetHandler::handlePresetSpilloverChanged(const PresetSpilloverChanged& report)
{
    DspUnitHostZQV& host = mModels.currentPresetModel.host;
    host.setSpilloverState(report.ison());
    mFacade.PresetSpilloverChanged(host.getSpilloverState());
}

void PresetHandler::handleOutput1StateChanged(const Output1StateChanged& report)
{
    handleOutputStateChanged(kOutput1Column, report.enable(), report.output(), mFacade.Output1StateChanged);
}

void PresetHandler::handleOutput2StateChanged(const Output2StateChanged& report)
{
    handleOutputStateChanged(kOutput2Column, report.enable(), report.output(), mFacade.Output2StateChanged);
}

void PresetHandler::handleHeadphoneOutputStateChanged(const HeadphoneOutputStateChanged& report)
{
    handleOutputStateChanged(kHeadphoneColumn, report.enable(), report.output(),
                             mFacade.HeadphoneOutputStateChanged);
}

void PresetHandler::handleOutputStateChanged(size_t column, bool enable, uint32_t outputType,
                                             Signal<void(bool, OutputType)>& signal)
{
    if (outputType >= kOutputTypeCount) {
        // No such row in the table; the views know only the three output types.
        return;
    }
    mModels.currentPresetModel.outputStates[outputType][column] = enable;
    signal(enable, static_cast<OutputType>(outputType));
}

void PresetHandler::handlePresetImpedanceModeChanged(const PresetInputImpedanceModeChanged& report)
{
    applyReported(mModels.currentPresetModel.inputImpedanceMode, report.presetinputimpedancemode(),
                  mFacade.InputImpedanceChanged);
}

void PresetHandler::handlePresetFootswitchColorActiveChanged(const PresetFootswitchColorActiveChanged& report)
{
    const auto color = static_cast<RgbColor>(report.value());
    // Kept for the chain rebuilt later; a number outside the colours is passed on but not stored, as a
    // preset document holding it would be refused.
    if (color <= RgbColor::NotSet) {
        mModels.currentPresetModel.presetFootswitchColorActive = color;
    }
    mFacade.PresetFootswitchColorActiveChanged(color);
}

void PresetHandler::handlePresetFootswitchColorInactiveChanged(
    const PresetFootswitchColorInactiveChanged& report)
{
    const auto color = static_cast<RgbColor>(report.value());
    if (color <= RgbColor::NotSet) {
        mModels.currentPresetModel.presetFootswitchColorInactive = color;
    }
    mFacade.PresetFootswitchColorInactiveChanged(color);
}

void PresetHandler::handleFootswitchEffectsStateChanged(const FootswitchEffectsStateChanged& report)
{
    mFacade.FootswitchEffectsStateChanged(static_cast<FootswitchAddress>(report.footswitchaddress()),
                                          report.newisactive());
}

} // namespace zorv
