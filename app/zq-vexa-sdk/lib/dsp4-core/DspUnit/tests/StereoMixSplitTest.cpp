#include "dsp4-core/DspUnit/DU_ZQV_StereoMix.h"
#include "dsp4-core/DspUnit/DU_ZQV_StereoSplit.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr int kBlock = 4;
constexpr float kRate = 48000.0f;

float valueOf(DspUnit& unit, const std::string& id)
{
    return static_cast<Parameter<float>*>(unit.getParameter(id))->get();
}

void setValue(DspUnit& unit, const std::string& id, float value)
{
    static_cast<Parameter<float>*>(unit.getParameter(id))->set(value);
}

void initValue(DspUnit& unit, const std::string& id, float value)
{
    static_cast<Parameter<float>*>(unit.getParameter(id))->init(value);
}

struct Inputs
{
    std::vector<std::vector<float>> buffers;

    Inputs(DspUnit& unit, std::vector<float> firstSamples)
    {
        for (size_t i = 0; i < firstSamples.size(); ++i) {
            buffers.emplace_back(kBlock, firstSamples[i]);
        }
        for (size_t i = 0; i < buffers.size(); ++i) {
            unit.connectInput(static_cast<int>(i), buffers[i].data(), static_cast<int>(i) + 1);
        }
    }
};

TEST(StereoMix, DefaultsClampsAndKeyOrder)
{
    DU_ZQV_StereoMix mix("mix1", kBlock, kRate);
    EXPECT_EQ(mix.getNumInputs(), 4);
    EXPECT_EQ(mix.getNumOutputs(), 2);
    EXPECT_THAT(mix.getParameterIds(),
                ElementsAre("levelA", "levelB", "mainLevel", "panA", "panB", "toneA", "toneB"));
    for (const char* id : {"toneA", "toneB", "panA", "panB", "levelA", "levelB"}) {
        EXPECT_EQ(valueOf(mix, id), 0.5f) << id;
    }
    EXPECT_EQ(valueOf(mix, "mainLevel"), 1.0f);

    setValue(mix, "levelA", 1.7f);
    EXPECT_EQ(mix.getLevelA(), 1.0f);
    setValue(mix, "levelA", -0.2f);
    EXPECT_EQ(mix.getLevelA(), 0.0f);
    initValue(mix, "toneB", 3.0f);
    EXPECT_EQ(mix.getToneB(), 1.0f);

    DspArchive archive;
    mix.store(archive);
    EXPECT_EQ(archive.toString(),
              R"({"panA":0.5,"panB":0.5,"levelA":0.0,"levelB":0.5,"mainLevel":1.0,"toneA":0.5,"toneB":1.0})");

    mix.initialize();
    DspArchive defaults;
    mix.store(defaults);
    EXPECT_EQ(defaults.toString(),
              R"({"panA":0.5,"panB":0.5,"levelA":0.5,"levelB":0.5,"mainLevel":1.0,"toneA":0.5,"toneB":0.5})");
}

TEST(StereoMix, LoadKeepsMissingValuesAndClamps)
{
    DU_ZQV_StereoMix mix("mix2", kBlock, kRate);
    DspArchive archive(R"({"panA":0.0,"levelB":2,"mainLevel":0.25})");
    mix.load(archive);
    EXPECT_EQ(mix.getPanA(), 0.0f);
    EXPECT_EQ(mix.getLevelB(), 1.0f);
    EXPECT_EQ(mix.getMainLevel(), 0.25f);
    EXPECT_EQ(mix.getPanB(), 0.5f);
    EXPECT_EQ(mix.getLevelA(), 0.5f);
}

TEST(StereoMix, ProcessesWithBalanceAndLevels)
{
    struct Case
    {
        const char* name;
        float panA;
        float levelA;
        float levelB;
        std::vector<float> inputs; // A left, A right, B left, B right
        float outLeft;
        float outRight;
    } cases[] = {
        {"PanALeftSilencesPathARight", 0.0f, 1.0f, 1.0f, {0.0f, 1.0f, 0.0f, 0.0f}, 0.0f, 0.0f},
        {"PanALeftKeepsPathALeft", 0.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f, 0.0f}, 1.0f, 0.0f},
        {"HalfLevelA", 0.5f, 0.5f, 0.5f, {1.0f, 0.0f, 0.0f, 0.0f}, 0.5f, 0.0f},
        {"PathsAdd", 0.5f, 1.0f, 0.5f, {0.2f, 0.4f, 0.6f, 0.8f}, 0.5f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DU_ZQV_StereoMix mix("mix1", kBlock, kRate);
        initValue(mix, "panA", c.panA);
        initValue(mix, "levelA", c.levelA);
        initValue(mix, "levelB", c.levelB);
        Inputs inputs(mix, c.inputs);
        mix.process();
        for (int i = 0; i < kBlock; ++i) {
            EXPECT_FLOAT_EQ(mix.getOutputBuffer(0)[i], c.outLeft);
            EXPECT_FLOAT_EQ(mix.getOutputBuffer(1)[i], c.outRight);
        }
        // The levels are applied to the input buffers in place.
        EXPECT_FLOAT_EQ(inputs.buffers[0][0], c.inputs[0] * c.levelA);
    }
}

TEST(StereoMix, SettersGlideInitialisersJump)
{
    DU_ZQV_StereoMix mix("mix1", kBlock, kRate);
    Inputs inputs(mix, {1.0f, 0.0f, 0.0f, 0.0f});
    setValue(mix, "mainLevel", 0.0f);
    mix.process();
    const float firstBlock = mix.getOutputBuffer(0)[0];
    EXPECT_GT(firstBlock, 0.0f);
    EXPECT_LT(firstBlock, 0.5f);

    mix.initialize();
    std::fill(inputs.buffers[0].begin(), inputs.buffers[0].end(), 1.0f);
    mix.process();
    EXPECT_FLOAT_EQ(mix.getOutputBuffer(0)[0], 0.5f);
}

TEST(StereoSplit, DefaultsClampsAndKeyOrder)
{
    DU_ZQV_StereoSplit split("split1", kBlock, kRate);
    EXPECT_EQ(split.getNumInputs(), 2);
    EXPECT_EQ(split.getNumOutputs(), 4);
    EXPECT_FALSE(split.getEnableXover());
    EXPECT_EQ(split.getXoverFreq(), 1000.0f);
    EXPECT_EQ(split.getBalanceA(), 0.5f);
    EXPECT_EQ(split.getBalanceB(), 0.5f);
    EXPECT_EQ(split.getLevelA(), 1.0f);
    EXPECT_EQ(split.getLevelB(), 1.0f);

    setValue(split, "xoverFreq", 5.0f);
    EXPECT_EQ(split.getXoverFreq(), 20.0f);
    setValue(split, "xoverFreq", 20000.0f);
    EXPECT_EQ(split.getXoverFreq(), 15000.0f);
    setValue(split, "balanceB", -1.0f);
    EXPECT_EQ(split.getBalanceB(), 0.0f);

    DspArchive archive;
    split.store(archive);
    EXPECT_EQ(
        archive.toString(),
        R"({"enableXover":false,"xoverFreq":15000.0,"balanceA":0.5,"balanceB":0.0,"levelA":1.0,"levelB":1.0})");

    DU_ZQV_StereoSplit reloaded("split2", kBlock, kRate);
    reloaded.load(archive);
    DspArchive again;
    reloaded.store(again);
    EXPECT_EQ(again.toString(), archive.toString());

    split.initialize();
    DspArchive defaults;
    split.store(defaults);
    EXPECT_EQ(
        defaults.toString(),
        R"({"enableXover":false,"xoverFreq":1000.0,"balanceA":0.5,"balanceB":0.5,"levelA":1.0,"levelB":1.0})");
}

TEST(StereoSplit, ProcessesByBalance)
{
    struct Case
    {
        const char* name;
        float balanceA;
        float balanceB;
        float levelB;
        float outputs[4];
    } cases[] = {
        {"CentredPassesTheSource", 0.5f, 0.5f, 1.0f, {0.3f, 0.7f, 0.3f, 0.7f}},
        {"RightBalanceSendsRightToBothChannels", 1.0f, 0.5f, 1.0f, {0.7f, 0.7f, 0.3f, 0.7f}},
        {"LeftBalanceSendsLeftToBothChannels", 0.5f, 0.0f, 0.5f, {0.3f, 0.7f, 0.15f, 0.15f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DU_ZQV_StereoSplit split("split1", kBlock, kRate);
        initValue(split, "balanceA", c.balanceA);
        initValue(split, "balanceB", c.balanceB);
        initValue(split, "levelB", c.levelB);
        Inputs inputs(split, {0.3f, 0.7f});
        split.process();
        for (int output = 0; output < 4; ++output) {
            EXPECT_FLOAT_EQ(split.getOutputBuffer(output)[kBlock - 1], c.outputs[output]) << output;
        }
    }
}

} // namespace
