// The guitar synthesizers' voices: choosing one writes every parameter, an edit goes back to "Custom", and
// "Custom" brings back the values of the last load.

#include "dsp4-acd/tests/families/UnitTestSupport.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitStereo.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using acdtest::create;
using acdtest::readFloat;
using acdtest::readInt;
using acdtest::readText;
using acdtest::typed;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAreArray;

// Writing "preset" on a synthesizer spreads a voice's values over the other parameters, and a
// later set of one of those puts the number back to 0 while the sound stays as it is. The tests
// follow that state through set, init, load and store: init leaves the number alone, and a load
// decides what number 0 brings back. Rates tied to a note division also move with the tempo, which
// does not count as an edit. Most checks read values back through the typed helpers; the last two
// tests look at the log and at the notifications.
class SynthVoices : public testing::Test
{
protected:
    void SetUp() override { QuarneDebug::disableAllInfoCategories(); }
};

TEST_F(SynthVoices, AVoiceWritesItsValuesAndAnEditGoesBackToCustom)
{
    auto synth = create("ACD_GuitarSynth");
    EXPECT_EQ(readInt(*synth, "preset"), 0);
    EXPECT_EQ(readFloat(*synth, "lpffc"), 10050.0f); // a new unit does not hold the "Custom" values

    typed<int>(*synth, "preset").set(2);
    EXPECT_EQ(readFloat(*synth, "lpffc"), 4400.0f);
    EXPECT_EQ(readFloat(*synth, "osc1pitch"), -24.0f);
    EXPECT_EQ(readInt(*synth, "osc3waveform"), 2);
    EXPECT_FLOAT_EQ(readFloat(*synth, "ratehz2"), 7.0f);
    EXPECT_EQ(readText(*synth, "noteDivision2"), "off");

    // An edit changes the number but not the rest of the voice, so the cutoff below is still the
    // 4400 of voice 2.
    typed<float>(*synth, "mix").set(0.5f);
    EXPECT_EQ(readInt(*synth, "preset"), 0);
    EXPECT_EQ(readFloat(*synth, "lpffc"), 4400.0f);

    // The number is already 0 after the edit, yet writing 0 again applies the "Custom" values. A
    // shortcut that skips equal values would break this. Nothing has been loaded, so these are the
    // unit's own "Custom" values.
    typed<int>(*synth, "preset").set(0);
    EXPECT_EQ(readFloat(*synth, "lpffc"), 1800.0f);
    EXPECT_EQ(readFloat(*synth, "mix"), 1.0f);
    EXPECT_EQ(readInt(*synth, "osc2waveform"), 8);
    EXPECT_EQ(readText(*synth, "noteDivision3"), "sixteenthNote");
    EXPECT_FLOAT_EQ(readFloat(*synth, "ratehz3"), 8.0f); // a sixteenth at 120 BPM
}

TEST_F(SynthVoices, EverySetterButTheTempoLeavesTheVoice)
{
    const std::vector<std::string> setters = {"lpffc", "osc1waveform", "ratehz1", "noteDivision2", "tapTime"};
    for (const std::string& id : setters) {
        SCOPED_TRACE(id);
        // A fresh unit each time, so the return to 0 can be put down to this one setter.
        auto synth = create("ACD_GuitarSynth");
        typed<int>(*synth, "preset").set(5);
        if (id == "noteDivision2") {
            typed<std::string>(*synth, id).set("quarter");
        } else if (id == "osc1waveform") {
            typed<int>(*synth, id).set(3);
        } else {
            // 0.5 serves the cutoff, the rate and the tap time alike; the test looks at the preset
            // number and not at the value that results.
            typed<float>(*synth, id).set(0.5f);
        }
        EXPECT_EQ(readInt(*synth, "preset"), 0);
    }

    auto lite = create("ACD_GuitarSynthLite");
    auto& stereo = dynamic_cast<DspUnitStereo&>(*lite);
    typed<int>(*lite, "preset").set(4);
    // From here to the first check, inits of a value, a division and the tap time, and both ways
    // of giving the tempo, must all leave voice 4 selected.
    typed<float>(*lite, "mix").init(0.2f);
    typed<std::string>(*lite, "noteDivision").init("half");
    stereo.initTapTime(0.5f);
    stereo.setTapTimeBPM(100.0f);
    stereo.initTapTimeBPM(110.0f);
    EXPECT_EQ(readInt(*lite, "preset"), 4);
    {
        LogCapture log;
        // A period of zero gives no rate. The refusal has to come before the number is reset, or a
        // rejected tap would still lose the voice.
        stereo.setTapTime(0.0f); // refused: still the voice
    }
    EXPECT_EQ(readInt(*lite, "preset"), 4);
    // An accepted tap does count as an edit: 1 / 0.5 s = 2 Hz, and the number falls back to 0.
    stereo.setTapTime(0.5f);
    EXPECT_FLOAT_EQ(readFloat(*lite, "ratehz"), 2.0f);
    EXPECT_EQ(readInt(*lite, "preset"), 0);
}

TEST_F(SynthVoices, ADivisionOfAVoiceFollowsTheTempo)
{
    auto synth = create("ACD_GuitarSynth");
    typed<int>(*synth, "preset").set(8);
    EXPECT_EQ(readText(*synth, "noteDivision1"), "dottedSixteenthNote");
    EXPECT_EQ(readText(*synth, "noteDivision2"), "dottedSixteenthNote");
    // At 120 BPM a quarter lasts 0.5 s and a sixteenth 0.125 s; the dot makes it 0.1875 s, about
    // 5.33 Hz.
    EXPECT_NEAR(readFloat(*synth, "ratehz1"), 1.0f / 0.1875f, 1e-4f);
    EXPECT_FLOAT_EQ(readFloat(*synth, "ratehz3"), 7.0f);
    typed<float>(*synth, "tapTimeBPM").set(60.0f);
    // Half the tempo doubles the period to 0.375 s, about 2.67 Hz, and the voice number stays.
    EXPECT_NEAR(readFloat(*synth, "ratehz2"), 1.0f / 0.375f, 1e-4f);
    EXPECT_EQ(readInt(*synth, "preset"), 8);

    auto quennit = create("ACD_QuenNitSynth");
    typed<int>(*quennit, "preset").set(4);
    EXPECT_EQ(readText(*quennit, "noteDivision"), "whole");
    EXPECT_EQ(readInt(*quennit, "synthfreeze"), 1);
    // A whole note at 120 BPM lasts 2 s, hence 0.5 Hz.
    EXPECT_FLOAT_EQ(readFloat(*quennit, "ratehz"), 0.5f);
    typed<int>(*quennit, "preset").set(0);
    EXPECT_EQ(readText(*quennit, "noteDivision"), "half");
    EXPECT_EQ(readFloat(*quennit, "quennit"), 0.0f);
    EXPECT_EQ(readInt(*quennit, "synthfreezemode"), 1);
}

TEST_F(SynthVoices, CustomHoldsTheValuesOfTheLastLoad)
{
    auto synth = create("ACD_GuitarSynth");
    typed<int>(*synth, "preset").set(8);
    typed<float>(*synth, "lpffc").set(3000.0f);
    typed<int>(*synth, "preset").init(8); // stored with the voice and an edit on top of it
    // It must follow the init of the preset, which writes the voice's own cutoff. Being an init,
    // it leaves the number at 8, so the stored state holds a voice together with a value that
    // differs from it.
    typed<float>(*synth, "lpffc").init(3000.0f);
    const auto saved = acdtest::stored(*synth);
    EXPECT_EQ(saved.at("preset"), 8);

    auto copy = create("ACD_GuitarSynth");
    // The load has to apply the voice before the single values. The other way round, voice 8 would
    // overwrite the stored 3000.
    acdtest::load(*copy, saved.dump());
    EXPECT_EQ(readInt(*copy, "preset"), 8);
    EXPECT_EQ(readFloat(*copy, "lpffc"), 3000.0f);
    // ordered_json compares its keys in sequence, so this checks the order of writing as well as
    // the values.
    EXPECT_EQ(acdtest::stored(*copy), saved);

    // Edits after the load are not kept in "Custom".
    typed<float>(*copy, "osc1level").set(0.25f);
    typed<int>(*copy, "preset").set(3);
    // Voice 3 replaces the loaded cutoff, so the 3000 read after the return to 0 can't be a
    // leftover.
    EXPECT_EQ(readFloat(*copy, "lpffc"), 10000.0f);
    typed<int>(*copy, "preset").set(0);
    EXPECT_EQ(readFloat(*copy, "lpffc"), 3000.0f);
    // The loaded level, not the 0.25 set after the load.
    EXPECT_EQ(readFloat(*copy, "osc1level"), 1.0f);
    // The loaded divisions come back, their rates as they were read at load.
    EXPECT_EQ(readText(*copy, "noteDivision1"), "dottedSixteenthNote");
    EXPECT_EQ(readText(*copy, "noteDivision3"), "off");
    EXPECT_FLOAT_EQ(readFloat(*copy, "ratehz3"), 7.0f);
}

TEST_F(SynthVoices, ANumberWithoutAVoiceIsKeptAndChangesNothing)
{
    for (int number : {16, -1}) {
        SCOPED_TRACE(number);
        auto synth = create("ACD_GuitarSynthLite");
        typed<int>(*synth, "preset").set(2);
        auto before = acdtest::stored(*synth);
        typed<int>(*synth, "preset").set(number);
        EXPECT_EQ(readInt(*synth, "preset"), number);
        auto after = acdtest::stored(*synth);
        EXPECT_EQ(after.at("preset"), number);
        // The number is the one key allowed to differ; what remains must still be voice 2 exactly.
        after.erase("preset");
        before.erase("preset");
        EXPECT_EQ(after, before);
    }
    auto quennit = create("ACD_QuenNitSynth");
    typed<int>(*quennit, "preset").set(6);
    // "Custom" writes 0 to this parameter, as an earlier test shows, so 127.5 means that number 6
    // did not fall back to it.
    EXPECT_EQ(readFloat(*quennit, "quennit"), 127.5f);
}

TEST_F(SynthVoices, InitAppliesAVoiceAsSetDoesWithItsOwnLogLine)
{
    auto bySet = create("ACD_GuitarSynthLite");
    auto byInit = create("ACD_GuitarSynthLite");
    // Created after both units, so nothing they log while being built gets into the text.
    LogCapture log(LogCapture::Lines::All);
    typed<int>(*bySet, "preset").set(3);
    typed<int>(*byInit, "preset").init(3);
    const std::string text = log.text();
    EXPECT_THAT(text, HasSubstr("ACD_GuitarSynthLite: Preset set, 3"));
    EXPECT_THAT(text, HasSubstr("ACD_GuitarSynthLite: Preset init, 3"));
    // The voice's values are written without a line of their own.
    EXPECT_THAT(text, Not(HasSubstr("LPFFc set")));
    EXPECT_THAT(text, Not(HasSubstr("LPFFc init")));
    // Both ways must end in the same stored state; the log line is the difference looked for here.
    EXPECT_EQ(acdtest::stored(*bySet), acdtest::stored(*byInit));
    EXPECT_EQ(readFloat(*byInit, "lpffc"), 10000.0f);
}

TEST_F(SynthVoices, AVoiceNotifiesEveryParameterOnce)
{
    for (const char* id : {"ACD_GuitarSynth", "ACD_GuitarSynthLite", "ACD_QuenNitSynth"}) {
        SCOPED_TRACE(id);
        auto synth = create(id);
        std::vector<std::string> expected;
        // Held in a local because at() returns a reference into the document. Looping over
        // acdtest::definition(id).at(...) directly would leave that reference dangling before
        // C++23.
        const json definition = acdtest::definition(id);
        for (const json& parameter : definition.at("parameters")) {
            const std::string controlId = parameter.at("controlId").get<std::string>();
            static const std::set<std::string> kUntouched = {"bypass", "bypassType", "clipState", "muteInput",
                                                             "muteOutput"};
            if (kUntouched.count(controlId) == 0) {
                expected.push_back(controlId); // "tapTime" through the rates
            }
        }
        acdtest::NotificationRecorder recorder(*synth);
        typed<int>(*synth, "preset").set(1);
        const std::vector<std::string> seen = recorder.take();
        // Has to stop the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), "preset");
        // The matcher needs each id exactly once. The rates, divisions and tap time are linked, so
        // a voice written through their ordinary setters would report some of them several times.
        // Apart from "preset" coming first, the order is left open.
        EXPECT_THAT(seen, UnorderedElementsAreArray(expected));
    }
}

} // namespace
