#pragma once

#include "Interfaces/LooperInterface.h"
#include "Shared/GlobalSettings.h"
#include "Shared/LooperTypes.h"

#include <string>

// Text forms of the global settings and the looper in the trace log:
// "zorv::GlobalSettings::<Enumeration> {<value name>}".
namespace trace {

std::string settingText(zorv::GlobalSettings::LooperPosition value);
std::string settingText(zorv::GlobalSettings::TunerDisplay value);
std::string settingText(zorv::GlobalSettings::PresetFootswitchModeLayout value);
std::string settingText(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto value);
std::string settingText(zorv::GlobalSettings::SongsLabelDisplay value);
std::string settingText(zorv::GlobalSettings::EffectsFootswitchModeLayout value);
std::string settingText(zorv::GlobalSettings::ModeLayout value);
std::string settingText(zorv::GlobalSettings::TapLed value);
std::string settingText(zorv::GlobalSettings::TapTempoMode value);
std::string settingText(zorv::GlobalSettings::DefaultFootswitchColorActive value);
std::string settingText(zorv::GlobalSettings::Loop3Level value);
std::string settingText(zorv::GlobalSettings::Loop4Level value);
std::string settingText(zorv::GlobalSettings::Outputs1Level value);
std::string settingText(zorv::GlobalSettings::Outputs2Level value);
std::string settingText(zorv::GlobalSettings::Outputs1 value);
std::string settingText(zorv::GlobalSettings::Outputs2 value);
std::string settingText(zorv::GlobalSettings::Expression1Polarity value);
std::string settingText(zorv::GlobalSettings::Expression2Polarity value);
std::string settingText(zorv::GlobalSettings::AmpControl1Polarity value);
std::string settingText(zorv::GlobalSettings::AmpControl2Polarity value);
std::string settingText(zorv::GlobalSettings::ExpressionToeSwitch value);
std::string settingText(zorv::GlobalSettings::ExpressionGlobalVolume value);
std::string settingText(zorv::GlobalSettings::MidiOutThruMerge value);
std::string settingText(zorv::GlobalSettings::MidiReceiveClock value);
std::string settingText(zorv::GlobalSettings::MidiOptions value);
std::string settingText(zorv::GlobalSettings::SampleRate value);
std::string settingText(zorv::GlobalSettings::MidiReceiveChannel value);
// The bare name, without the enumeration around it.
std::string sceneChangeBehaviorName(zorv::GlobalSettings::SceneChangeBehavior value);

std::string looperPositionText(zorv::ZQVLooperPosition position);
std::string looperDataText(const zorv::LooperInterface::LooperData& data);

} // namespace trace
