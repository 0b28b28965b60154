#pragma once

#include "Models/PresetDisplayData.h"
#include "Shared/AssignmentTypes.h"
#include "Shared/BlockPresetData.h"
#include "Shared/ColorTypes.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetListSlots.h"
#include "Shared/PresetTypes.h"
#include "Shared/SceneTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <string>
#include <vector>

// Text forms of the preset facade's values in the trace log. Values outside an enumeration never stop a
// line: they print a fallback name.
namespace trace {

// --- profile, chain and preset lists
std::string productProfileText(const zorv::ProductProfile& profile);
std::string templateName(zorv::TemplateType type);
std::string nodeText(const zorv::NodeData& node);
std::string signalChainText(const zorv::SignalChain& chain);
// The display name alone; the colours are not traced.
std::string presetDisplayText(const zorv::PresetDisplayData& preset);
std::string presetDisplayListText(const std::vector<zorv::PresetDisplayData>& presets);
std::string slotListText(const std::vector<unsigned int>& slots);
std::string presetSlotListText(const std::vector<zorv::PresetSlot>& entries);
std::string favoriteSlotListText(const std::vector<zorv::FavoriteSlot>& entries);
std::string tabTypeText(zorv::TabType tab);

// --- nodes, parameters and assignments
std::string displayDataText(const zorv::DisplayDataVariant& displayData);
std::string presetListTypeText(zorv::PresetListType listType);
std::string expPedalTypeText(zorv::ExpPedalType pedal);
std::string functionTag(const zorv::ExpressionPedalFunction& function);
std::string functionTag(const zorv::FootswitchFunction& function);
std::string expPedalFunctionText(const zorv::ExpressionPedalFunction& function);
std::string expPedalAssignmentsText(const zorv::ExpPedalAssignments& assignments);
std::string footswitchAddressName(zorv::FootswitchAddress address);
std::string footswitchAssignmentsText(const zorv::FootswitchAssignments& assignments);

// --- outputs, colours, on-load MIDI, scenes and block presets
std::string outputTypeText(zorv::OutputType type);
// The bare enumerator name, as records print a colour.
std::string rgbColorName(zorv::RgbColor color);
std::string rgbColorText(zorv::RgbColor color);
std::string sceneSlotName(zorv::SceneSlot slot);
std::string onLoadMidiMessageText(const zorv::OnLoadMidiMessageFunction& message);
std::string onLoadMidiListText(const zorv::OnLoadMidiMsgAssignments& assignments);
std::string sceneNameListText(const std::vector<std::string>& names);
std::string blockPresetText(const zorv::BlockPresetData& blockPreset);
std::string blockPresetListText(const std::vector<zorv::BlockPresetData>& blockPresets);

} // namespace trace
