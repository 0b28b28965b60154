/*
 * Drives a small test effect through the whole process() chain and checks what the bypass,
 * crossfade, mute, clip and tap time layers do around it. The effect's output is 2 * input + tail,
 * so a single output sample tells which mix of dry signal, effect and tail got through. Tests
 * usually settle the unit first, because a new one fades in from silence, then run single blocks
 * and look at the last sample. In the checks here, init calls and loading jump to the new state,
 * while the set calls for bypass and mute ramp there.
 */
#include "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitACDConvolutionEffect.h"
#include "dsp4-core/DspUnitBypassStereo/MixTaper.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kBlock = 64;
constexpr float kRate = 48000.0f;

// An effect that doubles its input and adds a constant "tail", so that what reaches the output can be told
// apart from the dry signal.
class TestEffect : public DspUnitACDConvolutionEffect
{
public:
    TestEffect() : DspUnitACDConvolutionEffect("ACD_TestEffect", kBlock, kRate)
    {
        for (int i = 0; i < 2; ++i) {
            // The unit reads from these addresses on later process() calls. They stay valid
            // because the buffers are refilled in place and never resized.
            connectInput(i, mInputs[static_cast<size_t>(i)].data(), i + 1);
        }
    }

    void reset() override {}
    void processDspUnitStereo(float* inLeft, float* inRight, float* outLeft, float* outRight) override
    {
        for (int i = 0; i < kBlock; ++i) {
            outLeft[i] = 2.0f * inLeft[i] + tail;
            outRight[i] = 2.0f * inRight[i] + tail;
        }
    }
    void loadDspUnitStereo(DspArchive& archive) override { archive.get("tail", tail); }
    void storeDspUnitStereo(DspArchive& archive) override { archive.set("tail", tail); }

    void setTapTimeBPM(const float& bpm) override { lastTempo = bpm; }

    // Runs one block with both inputs at the given value; returns the last left output sample.
    float run(float input)
    {
        for (auto& buffer : mInputs) {
            std::fill(buffer.begin(), buffer.end(), input);
        }
        process();
        // The last sample is where a ramp has got furthest, and it belongs to the crossfade
        // position read after the block.
        return getOutputBuffer(0)[kBlock - 1];
    }

    // Lets the 1 ms mute smoothers reach unity.
    void settle()
    {
        // 40 blocks of 64 samples are 2560 samples, about 53 ms or 53 time constants. That is also
        // longer than the 20 ms bypass crossfade.
        for (int i = 0; i < 40; ++i) {
            run(0.0f);
        }
    }

    using DspUnitBypassStereo::getBypassMode;
    using DspUnitBypassStereo::getCrossfadePosition;

    float tail = 0.0f;
    float lastTempo = -1.0f;

private:
    // Two buffers of kBlock zeros: 2 can't turn implicitly into a vector, so the braces select the
    // count-and-value constructor.
    std::vector<std::vector<float>> mInputs{2, std::vector<float>(kBlock, 0.0f)};
};

template <typename T>
Parameter<T>& parameter(DspUnit& unit, const std::string& id)
{
    return *static_cast<Parameter<T>*>(unit.getParameter(id));
}

TEST(EqualPowerCrossfade, Gains)
{
    struct
    {
        float position;
        float dry;
        float wet;
    } cases[] = {{0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {0.5f, 0.70335f, 0.70335f}};
    // At the middle both gains are 0.70335, a little under the 0.70711 of an exact equal-power
    // curve. The tolerance of 1e-5 tells the two apart, so swapping in a sine or square-root curve
    // would fail.
    EqualPowerCrossfadeTaper taper;
    // Calls through the base class, to check the virtual function; the crossfade test further down
    // uses the static gains() instead.
    MixTaper& generic = taper;
    for (const auto& c : cases) {
        // Starts outside the range of gains, so an output that isn't written is noticed.
        float dry = -1.0f;
        float wet = -1.0f;
        generic.getGains(c.position, dry, wet);
        EXPECT_NEAR(dry, c.dry, 1e-5f) << c.position;
        EXPECT_NEAR(wet, c.wet, 1e-5f) << c.position;
    }
}

TEST(BypassStereo, ParametersOfTheFrameworkLayers)
{
    TestEffect unit;
    // The order is checked too, and it is alphabetical. The effect's tail is absent because it
    // exists only in the archive.
    EXPECT_THAT(unit.getParameterIds(),
                ElementsAre("bypass", "bypassType", "clipState", "muteInput", "muteOutput", "tapTime",
                            "tapTimeBPM", "tapTimeBPMSeamless"));
    EXPECT_FALSE(unit.getBypass());
    EXPECT_EQ(unit.getBypassType(), "Post");

    // The map reaches this layer's mute, which logs under its own category.
    LogCapture log;
    QuarneDebug::enableInfoCategory("DspUnitBypassStereo");
    parameter<bool>(unit, "muteInput").set(true);
    EXPECT_TRUE(unit.getMuteInput());
    EXPECT_THAT(log.text(), HasSubstr("DspUnitBypassStereo: MuteInput set, 1"));
}

// Names are matched case-sensitively: "pre" isn't "Pre", so it logs a warning and runs as Post,
// mode 1. The getter still returns the name as it was set, which lets a preset be stored again
// unchanged.
TEST(BypassStereo, BypassTypeNames)
{
    struct
    {
        const char* name;
        int mode;
        bool warns;
    } cases[] = {
        {"Pre", 0, false}, {"Post", 1, false}, {"PostNoPreKill", 2, false}, {"pre", 1, true}, {"", 1, true}};
    for (const auto& c : cases) {
        TestEffect unit;
        LogCapture log;
        parameter<std::string>(unit, "bypassType").set(c.name);
        EXPECT_EQ(unit.getBypassMode(), c.mode) << c.name;
        EXPECT_EQ(unit.getBypassType(), c.name);
        EXPECT_EQ(log.text().find("Warn: invalid type, defaulting to Post") != std::string::npos, c.warns)
            << c.name;
    }
}

// With an input of 0.25 and a tail of 0.1, an engaged effect gives 2 * 0.25 + 0.1 = 0.6 and the
// dry signal 0.25. Bypassed in "Pre" mode, the effect is fed silence but still heard, so its tail
// adds to the dry signal: 0.1 + 0.25 = 0.35. Global bypass removes that tail as well.
TEST(BypassStereo, BlockOutputByModeAndState)
{
    struct
    {
        const char* name;
        const char* type;
        bool bypass;
        bool globalBypass;
        float tail;
        float expected; // for an input of 0.25
    } cases[] = {
        {"PostEngagedIsTheEffect", "Post", false, false, 0.1f, 0.6f},
        {"PostBypassedIsDry", "Post", true, false, 0.1f, 0.25f},
        {"PostNoPreKillBypassedIsDry", "PostNoPreKill", true, false, 0.1f, 0.25f},
        {"PostNoPreKillEngagedIsTheEffect", "PostNoPreKill", false, false, 0.0f, 0.5f},
        {"PreBypassedKeepsTheTail", "Pre", true, false, 0.1f, 0.35f},
        {"PreEngagedIsTheEffect", "Pre", false, false, 0.1f, 0.6f},
        {"GlobalBypassStopsTheTail", "Pre", true, true, 0.1f, 0.25f},
        {"GlobalBypassOfAnEngagedUnitIsDry", "Post", false, true, 0.1f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEffect unit;
        unit.setBypassType(c.type);
        unit.setGlobalFxBypass(c.globalBypass);
        unit.initBypass(c.bypass);
        // Position 1 is fully wet and 0 fully dry. Either kind of bypass is enough for 0, and
        // initBypass gets there before any block has run.
        EXPECT_EQ(unit.getCrossfadePosition(), c.bypass || c.globalBypass ? 0.0f : 1.0f);
        unit.settle();
        unit.tail = c.tail;
        EXPECT_NEAR(unit.run(0.25f), c.expected, 1e-5f);
    }
}

TEST(BypassStereo, SetBypassCrossfadesOverTwentyMilliseconds)
{
    TestEffect unit;
    unit.initBypass(false);
    unit.settle();
    unit.setBypass(true);
    // The setter only starts the fade; the position moves when blocks are processed.
    EXPECT_EQ(unit.getCrossfadePosition(), 1.0f);

    // "Post" fades the effect's input and its output with the wet gain: wet * (2 * wet * in) + dry * in.
    const float during = unit.run(0.25f);
    const float position = unit.getCrossfadePosition();
    // 20 ms at 48 kHz are 960 samples, so one block of 64 takes the position from 1 to about
    // 0.933.
    EXPECT_NEAR(position, 1.0f - kBlock / 960.0f, 1e-5f);
    float dry = 0.0f;
    float wet = 0.0f;
    EqualPowerCrossfadeTaper::gains(position, dry, wet);
    EXPECT_NEAR(during, wet * 2.0f * wet * 0.25f + dry * 0.25f, 1e-5f);

    // Adds 14 blocks to the one already run, 15 * 64 = 960 samples, the exact length of the fade.
    for (int samples = kBlock; samples < 960; samples += kBlock) {
        unit.run(0.25f);
    }
    // Small float steps may leave a tiny remainder here; after one more block the position is
    // exactly 0.
    EXPECT_NEAR(unit.getCrossfadePosition(), 0.0f, 1e-5f);
    EXPECT_NEAR(unit.run(0.25f), 0.25f, 1e-5f);
    EXPECT_EQ(unit.getCrossfadePosition(), 0.0f);
}

TEST(BypassStereo, MuteGainsRampWithTheOneMillisecondSmoother)
{
    TestEffect unit;
    unit.initBypass(false);
    // A new unit fades in from silence.
    EXPECT_LT(unit.run(0.25f), 0.5f);
    unit.settle();
    EXPECT_NEAR(unit.run(0.25f), 0.5f, 1e-5f);

    unit.initMuteOutput(true);
    // Exactly zero in the very first block: initMuteOutput jumps instead of ramping.
    EXPECT_EQ(unit.run(0.25f), 0.0f);

    unit.setMuteOutput(false);
    unit.run(0.25f);
    // 1 ms is 48 samples, so one step covers 1 - exp(-1/48), about 0.0206, and the first output
    // sample is near 0.0103.
    const float firstStep = 1.0f - std::exp(-1.0f / (DspUnit::DEFAULT_BYPASS_SMOOTHING_TC * kRate));
    EXPECT_NEAR(unit.getOutputBuffer(0)[0], 0.5f * firstStep, 1e-4f);
    // Index 47 is the 48th step, one full time constant: 63.2 percent of 0.5, about 0.316.
    EXPECT_NEAR(unit.getOutputBuffer(0)[47], 0.5f * (1.0f - std::exp(-1.0f)), 2e-3f);

    unit.settle();
    unit.setMuteInput(true);
    // After 64 samples a gain falling from 1 is still exp(-64/48), about 0.26, so the output lies
    // between silence and 0.5.
    const float fading = unit.run(0.25f);
    EXPECT_LT(fading, 0.5f);
    EXPECT_GT(fading, 0.0f);
    unit.settle();
    EXPECT_NEAR(unit.run(0.25f), 0.0f, 1e-5f);
}

TEST(BypassStereo, ClipStateIsReadOnceAndCannotBeWritten)
{
    TestEffect unit;
    unit.initBypass(false);
    unit.settle();
    Parameter<bool>& clip = parameter<bool>(unit, "clipState");
    EXPECT_FALSE(clip.get());
    unit.run(0.75f); // doubled to 1.5
    // Reading clears the flag, hence true and then false for the same block. A second reader of
    // this parameter would miss a clip that the first has already fetched.
    EXPECT_TRUE(clip.get());
    EXPECT_FALSE(clip.get());
    unit.run(0.5f); // exactly 1.0 is no clip
    EXPECT_FALSE(clip.get());

    LogCapture log;
    // Neither set nor init is implemented for this parameter; each answers with its own warning.
    clip.set(true);
    clip.init(true);
    const std::string text = log.text();
    EXPECT_THAT(text, HasSubstr("Warn: setClipState not implemented"));
    EXPECT_THAT(text, HasSubstr("Warn: initClipState not implemented"));
}

TEST(BypassStereo, TapTimeHooksAndImpedance)
{
    TestEffect unit;
    EXPECT_EQ(parameter<float>(unit, "tapTime").get(), 0.0f);
    // The seamless variant falls back on the virtual setTapTimeBPM, so a unit that overrides just
    // that one still gets the tempo.
    parameter<float>(unit, "tapTimeBPMSeamless").set(100.0f);
    EXPECT_EQ(unit.lastTempo, 100.0f); // the parameter reaches the unit's own override

    // Derives from the layer below bypass, so its parameter list lacks bypass and bypassType. The
    // overrides are empty because no audio is run through it.
    class PlainStereo : public DspUnitStereo
    {
    public:
        PlainStereo() : DspUnitStereo("ACD_Plain", 4, kRate) {}
        void reset() override {}
        void processDspUnitStereo(float*, float*, float*, float*) override {}
        void loadDspUnitStereo(DspArchive&) override {}
        void storeDspUnitStereo(DspArchive&) override {}
    } plain;
    plain.setTapTimeBPMSeamless(100.0f);
    EXPECT_EQ(plain.getTapTimeBPM(), 100.0f);
    EXPECT_EQ(plain.getTapTimeBPMSeamless(), 100.0f);
    EXPECT_THAT(plain.getParameterIds(), ElementsAre("clipState", "muteInput", "muteOutput", "tapTime",
                                                     "tapTimeBPM", "tapTimeBPMSeamless"));

    EXPECT_EQ(unit.getDspUnitResistanceOhms(), 1000000.0f);
    EXPECT_EQ(unit.getDspUnitCapacitancePf(), 0.01f);
}

TEST(BypassStereo, LoadAndStore)
{
    TestEffect unit;
    DspArchive stored;
    unit.store(stored);
    // The bypass keys come before the unit's own. Mutes, clip state and tap times aren't stored.
    EXPECT_EQ(stored.toString(), R"({"bypass":false,"bypassType":"Post","tail":0.0})");

    // An unrecognised type name on purpose: it has to survive loading and storing as it is, not
    // turn into "Post".
    DspArchive preset(R"({"bypass":true,"bypassType":"pre","tail":0.5})");
    unit.load(preset);
    EXPECT_TRUE(unit.getBypass());
    EXPECT_EQ(unit.getCrossfadePosition(), 0.0f); // loading jumps, no fade
    DspArchive again;
    unit.store(again);
    EXPECT_EQ(again.toString(), R"({"bypass":true,"bypassType":"pre","tail":0.5})");

    // Missing keys keep the current values.
    LogCapture log;
    // Names only the effect's own key; the missing bypass key is logged, and the bypass state and
    // type from the previous load stay in force.
    DspArchive partial(R"({"tail":0.25})");
    unit.load(partial);
    EXPECT_TRUE(unit.getBypass());
    EXPECT_EQ(unit.getBypassType(), "pre");
    EXPECT_THAT(log.text(), HasSubstr("Key not found: \"bypass\"."));
}

} // namespace
