/*
 * Checks the amp, cabinet and reverb layers together through a minimal unit whose innermost hooks
 * copy the audio and keep one extra string. Settings are changed through the parameter map or the
 * typed accessors and then compared as stored text, as observer calls or as captured log lines.
 * Much of it pins down when the second cabinet takes over the first one's values: on a run-time
 * switch, but not on load or init. The last test feeds audio straight into the stereo processing
 * step to measure the mono sum and the output gain.
 */
#include "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmpCabsimReverb.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kBlock = 16;
constexpr float kRate = 48000.0f;

// The innermost catalogue hooks: a "room" of its own and a model that passes its input through.
class TestAmp : public DspUnitACDAmpCabsimReverb
{
public:
    TestAmp() : DspUnitACDAmpCabsimReverb("ACD_TestAmp", kBlock, kRate) {}

    void reset() override {}
    void processAmpCabsimReverb(float* inLeft, float* inRight, float* outLeft, float* outRight) override
    {
        // With a plain copy here, any change between input and output comes from the layers above.
        std::copy(inLeft, inLeft + kBlock, outLeft);
        std::copy(inRight, inRight + kBlock, outRight);
    }
    // An archive member only: room is stored and loaded but not registered as a parameter, so it
    // doesn't count among the parameter ids.
    void loadAmpCabsimReverbParameters(DspArchive& archive) override { archive.get("room", room); }
    void storeAmpCabsimReverbParameters(DspArchive& archive) override { archive.set("room", room); }

    const std::vector<float>& mono() const { return mMonoBuffer; }

    std::string room = "hall";
};

std::string stored(DspUnit& unit)
{
    DspArchive archive;
    unit.store(archive);
    return archive.toString();
}

template <typename T>
Parameter<T>& parameter(DspUnit& unit, const std::string& id)
{
    // The cast is unchecked, so T must be the type the parameter was created with: std::string,
    // float or bool.
    return *static_cast<Parameter<T>*>(unit.getParameter(id));
}

// Compared character by character, so it fixes key order as well as values. The second cabinet's
// keys run in another order than the first's: axis before position, and low-pass before high-pass.
const char* const kDefaultText =
    R"({"bypass":false,"bypassType":"Post","outputLevel":0.25,"gatePreset":"off",)"
    R"("cabsimid":"BlsVzkIV_WickerantTypeA","mic":"z414","micposition":"cap","micdistance":"0inch",)"
    R"("micaxis":"on_axis","hpf":20.0,"lpf":20000.0,"cab2simid":"BlsVzkIV_WickerantTypeA","miccab2":"z414",)"
    R"("micaxiscab2":"on_axis","micpositioncab2":"cap","micdistancecab2":"0inch","lpfcab2":20000.0,)"
    R"("hpfcab2":20.0,"cabsim2enabled":false,"pancab1":0.5,"pancab2":0.5,"dualcabblend":0.5,"room":"hall"})";

TEST(AmpCabsim, StoresEveryLayerInOrderWithItsDefaults)
{
    TestAmp amp;
    EXPECT_EQ(stored(amp), kDefaultText);
    // The stored text has 22 keys besides room; the other six are clipState, the two mutes and the
    // three tap time parameters, which aren't stored.
    EXPECT_EQ(amp.getParameterIds().size(), 28u);
    EXPECT_EQ(amp.getParameter("outputLevel")->getType(), typeid(float));
    EXPECT_EQ(amp.getParameter("cabsim2enabled")->getType(), typeid(bool));
}

TEST(AmpCabsim, ReloadsFromItsOwnOutput)
{
    TestAmp amp;
    parameter<std::string>(amp, "cabsimid").set("Brd1960aQ30");
    parameter<float>(amp, "outputLevel").set(0.8f);
    parameter<std::string>(amp, "gatePreset").set("high");
    // Must come before the cabinet 2 edits below. Switching on copies cabinet 1 and resets the
    // blend to 0.5, which would wipe out j121, 6500 and 0.1 if they were set earlier. The copy is
    // also why cab2simid reads Brd1960aQ30 in the stored text.
    parameter<bool>(amp, "cabsim2enabled").set(true);
    parameter<std::string>(amp, "miccab2").set("j121");
    parameter<float>(amp, "lpfcab2").set(6500.0f);
    parameter<float>(amp, "dualcabblend").set(0.1f);
    parameter<std::string>(amp, "bypassType").set("Pre");
    amp.room = "plate";
    const std::string text = stored(amp);
    // The float 0.8f is written with double precision, which shows its nearest binary value,
    // 0.800000011920929.
    EXPECT_THAT(text,
                HasSubstr(R"("outputLevel":0.800000011920929,"gatePreset":"high","cabsimid":"Brd1960aQ30")"));
    EXPECT_THAT(text, HasSubstr(R"("cab2simid":"Brd1960aQ30","miccab2":"j121")"));

    TestAmp reloaded;
    DspArchive archive(text);
    reloaded.load(archive);
    // If load went through the run-time setter, miccab2 would come back as cabinet 1's z414 and
    // the blend as 0.5, and the texts would differ.
    EXPECT_EQ(stored(reloaded), text);
    EXPECT_EQ(reloaded.getMicCab2(), "j121"); // loading never copies cabinet 1 over cabinet 2
}

TEST(AmpCabsim, SecondCabinetOnCopiesTheFirstAndNotifiesItsLinkedParameters)
{
    TestAmp amp;
    parameter<std::string>(amp, "cabsimid").set("Qor412W12K30");
    parameter<std::string>(amp, "mic").set("tg421");
    parameter<std::string>(amp, "micposition").set("coneEdge");
    parameter<std::string>(amp, "micdistance").set("3inch");
    parameter<std::string>(amp, "micaxis").set("off_axis");
    parameter<float>(amp, "hpf").set(80.0f);
    parameter<float>(amp, "lpf").set(9000.0f);
    // Off-centre on purpose, so that the reset to 0.5 is a visible change.
    parameter<float>(amp, "pancab1").set(0.2f);
    parameter<float>(amp, "pancab2").set(0.9f);
    parameter<float>(amp, "dualcabblend").set(0.7f);

    // Collects the reported values by parameter id. A list for each id means that a second
    // notification would make the comparison fail, as would an id that was never told or one that
    // shouldn't have been.
    std::map<std::string, std::vector<std::string>> told;
    std::vector<Observer<std::string>*> stringObservers;
    std::vector<Observer<float>*> floatObservers;
    for (const char* id :
         {"cab2simid", "miccab2", "micpositioncab2", "micdistancecab2", "micaxiscab2", "mic"}) {
        auto* observer =
            new Observer<std::string>([&told, id](const std::string& v) { told[id].push_back(v); });
        parameter<std::string>(amp, id).adoptObserver(observer);
    }
    for (const char* id : {"hpfcab2", "lpfcab2", "pancab1", "pancab2", "dualcabblend"}) {
        auto* observer =
            new Observer<float>([&told, id](const float& v) { told[id].push_back(std::to_string(v)); });
        parameter<float>(amp, id).adoptObserver(observer);
    }
    told.clear(); // adopting reports the current value once

    LogCapture log;
    QuarneDebug::enableInfoCategory("DspUnitACDAmpCabsim");
    parameter<bool>(amp, "cabsim2enabled").set(true);
    // The flag is logged as a floating-point number, hence 1.000000.
    EXPECT_THAT(log.text(), HasSubstr("DspUnitACDAmpCabsim: Cabsim 2 enabled set, 1.000000"));

    EXPECT_TRUE(amp.getCabSim2Enabled());
    // Numbers are compared as std::to_string text, the same conversion the observers use, so 80.0f
    // is "80.000000" on both sides.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"cab2simid", {"Qor412W12K30"}},        {"miccab2", {"tg421"}},
        {"micpositioncab2", {"coneEdge"}},      {"micdistancecab2", {"3inch"}},
        {"micaxiscab2", {"off_axis"}},          {"hpfcab2", {std::to_string(80.0f)}},
        {"lpfcab2", {std::to_string(9000.0f)}}, {"pancab1", {std::to_string(0.5f)}},
        {"pancab2", {std::to_string(0.5f)}},    {"dualcabblend", {std::to_string(0.5f)}},
    };
    EXPECT_EQ(told, expected); // "mic" is not linked
}

TEST(AmpCabsim, OnlyTurningOnAtRunTimeCopies)
{
    TestAmp amp;
    // The init calls put a distinct second cabinet in place, which makes an unwanted copy easy to
    // see.
    amp.initCab2SimID("Dostrum810Y");
    amp.initPanCab2(0.9f);
    amp.initCabSim2Enabled(true);
    EXPECT_EQ(amp.getCab2SimID(), "Dostrum810Y");
    // Switching off copies nothing. Only the following switch from off to on replaces the cabinet
    // with the default of cabinet 1 and moves the pan from 0.9 to 0.5.
    amp.setCabSim2Enabled(false);
    EXPECT_EQ(amp.getCab2SimID(), "Dostrum810Y");
    EXPECT_EQ(amp.getPanCab2(), 0.9f);
    amp.setCabSim2Enabled(true);
    EXPECT_EQ(amp.getCab2SimID(), "BlsVzkIV_WickerantTypeA");
    EXPECT_EQ(amp.getPanCab2(), 0.5f);
}

TEST(AmpCabsim, MissingKeysKeepTheirValues)
{
    TestAmp amp;
    // Differs from the default on_axis, so keeping the value can be told from resetting it.
    amp.initMicAxis("off_axis");
    DspArchive archive(R"({"bypass":true,"mic":"q23"})");
    LogCapture log;
    amp.load(archive);
    EXPECT_EQ(amp.getMic(), "q23");
    EXPECT_EQ(amp.getMicAxis(), "off_axis");
    EXPECT_TRUE(amp.getBypass());
    EXPECT_THAT(log.text(), HasSubstr("Failed to get value at key \"micaxis\"."));
}

TEST(AmpCabsim, UnknownGatePresetIsLoggedAndKept)
{
    TestAmp amp;
    LogCapture log;
    // An unrecognised name is reported, yet the getter still returns it as given.
    parameter<std::string>(amp, "gatePreset").set("medium");
    EXPECT_THAT(log.text(), HasSubstr("Error: invalid gate preset value: medium"));
    EXPECT_EQ(amp.getGatePreset(), "medium");
}

TEST(Amp, MonoSumAndSmoothedOutputLevel)
{
    TestAmp amp;
    std::vector<float> inLeft(kBlock, 1.0f);
    std::vector<float> inRight(kBlock, 0.0f);
    std::vector<float> outLeft(kBlock);
    std::vector<float> outRight(kBlock);
    // Calls the processing step directly, without the mute fade-in that process() would add.
    amp.processDspUnitStereo(inLeft.data(), inRight.data(), outLeft.data(), outRight.data());
    // The mono buffer holds the average of the inputs: (1 + 0) / 2 = 0.5.
    EXPECT_THAT(amp.mono(), testing::Each(0.5f));
    // Input 1 times the default level 0.25. The first block is already at that level, with no
    // glide up from zero.
    EXPECT_THAT(outLeft, testing::Each(0.25f));

    // The level glides once per block with a 10 ms time constant.
    amp.setOutputLevel(1.0f);
    amp.processDspUnitStereo(inLeft.data(), inRight.data(), outLeft.data(), outRight.data());
    // 48000 / 16 gives 3000 blocks a second, so 10 ms are 30 blocks and one step covers 1 -
    // exp(-1/30), about 0.0328, of the distance. The level goes from 0.25 to about 0.2746.
    const float step = 1.0f - std::exp(-1.0f / (0.01f * kRate / kBlock));
    EXPECT_NEAR(outLeft[0], 0.25f + 0.75f * step, 1e-5f);
    // The input is constant, so equal first and last samples show that the gain holds still within
    // a block.
    EXPECT_EQ(outLeft[0], outLeft[kBlock - 1]);
}

} // namespace
