#include "trace/SettingsForms.h"

#include "trace/NameTable.h"
#include "trace/TraceLine.h"

namespace trace {

namespace GS = zorv::GlobalSettings;

namespace {

const char* const kUnknown = "Unknown";

std::string wrapped(const char* enumeration, const std::string& valueName)
{
    return std::string("zorv::GlobalSettings::") + enumeration + " {" + valueName + "}";
}

// Two-valued settings: 0 is the first name, every other value the second.
template <typename Enumeration>
std::string twoValued(const char* enumeration, Enumeration value, const char* first, const char* second)
{
    return wrapped(enumeration, static_cast<std::uint32_t>(value) == 0 ? first : second);
}

const char* looperPositionName(std::uint32_t value)
{
    static constexpr const char* kNames[] = {"InstrumentPre", "InstrumentPost", "MicLinePre", "MicLinePost"};
    return value < 4 ? kNames[value] : kUnknown;
}

} // namespace

std::string settingText(GS::LooperPosition value)
{
    return wrapped("LooperPosition", looperPositionName(static_cast<std::uint32_t>(value)));
}

std::string settingText(GS::TunerDisplay value)
{
    return wrapped(
        "TunerDisplay",
        nameOf(value, {"Needle", "StrobeRGB", "StrobeRed", "StrobeGreen", "StrobeBlue"}, kUnknown));
}

std::string settingText(GS::PresetFootswitchModeLayout value)
{
    return wrapped(
        "PresetFootswitchModeLayout",
        nameOf(value,
               {"_6Presets", "_3Presets3Effects", "_3Effects3Presets", "_4Presets4Effects",
                "_4Effects4Presets", "_5Presets5Effects", "_5Effects5Presets", "_8Presets", "_10Presets"},
               kUnknown));
}

std::string settingText(GS::SongsFootswitchModeLayoutAuto value)
{
    return wrapped(
        "SongsFootswitchModeLayoutAuto",
        nameOf(value,
               {"_6PresetsOff", "_6PresetsLowerLeft", "_6PresetsUpperLeft", "_3Effects3PresetsOff",
                "_3Effects3PresetsLowerLeft", "_3Presets3EffectsOff", "_3Presets3EffectsUpperLeft"},
               kUnknown));
}

std::string settingText(GS::SongsLabelDisplay value)
{
    return wrapped("SongsLabelDisplay", nameOf(value, {"LabelAndPreset", "LabelOnly"}, kUnknown));
}

std::string settingText(GS::EffectsFootswitchModeLayout value)
{
    return wrapped("EffectsFootswitchModeLayout", nameOf(value, {"_6Effects", "_8Effects"}, kUnknown));
}

std::string settingText(GS::ModeLayout value)
{
    return wrapped("ModeLayout", nameOf(value, {"Preset", "Effect"}, kUnknown));
}

std::string settingText(GS::TapLed value)
{
    return wrapped("TapLed", nameOf(value, {"On", "Momentary", "Off"}, kUnknown));
}

std::string settingText(GS::TapTempoMode value)
{
    return wrapped("TapTempoMode", nameOf(value, {"Global", "Preset"}, kUnknown));
}

std::string settingText(GS::DefaultFootswitchColorActive value)
{
    return wrapped(
        "DefaultFootswitchColorActive",
        nameOf(value, {"Off", "Dim", "Pink", "Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Purple"},
               kUnknown));
}

std::string settingText(GS::Loop3Level value)
{
    return twoValued("Loop3Level", value, "Instrument", "Line");
}

std::string settingText(GS::Loop4Level value)
{
    return twoValued("Loop4Level", value, "Instrument", "Line");
}

std::string settingText(GS::Outputs1Level value)
{
    return twoValued("Outputs1Level", value, "Instrument", "Line");
}

std::string settingText(GS::Outputs2Level value)
{
    return twoValued("Outputs2Level", value, "Instrument", "Line");
}

std::string settingText(GS::Outputs1 value)
{
    return twoValued("Outputs1", value, "Stereo", "Mono");
}

std::string settingText(GS::Outputs2 value)
{
    return twoValued("Outputs2", value, "Stereo", "Mono");
}

std::string settingText(GS::Expression1Polarity value)
{
    return twoValued("Expression1Polarity", value, "Normal", "Reverse");
}

std::string settingText(GS::Expression2Polarity value)
{
    return twoValued("Expression2Polarity", value, "Normal", "Reverse");
}

std::string settingText(GS::AmpControl1Polarity value)
{
    return twoValued("AmpControl1Polarity", value, "Normal", "Reverse");
}

std::string settingText(GS::AmpControl2Polarity value)
{
    return twoValued("AmpControl2Polarity", value, "Normal", "Reverse");
}

std::string settingText(GS::ExpressionToeSwitch value)
{
    return twoValued("ExpressionToeSwitch", value, "Momentary", "Latching");
}

std::string settingText(GS::ExpressionGlobalVolume value)
{
    return wrapped("ExpressionGlobalVolume",
                   nameOf(value, {"Off", "ExpressionOne", "ExpressionTwo"}, kUnknown));
}

std::string settingText(GS::MidiOutThruMerge value)
{
    return wrapped("MidiOutThruMerge", nameOf(value, {"Out", "Thru", "Merge"}, kUnknown));
}

std::string settingText(GS::MidiReceiveClock value)
{
    return wrapped("MidiReceiveClock", nameOf(value, {"Off", "MIDI", "USB"}, kUnknown));
}

std::string settingText(GS::MidiOptions value)
{
    return wrapped("MidiOptions", nameOf(value, {"Off", "MIDI", "USB", "MIDI + USB"}, kUnknown));
}

std::string settingText(GS::SampleRate value)
{
    return wrapped(
        "SampleRate",
        nameOf(value, {"_44100Hz", "_48000Hz", "_88200Hz", "_96000Hz", "_176400Hz", "_192000Hz"}, kUnknown));
}

std::string settingText(GS::MidiReceiveChannel value)
{
    const auto channel = static_cast<std::uint32_t>(value);
    return wrapped("MidiReceiveChannel", channel == 0 ? std::string("Omni") : "_" + std::to_string(channel));
}

std::string sceneChangeBehaviorName(GS::SceneChangeBehavior value)
{
    return nameOf(value, {"Retain", "Revert"}, kUnknown);
}

std::string looperPositionText(zorv::ZQVLooperPosition position)
{
    return std::string("zorv::ZQVLooperPosition {") +
           looperPositionName(static_cast<std::uint32_t>(position)) + "}";
}

std::string looperDataText(const zorv::LooperInterface::LooperData& data)
{
    // The volume and the corner frequencies follow the line's own set-up: two decimals.
    std::ostringstream out;
    setUpLineStream(out);
    out << "zorv::LooperData {volume=" << data.volume << ", highPassFc=" << data.highPassFc
        << ", lowPassFc=" << data.lowPassFc
        << ", position=" << looperPositionName(static_cast<std::uint32_t>(data.position)) << ", state="
        << nameOf(data.state,
                  {"S_INIT", "S_RECORD", "S_PLAY", "S_DUB", "S_STOP", "S_ONE_SHOT", "S_NUM_STATES"}, kUnknown)
        << "}";
    return out.str();
}

} // namespace trace
