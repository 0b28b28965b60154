#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

#include <cstdint>

namespace zorv {

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getEnableFxLoop1(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_enablefxloop1();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getEnableFxLoop2(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_enablefxloop2();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFxLoop1EnableChanged(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_fxloop1enablechanged();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFxLoop2EnableChanged(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_fxloop2enablechanged();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetFxLoop1Bypass(bool bypass)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setfxloop1bypass();
    leaf->set_bypass(bypass);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetFxLoop2Bypass(bool bypass)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setfxloop2bypass();
    leaf->set_bypass(bypass);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFxLoop1BypassChanged(bool bypass)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_fxloop1bypasschanged();
    leaf->set_bypass(bypass);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFxLoop2BypassChanged(bool bypass)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_fxloop2bypasschanged();
    leaf->set_bypass(bypass);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getSetFootswitchAssignment(FootswitchAddress footswitchAddress,
                                                unsigned int functionIndex, const std::string& functionJson,
                                                bool swap)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setfootswitchassignment();
    leaf->set_footswitchaddress(static_cast<uint32_t>(footswitchAddress));
    leaf->set_functionindex(functionIndex);
    leaf->set_functionjson(functionJson);
    leaf->set_swap(swap);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getClearFootswitchAssignment(FootswitchAddress footswitchAddress,
                                                  unsigned int functionIndex)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_clearfootswitchassignment();
    leaf->set_footswitchaddress(static_cast<uint32_t>(footswitchAddress));
    leaf->set_functionindex(functionIndex);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getAddExpPedalAssignment(ExpPedalType pedal, const std::string& expPedalFuncJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_addexppedalassignment();
    leaf->set_exppedaltypeenum(static_cast<uint32_t>(pedal));
    leaf->set_exppedalfuncjson(expPedalFuncJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRemoveExpPedalAssignment(ExpPedalType pedal,
                                                                                   unsigned int functionIndex)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_removeexppedalassignment();
    leaf->set_exppedaltypeenum(static_cast<uint32_t>(pedal));
    leaf->set_functionindex(functionIndex);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getExpPedalAssignmentAdded(ExpPedalType pedal, const std::string& expPedalFuncJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_exppedalassignmentadded();
    leaf->set_exppedaltypeenum(static_cast<uint32_t>(pedal));
    leaf->set_exppedalfuncjson(expPedalFuncJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getExpPedalAssignmentRemoved(ExpPedalType pedal, unsigned int functionIndex)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_exppedalassignmentremoved();
    leaf->set_exppedaltypeenum(static_cast<uint32_t>(pedal));
    leaf->set_functionindex(functionIndex);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getChangeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex,
                                                 const std::string& functionJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_changeexppedalassignment();
    leaf->set_exppedaltypeenum(static_cast<uint32_t>(pedal));
    leaf->set_functionindex(functionIndex);
    leaf->set_functionjson(functionJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getExpPedalAssignmentChanged(ExpPedalType pedal, unsigned int functionIndex,
                                                  const std::string& functionJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_exppedalassignmentchanged();
    leaf->set_exppedaltypeenum(static_cast<uint32_t>(pedal));
    leaf->set_functionindex(functionIndex);
    leaf->set_functionjson(functionJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetAmpControl1(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setampcontrol1();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetAmpControl2(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setampcontrol2();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getAmpControl1Changed(bool isOn)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_ampcontrol1changed();
    leaf->set_ison(isOn);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getAmpControl2Changed(bool isOn)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_ampcontrol2changed();
    leaf->set_ison(isOn);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetPresetSpillover(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setpresetspillover();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetSpilloverChanged(bool isOn)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetspilloverchanged();
    leaf->set_ison(isOn);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getSetPresetInputImpedanceMode(const std::string& presetInputImpedanceMode)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setpresetinputimpedancemode();
    leaf->set_presetinputimpedancemode(presetInputImpedanceMode);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getPresetInputImpedanceModeChanged(const std::string& presetInputImpedanceMode)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetinputimpedancemodechanged();
    leaf->set_presetinputimpedancemode(presetInputImpedanceMode);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getEnableHeadphoneOutput(bool enable,
                                                                                OutputType output)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_enableheadphoneoutput();
    leaf->set_enable(enable);
    leaf->set_output(static_cast<uint32_t>(output));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getEnableOutput1(bool enable, OutputType output)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_enableoutput1();
    leaf->set_enable(enable);
    leaf->set_output(static_cast<uint32_t>(output));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getEnableOutput2(bool enable, OutputType output)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_enableoutput2();
    leaf->set_enable(enable);
    leaf->set_output(static_cast<uint32_t>(output));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getHeadphoneOutputStateChanged(bool enable,
                                                                                      OutputType output)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_headphoneoutputstatechanged();
    leaf->set_enable(enable);
    leaf->set_output(static_cast<uint32_t>(output));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getOutput1StateChanged(bool enable, OutputType output)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_output1statechanged();
    leaf->set_enable(enable);
    leaf->set_output(static_cast<uint32_t>(output));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getOutput2StateChanged(bool enable, OutputType output)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_output2statechanged();
    leaf->set_enable(enable);
    leaf->set_output(static_cast<uint32_t>(output));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetPresetLevel(float presetLevel)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setpresetlevel();
    leaf->set_presetlevel(presetLevel);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetLevelChanged(float presetLevel,
                                                                             int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetlevelchanged();
    leaf->set_presetlevel(presetLevel);
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getAddOnLoadMidiMsgAssignment(const std::string& onLoadMidiMsgFuncJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_addonloadmidimsgassignment();
    leaf->set_onloadmidimsgfuncjson(onLoadMidiMsgFuncJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded(const std::string& onLoadMidiMsgFuncJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_onloadmidimsgassignmentadded();
    leaf->set_onloadmidimsgfuncjson(onLoadMidiMsgFuncJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getRemoveOnLoadMidiMsgAssignment(unsigned int messageIndex)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_removeonloadmidimsgassignment();
    leaf->set_messageindex(messageIndex);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getOnLoadMidiMsgAssignmentRemoved(unsigned int messageIndex)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_onloadmidimsgassignmentremoved();
    leaf->set_messageindex(messageIndex);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getChangeOnLoadMidiMsgAssignment(unsigned int messageIndex,
                                                      const std::string& messageJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_changeonloadmidimsgassignment();
    leaf->set_messageindex(messageIndex);
    leaf->set_messagejson(messageJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getOnLoadMidiMsgAssignmentChanged(unsigned int messageIndex,
                                                       const std::string& messageJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_onloadmidimsgassignmentchanged();
    leaf->set_messageindex(messageIndex);
    leaf->set_messagejson(messageJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetExpAutoOffTime(float expAutoOffTimeMS)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setexpautoofftime();
    leaf->set_expautoofftimems(expAutoOffTimeMS);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getExpAutoOffTimeSet(float expAutoOffTimeMS)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_expautoofftimeset();
    leaf->set_expautoofftimems(expAutoOffTimeMS);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFootswitchLinkGroupSet(FootswitchAddress address,
                                                                                 LinkGroup linkGroup)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_footswitchlinkgroupset();
    leaf->set_linkgroup(static_cast<uint32_t>(linkGroup));
    leaf->set_footswitchaddress(static_cast<uint32_t>(address));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getFootswitchEffectsStateChanged(FootswitchAddress footswitchAddress, bool newIsActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_footswitcheffectsstatechanged();
    leaf->set_footswitchaddress(static_cast<uint32_t>(footswitchAddress));
    leaf->set_newisactive(newIsActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetPresetFootswitchColorActive(RgbColor value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setpresetfootswitchcoloractive();
    leaf->set_value(static_cast<uint32_t>(value));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor color,
                                                                                             int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetfootswitchcoloractivechanged();
    leaf->set_value(static_cast<uint32_t>(color));
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetPresetFootswitchColorInactive(RgbColor value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setpresetfootswitchcolorinactive();
    leaf->set_value(static_cast<uint32_t>(value));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getPresetFootswitchColorInactiveChanged(RgbColor color, int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetfootswitchcolorinactivechanged();
    leaf->set_value(static_cast<uint32_t>(color));
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

} // namespace zorv
