#include "trace/PresetForms.h"

#include "trace/NameTable.h"
#include "trace/TraceLine.h"

#include <array>
#include <type_traits>
#include <variant>

namespace trace {

namespace {

const char* const kUnknown = "Unknown";

std::string presetListTypeName(zorv::PresetListType listType)
{
    return nameOf(listType, {"NotSet", "UserPresets", "FavoritePresets", "CloudPresets", "FactoryPresets"},
                  "");
}

void appendGroups(std::ostringstream& out, const std::vector<std::vector<zorv::NodeData>>& groups, char kind)
{
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].empty()) {
            continue;
        }
        out << "\n\t" << kind << (i + 1) << ": " << abbreviatedVector(groups[i], nodeText);
    }
}

} // namespace

std::string productProfileText(const zorv::ProductProfile& profile)
{
    std::ostringstream out = formStream();
    out << "Categories: " << profile.effectCategories.size() << "\n";
    for (const zorv::EffectCategory& category : profile.effectCategories) {
        out << "\tcategory: '" << category.categoryName << "', effects: "
            << abbreviatedVector(category.dspUnits, [](const std::string& unit) { return unit; }) << "\n";
    }
    return out.str();
}

std::string templateName(zorv::TemplateType type)
{
    return nameOf(type,
                  {"Guitar Series", "Guitar Parallel 1", "Guitar Parallel 2", "Guitar / Mic Series",
                   "Mic Series", "Mic Parallel 1", "Guitar / Mic Parallel", "Guitar / Mic Mix",
                   "Guitar / Mic Mix 2", "Guitar / Mic Mix 3", "Guitar Split", "Mic Split"},
                  kUnknown);
}

std::string nodeText(const zorv::NodeData& node)
{
    return "(*" + node.nodeId + ", '" + node.quarneId + "')";
}

std::string signalChainText(const zorv::SignalChain& chain)
{
    std::ostringstream out = formStream();
    out << "zorv::SignalChain {type='" << templateName(chain.type)
        << "', guitarGroups=" << chain.guitarGroups.size() << ", micGroups=" << chain.micGroups.size();
    appendGroups(out, chain.guitarGroups, 'G');
    appendGroups(out, chain.micGroups, 'M');
    out << "\n}";
    return out.str();
}

std::string presetDisplayText(const zorv::PresetDisplayData& preset)
{
    return preset.displayName;
}

std::string presetDisplayListText(const std::vector<zorv::PresetDisplayData>& presets)
{
    return abbreviatedVector(presets, presetDisplayText);
}

std::string slotListText(const std::vector<unsigned int>& slots)
{
    return abbreviatedVector(slots, [](unsigned int slot) { return std::to_string(slot); });
}

std::string presetSlotListText(const std::vector<zorv::PresetSlot>& entries)
{
    std::ostringstream out = formStream();
    out << "std::vector<zorv::PresetSlot> {size=" << entries.size() << ", slots: [\n";
    for (const zorv::PresetSlot& entry : entries) {
        out << "\tzorv::PresetSlot {listType='" << presetListTypeName(entry.listType)
            << "', slot=" << entry.slot << ", displayName='" << entry.presetData.displayName << "'}\n";
    }
    out << "]}";
    return out.str();
}

std::string favoriteSlotListText(const std::vector<zorv::FavoriteSlot>& entries)
{
    std::ostringstream out = formStream();
    out << "std::vector<zorv::FavoriteSlot> {size=" << entries.size() << ", slots: [\n";
    for (const zorv::FavoriteSlot& entry : entries) {
        out << "\tzorv::FavoriteSlot {favoriteSlot=" << entry.favoriteSlot
            << ", userSlot=" << entry.presetSlot << ", displayName='" << entry.presetData.displayName
            << "'}\n";
    }
    out << "]}";
    return out.str();
}

std::string tabTypeText(zorv::TabType tab)
{
    return "zorv::TabType {" +
           nameOf(tab,
                  {"NotSet", "UserPresets", "FavoritePresets", "CloudPresets", "FactoryPresets", "Songs",
                   "Setlists"},
                  "") +
           "}";
}

std::string displayDataText(const zorv::DisplayDataVariant& displayData)
{
    static constexpr std::array<const char*, 8> kTypeNames = {"KnobDisplayData",
                                                              "MultiDisplayData",
                                                              "MultiPositionKnobDisplayData",
                                                              "TwoPositionSwitchDisplayData",
                                                              "ThreePositionSwitchDisplayData",
                                                              "SliderDisplayData",
                                                              "CabDisplayData",
                                                              "MeterDisplayData"};
    if (displayData.valueless_by_exception()) {
        return "Unknown {  }";
    }
    std::ostringstream out = formStream();
    out << kTypeNames[displayData.index()] << " { ";
    std::visit(
        [&out](const auto& data) {
            using Data = std::decay_t<decltype(data)>;
            out << data.displayValue.name32;
            if constexpr (std::is_same_v<Data, zorv::MultiDisplayData> ||
                          std::is_same_v<Data, zorv::MultiPositionKnobDisplayData> ||
                          std::is_same_v<Data, zorv::ThreePositionSwitchDisplayData>) {
                out << ", " << data.index;
            } else if constexpr (std::is_same_v<Data, zorv::TwoPositionSwitchDisplayData>) {
                out << ", " << (data.state ? "1" : "0");
            } else if constexpr (std::is_same_v<Data, zorv::CabDisplayData>) {
                out << ", " << data.cabId;
            } else if constexpr (std::is_same_v<Data, zorv::MeterDisplayData>) {
                out << ", " << data.position;
            }
        },
        displayData);
    out << " }";
    return out.str();
}

std::string presetListTypeText(zorv::PresetListType listType)
{
    return "zorv::PresetListType {" + presetListTypeName(listType) + "}";
}

std::string expPedalTypeText(zorv::ExpPedalType pedal)
{
    return "zorv::ExpPedalType {" +
           nameOf(pedal, {"Exp1", "Exp2", "ExpMidi1", "ExpMidi2", "ToeSwitch"}, kUnknown) + "}";
}

std::string functionTag(const zorv::ExpressionPedalFunction& function)
{
    return std::visit([](const auto& alternative) { return alternative.func; }, function);
}

std::string functionTag(const zorv::FootswitchFunction& function)
{
    return std::visit([](const auto& alternative) { return alternative.func; }, function);
}

std::string expPedalFunctionText(const zorv::ExpressionPedalFunction& function)
{
    return "zorv::ExpressionPedalFunction {" + functionTag(function) + "}";
}

std::string expPedalAssignmentsText(const zorv::ExpPedalAssignments& assignments)
{
    const auto list = [](const zorv::ExpPedalAssignments::FunctionList& functions) {
        return abbreviatedVector(
            functions, [](const zorv::ExpressionPedalFunction& function) { return functionTag(function); });
    };
    return "zorv::ExpPedalAssignments {\n    ToeSwitch: " + list(assignments.toe) +
           "\n    Exp1: " + list(assignments.exp1) + "\n    Exp2: " + list(assignments.exp2) +
           "\n    MidiExp1: " + list(assignments.midiExp1) + "\n    MidiExp2: " + list(assignments.midiExp2) +
           "\n}";
}

std::string footswitchAddressName(zorv::FootswitchAddress address)
{
    static const std::array<std::string, zorv::FootswitchAssignments::ADDRESS_COUNT> kNames = [] {
        std::array<std::string, zorv::FootswitchAssignments::ADDRESS_COUNT> names;
        for (unsigned i = 0; i < 10; ++i) {
            names[i] = "Footswitch " + std::to_string(i);
            names[i + 10] = "Footswitch " + std::to_string(i) + " (A)";
        }
        return names;
    }();
    const auto value = static_cast<std::uint32_t>(address);
    return value < kNames.size() ? kNames[value] : kUnknown;
}

std::string footswitchAssignmentsText(const zorv::FootswitchAssignments& assignments)
{
    std::ostringstream out = formStream();
    out << "zorv::FootswitchAssignments {\n";
    const auto& lists = assignments.getUnderlying();
    for (std::uint32_t address = 0; address < lists.size(); ++address) {
        out << "    " << footswitchAddressName(static_cast<zorv::FootswitchAddress>(address)) << ": [ ";
        for (const zorv::FootswitchFunction& function : lists[address]) {
            out << functionTag(function) << ", ";
        }
        out << "],\n";
    }
    out << "}";
    return out.str();
}

std::string outputTypeText(zorv::OutputType type)
{
    return "zorv::OutputType {" + nameOf(type, {"InstrumentOutput", "ComboOutput", "USB12Input"}, kUnknown) +
           "}";
}

std::string rgbColorName(zorv::RgbColor color)
{
    return nameOf(color,
                  {"Off",          "PinkFull",   "PinkDimmed",   "RedFull",    "RedDimmed",    "OrangeFull",
                   "OrangeDimmed", "YellowFull", "YellowDimmed", "GreenFull",  "GreenDimmed",  "CyanFull",
                   "CyanDimmed",   "BlueFull",   "BlueDimmed",   "PurpleFull", "PurpleDimmed", "WhiteFull",
                   "WhiteDimmed",  "Dim",        "NotSet"},
                  kUnknown);
}

std::string rgbColorText(zorv::RgbColor color)
{
    return "zorv::RgbColor {" + rgbColorName(color) + "}";
}

std::string sceneSlotName(zorv::SceneSlot slot)
{
    return nameOf(
        slot, {"scene1", "scene2", "scene3", "scene4", "scene5", "scene6", "scene7", "scene8", "baseScene"},
        kUnknown);
}

std::string onLoadMidiMessageText(const zorv::OnLoadMidiMessageFunction& message)
{
    std::ostringstream out = formStream();
    out << "\n\tchannel: " << message.channel << "; pc value: " << message.pcValue
        << "; cc number: " << message.ccNumber << "; cc value: " << message.ccValue;
    return out.str();
}

std::string onLoadMidiListText(const zorv::OnLoadMidiMsgAssignments& assignments)
{
    std::string text;
    for (const zorv::OnLoadMidiMessageFunction& message : assignments.getUnderlying()) {
        text += onLoadMidiMessageText(message);
    }
    return text;
}

std::string sceneNameListText(const std::vector<std::string>& names)
{
    return abbreviatedVector(names, [](const std::string& name) { return name; });
}

std::string blockPresetText(const zorv::BlockPresetData& blockPreset)
{
    std::ostringstream out = formStream();
    out << "BlockPreset {name=" << blockPreset.name << ", dualCabEnabled=" << blockPreset.dualCabsEnabled
        << ", favorite=" << blockPreset.favorite << "}";
    return out.str();
}

std::string blockPresetListText(const std::vector<zorv::BlockPresetData>& blockPresets)
{
    std::ostringstream out = formStream();
    out << "std::vector<zorv::BlockPresetData> {size=" << blockPresets.size()
        << ", slots: " << abbreviatedVector(blockPresets, blockPresetText) << "}";
    return out.str();
}

} // namespace trace
