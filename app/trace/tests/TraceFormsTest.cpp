#include "trace/DeviceForms.h"
#include "trace/LibraryForms.h"
#include "trace/PresetForms.h"
#include "trace/SettingsForms.h"
#include "trace/TraceLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct FormCase
{
    const char* what;
    std::function<std::string()> text;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const FormCase& formCase)
{
    return out << formCase.what;
}

std::string numbers(std::size_t count)
{
    std::vector<int> values;
    for (std::size_t i = 1; i <= count; ++i) {
        values.push_back(static_cast<int>(i));
    }
    // Only the first, second and last element may be converted.
    std::vector<int> converted;
    std::string text = trace::abbreviatedVector(values, [&converted](int value) {
        converted.push_back(value);
        return std::to_string(value);
    });
    if (count >= 4 && converted != std::vector<int>{1, 2, static_cast<int>(count)}) {
        return "converted elements it does not show";
    }
    return text;
}

template <typename Enumeration>
Enumeration raw(std::uint32_t value)
{
    return static_cast<Enumeration>(value);
}

class TraceFormsTest : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(TraceFormsTest, WritesTheFixedText)
{
    EXPECT_EQ(GetParam().text(), GetParam().expected);
}

// The list form and the fallbacks of the name tables: what a value out of the ordinary prints.
const FormCase kCases[] = {
    {"empty vector", [] { return numbers(0); }, "std::vector {size=0, elements=[]}"},
    {"one element", [] { return numbers(1); }, "std::vector {size=1, elements=[1]}"},
    {"two elements", [] { return numbers(2); }, "std::vector {size=2, elements=[1, 2]}"},
    {"three elements", [] { return numbers(3); }, "std::vector {size=3, elements=[1, 2, 3]}"},
    {"four elements", [] { return numbers(4); }, "std::vector {size=4, elements=[1, 2, ..., 4]}"},
    {"a thousand elements", [] { return numbers(1000); },
     "std::vector {size=1000, elements=[1, 2, ..., 1000]}"},
    {"template beyond the table", [] { return trace::templateName(raw<zorv::TemplateType>(12)); }, "Unknown"},
    {"tab beyond the table", [] { return trace::tabTypeText(raw<zorv::TabType>(9)); }, "zorv::TabType {}"},
    {"list type beyond the table", [] { return trace::presetListTypeText(raw<zorv::PresetListType>(9)); },
     "zorv::PresetListType {}"},
    {"pedal beyond the table", [] { return trace::expPedalTypeText(raw<zorv::ExpPedalType>(7)); },
     "zorv::ExpPedalType {Unknown}"},
    {"footswitch beyond the table",
     [] { return trace::footswitchAddressName(raw<zorv::FootswitchAddress>(20)); }, "Unknown"},
    {"alternate footswitch", [] { return trace::footswitchAddressName(raw<zorv::FootswitchAddress>(10)); },
     "Footswitch 0 (A)"},
    {"colour 19", [] { return trace::rgbColorText(raw<zorv::RgbColor>(19)); }, "zorv::RgbColor {Dim}"},
    {"colour 20", [] { return trace::rgbColorText(raw<zorv::RgbColor>(20)); }, "zorv::RgbColor {NotSet}"},
    {"colour 21", [] { return trace::rgbColorText(raw<zorv::RgbColor>(21)); }, "zorv::RgbColor {Unknown}"},
    {"output beyond the table", [] { return trace::outputTypeText(raw<zorv::OutputType>(3)); },
     "zorv::OutputType {Unknown}"},
    {"base scene", [] { return trace::sceneSlotName(zorv::SceneSlot::baseScene); }, "baseScene"},
    {"scene beyond the table", [] { return trace::sceneSlotName(static_cast<zorv::SceneSlot>(9)); },
     "Unknown"},
    {"negative scene", [] { return trace::sceneSlotName(static_cast<zorv::SceneSlot>(-1)); }, "Unknown"},
    {"meter display data",
     [] {
         return trace::displayDataText(zorv::MeterDisplayData{{"-3 dB", "-3"}, 0.5f, "dB"});
     },
     "MeterDisplayData { -3 dB, 0.5 }"},
    {"tiny meter position",
     [] {
         return trace::displayDataText(zorv::MeterDisplayData{{"x", "x"}, 1e-05f, ""});
     },
     "MeterDisplayData { x, 1e-05 }"},
    {"cabinet display data",
     [] {
         return trace::displayDataText(zorv::CabDisplayData{{"4x12", "4x12"}, "cab7"});
     },
     "CabDisplayData { 4x12, cab7 }"},
    {"knob display data",
     [] {
         return trace::displayDataText(zorv::KnobDisplayData{{"6.5", "6.5"}, 0.65f, ""});
     },
     "KnobDisplayData { 6.5 }"},
    {"multi display data",
     [] {
         return trace::displayDataText(zorv::MultiDisplayData{{"Clean", "Cln"}, 2});
     },
     "MultiDisplayData { Clean, 2 }"},
    {"empty block preset list", [] { return trace::blockPresetListText({}); },
     "std::vector<zorv::BlockPresetData> {size=0, slots: std::vector {size=0, elements=[]}}"},
    {"tuner display beyond the table",
     [] { return trace::settingText(raw<zorv::GlobalSettings::TunerDisplay>(5)); },
     "zorv::GlobalSettings::TunerDisplay {Unknown}"},
    {"negative looper position",
     [] { return trace::settingText(static_cast<zorv::GlobalSettings::LooperPosition>(-1)); },
     "zorv::GlobalSettings::LooperPosition {Unknown}"},
    {"preset layout 8",
     [] { return trace::settingText(raw<zorv::GlobalSettings::PresetFootswitchModeLayout>(8)); },
     "zorv::GlobalSettings::PresetFootswitchModeLayout {_10Presets}"},
    {"two-valued beyond the table",
     [] { return trace::settingText(raw<zorv::GlobalSettings::Loop3Level>(7)); },
     "zorv::GlobalSettings::Loop3Level {Line}"},
    {"toe switch beyond the table",
     [] { return trace::settingText(raw<zorv::GlobalSettings::ExpressionToeSwitch>(7)); },
     "zorv::GlobalSettings::ExpressionToeSwitch {Latching}"},
    {"MIDI and USB", [] { return trace::settingText(zorv::GlobalSettings::MidiOptions::MIDIAndUSB); },
     "zorv::GlobalSettings::MidiOptions {MIDI + USB}"},
    {"MIDI options beyond the table",
     [] { return trace::settingText(raw<zorv::GlobalSettings::MidiOptions>(4)); },
     "zorv::GlobalSettings::MidiOptions {Unknown}"},
    {"sample rate 5", [] { return trace::settingText(zorv::GlobalSettings::SampleRate::_192000Hz); },
     "zorv::GlobalSettings::SampleRate {_192000Hz}"},
    {"sample rate beyond the table",
     [] { return trace::settingText(raw<zorv::GlobalSettings::SampleRate>(6)); },
     "zorv::GlobalSettings::SampleRate {Unknown}"},
    {"Omni", [] { return trace::settingText(zorv::GlobalSettings::MidiReceiveChannel::Omni); },
     "zorv::GlobalSettings::MidiReceiveChannel {Omni}"},
    {"MIDI channel 17", [] { return trace::settingText(raw<zorv::GlobalSettings::MidiReceiveChannel>(17)); },
     "zorv::GlobalSettings::MidiReceiveChannel {_17}"},
    {"scene behaviour beyond the table",
     [] { return trace::sceneChangeBehaviorName(raw<zorv::GlobalSettings::SceneChangeBehavior>(7)); },
     "Unknown"},
    {"looper state beyond the table",
     [] {
         zorv::LooperInterface::LooperData data;
         data.state = raw<zorv::LooperState>(7);
         return trace::looperDataText(data);
     },
     "zorv::LooperData {volume=1.00, highPassFc=0.00, lowPassFc=0.00, position=InstrumentPre, "
     "state=Unknown}"},
    {"quoted text", [] { return trace::quoted(R"(say "hi" \o/)"); }, R"("say \"hi\" \\o/")"},
    {"song in a changed entry",
     [] {
         return trace::songChangedListText({{4, "B\"lue", "", true, 98.5f}});
     },
     "zorv::SongChangedList {std::vector {size=1, elements=[SongChangedListEntry {songSlot=4, "
     "songName=\"B\\\"lue\", "
     "songNotes=\"\", songBpm=98.5, songBpmActive=1}]}}"},
    {"empty user IR list", [] { return trace::userIRListText({}); }, "zorv::UserIRList: [  ]"},
    {"user IR entry without a name",
     [] {
         return trace::userIRListText({{"A", true}, {"", false}});
     },
     "zorv::UserIRList: [ A, ,  ]"},
    {"Wi-Fi security beyond the table",
     [] {
         zorv::WifiStatus status;
         status.isEnabled = true;
         status.ssid = "Studio";
         status.security = raw<zorv::WifiSecurity>(7);
         return trace::wifiStatusText(status);
     },
     "zorv::WifiStatus {ON, SSID: Studio, , not connected, MAC: , IP: }"},
    {"empty network list", [] { return trace::wifiNetworkListText({}); }, "zorv::WifiNetworkList {[]}"},
    {"empty map", [] { return trace::channelSourceMapText({}); }, "std::map {size=0, elements={}}"},
    {"map key beyond the table",
     [] {
         return trace::eqBandMapText({{raw<zorv::ZQVGlobalEQBands>(12), -3.5f}});
     },
     "std::map {size=1, elements={Unknown: -3.500000, }}"},
};

INSTANTIATE_TEST_SUITE_P(EdgeCases, TraceFormsTest, ::testing::ValuesIn(kCases));

} // namespace
