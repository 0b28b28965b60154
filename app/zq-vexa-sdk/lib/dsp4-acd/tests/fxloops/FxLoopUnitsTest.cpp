// The effects-loop units and the loop buffers they share.

#include "dsp4-acd/FxLoops/ACD_FxLoop3.h"
#include "dsp4-acd/FxLoops/ACD_FxLoop3_4.h"
#include "dsp4-acd/FxLoops/ACD_FxLoop4.h"
#include "dsp4-acd/FxLoops/FxLoopEntries.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-math/OnePole.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/LogCapture.h"
#include "zq-vexa-shared/source/EffectsLoops/FxLoopAudioBufferStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using json = nlohmann::ordered_json;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;
using testing::HasSubstr;

// Runs the effects-loop units on plain vectors registered as the hardware send and return buffers,
// then compares sends, outputs, flags and logs with values worked out in the tests. The buffer
// storage is shared by the whole process, and a unit takes its slots from it when it is built, so
// construction order decides which unit owns a loop. A newer unit empties the slots of an older
// one, and the older one then fades to silence. The fixture therefore registers fresh buffers
// first, and each test builds its units afterwards.
constexpr int kBlock = 64;
constexpr float kSampleRate = 48000.0f;
// The send is divided by 4.2 and the return multiplied by 4.2, so a cable from send to return
// gives unity gain: 0.42 goes out as 0.1 and comes back as 0.42.
constexpr float kSendGain = 1.0f / 4.2f;

using Buffer = std::vector<float>;

// Parsing into ordered_json keeps the keys in the order the unit wrote them, which the test of the
// defaults compares as well as the values.
json stored(IDspUnit& unit)
{
    DspArchive archive;
    unit.store(archive);
    return json::parse(archive.toString());
}

void load(IDspUnit& unit, const std::string& text)
{
    DspArchive archive(text);
    unit.load(archive);
}

// The id must name an existing parameter, because the pointer is dereferenced unchecked. A
// parameter of another value type makes the reference cast throw std::bad_cast.
Parameter<bool>& flag(IDspUnit& unit, const std::string& id)
{
    return dynamic_cast<Parameter<bool>&>(*unit.getParameter(id));
}

// Hardware buffers for all four loop buffers, handed to the storage before each test.
class FxLoops : public testing::Test
{
protected:
    // gtest builds a new fixture object for each test, so addresses registered by the previous
    // test point into vectors that no longer exist. Registering all four again has to happen
    // before a unit is built.
    void SetUp() override
    {
        QuarneDebug::disableAllInfoCategories();
        for (int i = 0; i < FxLoopAudioBufferStorage::kBufferCount; ++i) {
            mHardware[i].assign(kBlock, 0.0f);
            FxLoopAudioBufferStorage::setBufferAddress(i, mHardware[i].data());
        }
    }

    // Written in place: the units keep the buffers' addresses.
    Buffer& returnOf(int loop) { return mHardware[loop == 3 ? 0 : 2]; }
    // The storage order is return 3, send 3, return 4, send 4, so loop 3 uses indices 0 and 1 and
    // loop 4 uses 2 and 3. Any number other than 3 is taken as loop 4.
    Buffer& sendOf(int loop) { return mHardware[loop == 3 ? 1 : 3]; }

    // One block of the unit's own processing, with separate input and output buffers.
    static void run(FxLoopUnit& unit, Buffer inLeft, Buffer inRight, Buffer& outLeft, Buffer& outRight)
    {
        // The fill value -9 is one that no test expects, so a sample the unit fails to write shows
        // up instead of passing as silence or as the previous block's output.
        outLeft.assign(kBlock, -9.0f);
        outRight.assign(kBlock, -9.0f);
        unit.processDspUnitStereo(inLeft.data(), inRight.data(), outLeft.data(), outRight.data());
    }

    // Sample i is start + step * i, so ramp(0.3f, -0.004f) runs from 0.3 down to about 0.048 at
    // sample 63. A changing signal reveals shifted or swapped samples that a constant would hide.
    static Buffer ramp(float start, float step)
    {
        Buffer values(kBlock);
        for (int i = 0; i < kBlock; ++i) {
            values[i] = start + step * static_cast<float>(i);
        }
        return values;
    }

    // Indexed like the storage. The vectors must not be reallocated after SetUp, since the storage
    // and the units hold raw pointers into them.
    std::array<Buffer, FxLoopAudioBufferStorage::kBufferCount> mHardware;
};

// Taking a slot moves the address into it and clears the slot handed out before. This is the
// mechanism by which a newer unit takes a loop from an older one: the older unit keeps its float**
// but finds null behind it.
TEST_F(FxLoops, TheStorageHandsOutTwoSlotsPerBufferInTurn)
{
    float other = 0.0f;
    FxLoopAudioBufferStorage::setBufferAddress(FxLoopAudioBufferStorage::FX_LOOP4_SEND, &other);
    float** first = FxLoopAudioBufferStorage::getBufferAddress(FxLoopAudioBufferStorage::FX_LOOP4_SEND);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, &other);
    float** second = FxLoopAudioBufferStorage::getBufferAddress(FxLoopAudioBufferStorage::FX_LOOP4_SEND);
    EXPECT_NE(second, first);
    EXPECT_EQ(*first, nullptr);
    EXPECT_EQ(*second, &other);
    float** third = FxLoopAudioBufferStorage::getBufferAddress(FxLoopAudioBufferStorage::FX_LOOP4_SEND);
    // With two slots per buffer the third request comes back to the first slot, so an earlier
    // owner sees a valid address again. The fade-out test below checks that such a unit stays
    // silent all the same.
    EXPECT_EQ(third, first);
    EXPECT_EQ(*second, nullptr);
    // The other buffers are untouched.
    float** loop3 = FxLoopAudioBufferStorage::getBufferAddress(FxLoopAudioBufferStorage::FX_LOOP3_RETURN);
    EXPECT_EQ(*loop3, mHardware[0].data());
}

TEST_F(FxLoops, TheStorageRefusesUnknownIndices)
{
    // Valid indices are 0 to 3. The cases are the first index past the end, one far beyond it and
    // a negative one.
    for (int index : {4, 17, -1}) {
        SCOPED_TRACE(index);
        LogCapture log;
        float buffer = 0.0f;
        FxLoopAudioBufferStorage::setBufferAddress(index, &buffer);
        EXPECT_EQ(FxLoopAudioBufferStorage::getBufferAddress(index), nullptr);
        const std::string text = log.text();
        EXPECT_THAT(text, HasSubstr("Error"));
        EXPECT_THAT(text, HasSubstr("setAddr index " + std::to_string(index) + " doesn't exist"));
        EXPECT_THAT(text, HasSubstr("getAddr index " + std::to_string(index) + " doesn't exist"));
    }
    // The refused writes must not have spilled into the last valid buffer.
    float** slot = FxLoopAudioBufferStorage::getBufferAddress(3);
    EXPECT_EQ(*slot, mHardware[3].data());
}

TEST_F(FxLoops, ANewUnitHasItsDefaultsAndStoresThem)
{
    // The factory is a function rather than a finished unit, so each unit is built in its own turn
    // of the loop and the units do not take loops from one another beforehand.
    struct Case
    {
        std::function<std::unique_ptr<IDspUnit>()> make;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<ACD_FxLoop3>("ACD_FxLoop3", kBlock, kSampleRate); },
         {"bypass", "bypassType", "clipcheckin", "clipcheckout", "trails", "jackdetect3"}},
        {[] { return std::make_unique<ACD_FxLoop4>("ACD_FxLoop4", kBlock, kSampleRate); },
         {"bypass", "bypassType", "clipcheckin", "clipcheckout", "trails", "jackdetect4"}},
        {[] { return std::make_unique<ACD_FxLoop3_4>("ACD_FxLoop3_4", kBlock, kSampleRate); },
         {"bypass", "bypassType", "clipcheckin", "clipcheckout", "trails", "jackdetect3", "jackdetect4"}},
    };
    for (const Case& c : cases) {
        auto unit = c.make();
        SCOPED_TRACE(unit->getQuarneId());
        const json doc = stored(*unit);
        std::vector<std::string> keys;
        for (const auto& item : doc.items()) {
            keys.push_back(item.key());
        }
        EXPECT_THAT(keys, ElementsAreArray(c.keys));
        EXPECT_EQ(doc.at("bypassType"), "Post");
        EXPECT_EQ(doc.at("clipcheckin"), false);
        EXPECT_EQ(doc.at("clipcheckout"), false);
        EXPECT_EQ(doc.at("trails"), false);
        // Index 5 is the first jack key in each list: jackdetect3, jackdetect4 and jackdetect3
        // again.
        EXPECT_EQ(doc.at(c.keys[5]), true);
        // The fallback value true lets the loop 3 unit through, which has no such key. For the
        // other two units the stored value is what counts.
        EXPECT_EQ(doc.value("jackdetect4", true), true);
    }
}

TEST_F(FxLoops, TheRegistryCreatesTheUnitsFromTheirEntries)
{
    AcdDspUnitDatabase& registry = *AcdDspUnitDatabase::instance();
    registry.add(&dbACD_FxLoop3);
    registry.add(&dbACD_FxLoop4);
    registry.add(&dbACD_FxLoop3_4);
    for (const char* id : {"ACD_FxLoop3", "ACD_FxLoop4", "ACD_FxLoop3_4"}) {
        // The registry returns a raw pointer that the caller owns, hence the immediate wrapping.
        std::unique_ptr<IDspUnit> unit(registry.create(id, kBlock, kSampleRate));
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_EQ(unit->getQuarneId(), id);
        EXPECT_NE(unit->getParameter("trails"), nullptr);
    }
}

// Sample 0 as an example: the inputs 0.3 and -0.1 average to 0.1, which is high-passed and divided
// by 4.2 for the send. The return sample -0.2 becomes -0.84, is high-passed and goes to both
// outputs.
TEST_F(FxLoops, AMonoLoopSendsTheMonoSumAndReturnsToBothSides)
{
    ACD_FxLoop4 unit("ACD_FxLoop4", kBlock, kSampleRate);
    const Buffer returned = ramp(-0.2f, 0.005f);
    std::copy(returned.begin(), returned.end(), returnOf(4).begin());
    std::fill(returnOf(3).begin(), returnOf(3).end(), 0.7f); // another loop's buffers stay out of it
    const Buffer left = ramp(0.3f, -0.004f);
    const Buffer right = ramp(-0.1f, 0.002f);
    Buffer outLeft, outRight;
    run(unit, left, right, outLeft, outRight);

    // Send and return each need a filter of their own, because a high-pass carries state from
    // sample to sample. Both start fresh and are fed from sample 0 in order, in step with the
    // filters of the new unit.
    Hpf send(10.0f, kSampleRate, 0.0f);
    Hpf back(10.0f, kSampleRate, 0.0f);
    for (int i = 0; i < kBlock; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(sendOf(4)[i], send.process((left[i] + right[i]) * 0.5f) * kSendGain);
        const float expected = back.process(returnOf(4)[i] * 4.2f);
        EXPECT_FLOAT_EQ(outLeft[i], expected);
        EXPECT_FLOAT_EQ(outRight[i], expected);
    }
    EXPECT_THAT(sendOf(3), Each(0.0f));
    EXPECT_FALSE(unit.getClipCheckIn());
    EXPECT_FALSE(unit.getClipCheckOut());
}

// The stereo unit applies gain but no high-pass: a constant return of 0.1 stays at 0.42 for the
// whole block, where a 10 Hz high-pass would let it sag. The right side gives -0.05 * 4.2 = -0.21.
TEST_F(FxLoops, AStereoLoopRunsLeftThroughLoop3AndRightThroughLoop4)
{
    ACD_FxLoop3_4 unit("ACD_FxLoop3_4", kBlock, kSampleRate);
    std::fill(returnOf(3).begin(), returnOf(3).end(), 0.1f);
    std::fill(returnOf(4).begin(), returnOf(4).end(), -0.05f);
    Buffer outLeft, outRight;
    run(unit, Buffer(kBlock, 0.42f), Buffer(kBlock, -0.21f), outLeft, outRight);
    EXPECT_THAT(sendOf(3), Each(FloatEq(0.42f * kSendGain)));
    EXPECT_THAT(sendOf(4), Each(FloatEq(-0.21f * kSendGain)));
    EXPECT_THAT(outLeft, Each(FloatEq(0.1f * 4.2f)));
    EXPECT_THAT(outRight, Each(FloatEq(-0.05f * 4.2f)));

    // Processed in place, as the bypass layer does.
    Buffer left(kBlock, 0.42f), right(kBlock, -0.21f);
    unit.processDspUnitStereo(left.data(), right.data(), left.data(), right.data());
    EXPECT_THAT(sendOf(3), Each(FloatEq(0.42f * kSendGain)));
    EXPECT_THAT(left, Each(FloatEq(0.1f * 4.2f)));
}

// With the jack flag off the input reaches the output bit for bit, without gain or filter, which
// is why the comparisons are exact. The value 7 in the send buffer tells an untouched buffer from
// one filled with silence.
TEST_F(FxLoops, AnEmptyJackPassesTheInputThrough)
{
    ACD_FxLoop3 mono("ACD_FxLoop3", kBlock, kSampleRate);
    flag(mono, "jackdetect3").set(false);
    std::fill(sendOf(3).begin(), sendOf(3).end(), 7.0f);
    const Buffer left = ramp(0.1f, 0.01f), right = ramp(-0.3f, 0.001f);
    Buffer outLeft, outRight;
    run(mono, left, right, outLeft, outRight);
    EXPECT_EQ(outLeft, left);
    EXPECT_EQ(outRight, right);
    EXPECT_THAT(sendOf(3), Each(7.0f)); // the mono unit leaves its send alone

    ACD_FxLoop3_4 stereo("ACD_FxLoop3_4", kBlock, kSampleRate);
    // Each side of the stereo unit follows its own jack: the left still plays the return, 0.2 *
    // 4.2 = 0.84, while the right passes its input through.
    flag(stereo, "jackdetect4").set(false);
    std::fill(sendOf(4).begin(), sendOf(4).end(), 7.0f);
    std::fill(returnOf(3).begin(), returnOf(3).end(), 0.2f);
    run(stereo, left, right, outLeft, outRight);
    EXPECT_THAT(outLeft, Each(FloatEq(0.2f * 4.2f)));
    EXPECT_EQ(outRight, right);
    EXPECT_THAT(sendOf(4), Each(0.0f)); // the stereo unit sends silence
}

// "In" refers to the signal coming back on the return, "out" to the signal going to the send. The
// flags compare the magnitude with 1.0 and stay set through quiet blocks until someone writes the
// parameter.
TEST_F(FxLoops, ClipFlagsLatchUntilTheirParameterIsWritten)
{
    ACD_FxLoop3 mono("ACD_FxLoop3", kBlock, kSampleRate);
    Buffer outLeft, outRight;
    std::fill(returnOf(3).begin(), returnOf(3).end(), 0.0f);
    // The return is judged before its gain: 0.999 * 4.2 is far above full scale, yet the flag
    // stays clear.
    returnOf(3)[10] = 0.999f;
    run(mono, Buffer(kBlock, 0.999f), Buffer(kBlock, 0.999f), outLeft, outRight);
    EXPECT_FALSE(mono.getClipCheckIn());
    EXPECT_FALSE(mono.getClipCheckOut());

    // Full scale itself counts.
    returnOf(3)[10] = -1.0f;
    run(mono, Buffer(kBlock, 1.0f), Buffer(kBlock, 1.0f), outLeft, outRight);
    EXPECT_TRUE(flag(mono, "clipcheckin").get());
    EXPECT_TRUE(flag(mono, "clipcheckout").get());
    run(mono, Buffer(kBlock, 0.0f), Buffer(kBlock, 0.0f), outLeft, outRight);
    // The block before this one still contained the -1.0 return sample. Clearing it and running
    // once more shows that the flag is held and not merely set again.
    std::fill(returnOf(3).begin(), returnOf(3).end(), 0.0f);
    run(mono, Buffer(kBlock, 0.0f), Buffer(kBlock, 0.0f), outLeft, outRight);
    EXPECT_TRUE(mono.getClipCheckIn());

    // Any value written clears the flag.
    flag(mono, "clipcheckin").set(true);
    EXPECT_FALSE(mono.getClipCheckIn());
    EXPECT_TRUE(mono.getClipCheckOut());
    flag(mono, "clipcheckout").init(true);
    EXPECT_FALSE(mono.getClipCheckOut());

    // The stereo unit watches both returns whatever its jacks.
    ACD_FxLoop3_4 stereo("ACD_FxLoop3_4", kBlock, kSampleRate);
    // Jack 4 is off and the full-scale sample sits in return 4, so the flag can come only from a
    // return that is not being played.
    flag(stereo, "jackdetect4").set(false);
    returnOf(4)[3] = 1.0f;
    run(stereo, Buffer(kBlock, 0.0f), Buffer(kBlock, 0.0f), outLeft, outRight);
    EXPECT_TRUE(stereo.getClipCheckIn());
    EXPECT_FALSE(stereo.getClipCheckOut());
    run(stereo, Buffer(kBlock, 5.0f), Buffer(kBlock, 0.0f), outLeft, outRight);
    EXPECT_TRUE(stereo.getClipCheckOut());
}

// A unit that finds its slots emptied ramps from its last output down to silence, which avoids a
// click when a new unit takes over. Losing the loop is final, even if its slots are filled again
// later.
TEST_F(FxLoops, AnOlderUnitOfTheSameLoopFadesOutForGood)
{
    ACD_FxLoop3 first("ACD_FxLoop3", kBlock, kSampleRate);
    flag(first, "jackdetect3").set(false);
    Buffer outLeft, outRight;
    // This block must run before the second unit exists, because it sets the level from which the
    // fade starts.
    run(first, Buffer(kBlock, 0.5f), Buffer(kBlock, -0.5f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(0.5f));

    ACD_FxLoop3 second("ACD_FxLoop3", kBlock, kSampleRate);
    flag(second, "jackdetect3").set(false);
    run(first, Buffer(kBlock, 0.5f), Buffer(kBlock, -0.5f), outLeft, outRight);
    // From the last output toward silence, whatever the input.
    EXPECT_GT(outLeft.front(), 0.49f);
    EXPECT_LT(outLeft.front(), 0.5f);
    EXPECT_LT(outRight.front(), -0.49f);
    for (int i = 1; i < kBlock; ++i) {
        EXPECT_LT(outLeft[i], outLeft[i - 1]);
    }
    // A hundred blocks are 6400 samples, about 0.13 s at 48 kHz, by which time the fade must be
    // below one millionth.
    for (int block = 0; block < 100; ++block) {
        run(first, Buffer(kBlock, 0.5f), Buffer(kBlock, -0.5f), outLeft, outRight);
    }
    EXPECT_LT(outLeft.back(), 1e-6f);
    EXPECT_GT(outRight.back(), -1e-6f);
    run(second, Buffer(kBlock, 0.25f), Buffer(kBlock, 0.25f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(0.25f));

    // A third unit fills the first unit's slots again and empties the second's; the first stays silent.
    ACD_FxLoop3 third("ACD_FxLoop3", kBlock, kSampleRate);
    run(first, Buffer(kBlock, 0.5f), Buffer(kBlock, 0.5f), outLeft, outRight);
    EXPECT_LT(outLeft.back(), 1e-6f);
    run(second, Buffer(kBlock, 0.25f), Buffer(kBlock, 0.25f), outLeft, outRight);
    EXPECT_LT(outLeft.front(), 0.25f);
    EXPECT_LT(outLeft.back(), outLeft.front());
    flag(third, "jackdetect3").set(false);
    run(third, Buffer(kBlock, 0.25f), Buffer(kBlock, 0.25f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(0.25f));
}

// Building the stereo unit last empties the slots of both mono units. They have not processed a
// block yet, so their fade starts at zero and the 0.2 waiting in return 3 is not heard from them.
TEST_F(FxLoops, AStereoUnitTakesLoop3FromAMonoUnit)
{
    ACD_FxLoop3 mono("ACD_FxLoop3", kBlock, kSampleRate);
    ACD_FxLoop4 other("ACD_FxLoop4", kBlock, kSampleRate);
    ACD_FxLoop3_4 stereo("ACD_FxLoop3_4", kBlock, kSampleRate);
    Buffer outLeft, outRight;
    std::fill(returnOf(3).begin(), returnOf(3).end(), 0.2f);
    run(mono, Buffer(kBlock, 0.0f), Buffer(kBlock, 0.0f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(0.0f)); // faded from silence
    run(other, Buffer(kBlock, 0.0f), Buffer(kBlock, 0.0f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(0.0f));
    run(stereo, Buffer(kBlock, 0.0f), Buffer(kBlock, 0.0f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(FloatEq(0.2f * 4.2f)));
}

// Each device connection builds and runs its graph on its own worker thread, joined before the next one
// starts; a unit of the newer connection still takes the loop from a unit of the older one.
TEST_F(FxLoops, ALoopPassesFromOneWorkerThreadToTheNext)
{
    // Joining inside the helper means the steps never overlap, so the captured variables need no
    // lock. Each step still runs on a new thread, so slots kept per thread would leave the older
    // unit in possession of the loop.
    auto runOn = [](auto work) {
        std::thread worker(work);
        worker.join();
    };
    std::unique_ptr<ACD_FxLoop3> older;
    std::unique_ptr<ACD_FxLoop3_4> newer;
    Buffer outLeft, outRight;
    std::fill(returnOf(3).begin(), returnOf(3).end(), 0.1f);
    runOn([&] {
        older = std::make_unique<ACD_FxLoop3>("ACD_FxLoop3", kBlock, kSampleRate);
        run(*older, Buffer(kBlock, 0.5f), Buffer(kBlock, 0.5f), outLeft, outRight);
    });
    EXPECT_NEAR(outLeft.front(), 0.1f * 4.2f, 0.01f); // the return, through the unit's high-pass
    runOn([&] {
        newer = std::make_unique<ACD_FxLoop3_4>("ACD_FxLoop3_4", kBlock, kSampleRate);
        run(*newer, Buffer(kBlock, 0.25f), Buffer(kBlock, 0.0f), outLeft, outRight);
    });
    EXPECT_THAT(outLeft, Each(FloatEq(0.1f * 4.2f)));
    EXPECT_THAT(sendOf(3), Each(FloatEq(0.25f * kSendGain)));
    // The older unit runs once more after losing the loop. Had it still written its send, the
    // buffer would hold a signal derived from its 0.5 input instead of the newer unit's 0.25 /
    // 4.2, about 0.06.
    runOn([&] {
        run(*older, Buffer(kBlock, 0.5f), Buffer(kBlock, 0.5f), outLeft, outRight);
        older.reset();
    });
    EXPECT_LT(outLeft.back(), outLeft.front()); // fading out, and the newer unit's send is left alone
    EXPECT_THAT(sendOf(3), Each(FloatEq(0.25f * kSendGain)));
}

TEST_F(FxLoops, WithoutHardwareBuffersAUnitIsSilent)
{
    for (int i = 0; i < FxLoopAudioBufferStorage::kBufferCount; ++i) {
        FxLoopAudioBufferStorage::setBufferAddress(i, nullptr);
    }
    // The jack flag is on by default, so the silence comes from the null addresses and not from an
    // empty jack. The input is not passed through either.
    ACD_FxLoop4 unit("ACD_FxLoop4", kBlock, kSampleRate);
    Buffer outLeft, outRight;
    run(unit, Buffer(kBlock, 0.5f), Buffer(kBlock, 0.5f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(0.0f));
    EXPECT_THAT(outRight, Each(0.0f));
    // A later buffer does not reach a unit that is already built.
    FxLoopAudioBufferStorage::setBufferAddress(FxLoopAudioBufferStorage::FX_LOOP4_RETURN,
                                               mHardware[2].data());
    FxLoopAudioBufferStorage::setBufferAddress(FxLoopAudioBufferStorage::FX_LOOP4_SEND, mHardware[3].data());
    // An input of 0.5 would put about 0.119 into the send if the unit had picked up the new
    // address, so zeros there show that it did not.
    run(unit, Buffer(kBlock, 0.5f), Buffer(kBlock, 0.5f), outLeft, outRight);
    EXPECT_THAT(outLeft, Each(0.0f));
    EXPECT_THAT(sendOf(4), Each(0.0f));
}

// The trails flag decides the bypass type: on gives "Pre", off gives "Post". On loading, the flag
// wins over the stored type, so the contradictory archive below ends as "Pre" and is stored that
// way.
TEST_F(FxLoops, TrailsChooseTheBypassTypeAlsoOverALoadedOne)
{
    ACD_FxLoop3_4 unit("ACD_FxLoop3_4", kBlock, kSampleRate);
    flag(unit, "trails").set(true);
    EXPECT_EQ(unit.getBypassType(), "Pre");
    flag(unit, "trails").set(false);
    EXPECT_EQ(unit.getBypassType(), "Post");

    {
        LogCapture log;
        // jackdetect3 is left out on purpose: a missing key is reported in the log and the
        // parameter keeps its current value, here the default true.
        load(unit, R"({"bypass":false,"bypassType":"Post","trails":true,"jackdetect4":false})");
        EXPECT_THAT(log.text(), HasSubstr("\"jackdetect3\""));
    }
    EXPECT_EQ(unit.getBypassType(), "Pre");
    EXPECT_TRUE(unit.getTrails());
    EXPECT_TRUE(unit.getJackDetect3()); // missing: kept
    EXPECT_FALSE(unit.getJackDetect4());
    const json doc = stored(unit);
    EXPECT_EQ(doc.at("bypassType"), "Pre");
    EXPECT_EQ(doc.at("trails"), true);
    EXPECT_EQ(doc.at("jackdetect4"), false);
}

TEST_F(FxLoops, AccessorsLogUnderTheUnitId)
{
    ACD_FxLoop3 mono("ACD_FxLoop3", kBlock, kSampleRate);
    ACD_FxLoop3_4 stereo("ACD_FxLoop3_4", kBlock, kSampleRate);
    // SetUp has switched the info categories off, so the capture asks for all lines in order to
    // see the accessor messages.
    LogCapture log(LogCapture::Lines::All);
    // The log shows the value written, not the resulting state: this write logs 1 although it
    // clears the flag.
    flag(mono, "clipcheckin").set(true);
    flag(mono, "clipcheckout").init(false);
    flag(mono, "trails").set(true);
    flag(mono, "jackdetect3").init(false);
    flag(stereo, "jackdetect4").set(true);
    const std::string text = log.text();
    EXPECT_THAT(text, HasSubstr("ACD_FxLoop3: Clip Check In set, 1"));
    EXPECT_THAT(text, HasSubstr("ACD_FxLoop3: Clip Check Out init, 0"));
    EXPECT_THAT(text, HasSubstr("ACD_FxLoop3: Trails set, 1"));
    EXPECT_THAT(text, HasSubstr("ACD_FxLoop3: Jack Detect 3 init, 0"));
    EXPECT_THAT(text, HasSubstr("ACD_FxLoop3_4: Jack Detect 4 set, 1"));
}

} // namespace
