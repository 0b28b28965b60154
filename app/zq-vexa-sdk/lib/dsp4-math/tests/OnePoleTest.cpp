/*
 * Runs the one-pole filters, the parameter smoother, the linear ramp and the clip latch and
 * compares coefficients, outputs and state with closed-form values. Several expectations come from
 * exp(-2*pi*fc/fs) or exp(-n/T), where T is the time constant in samples. Objects are reused
 * within a test, so many checks depend on the state left by the calls before them.
 */
#include "dsp4-math/OnePole.h"
#include "dsp4-math/ParameterFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(LpfTest, ExactAndFastCoefficients)
{
    Lpf lpf(1000.0f, 44100.0f);
    // exp(-2*pi*1000/44100) is 0.867208, the feedback; the input coefficient is the remainder to
    // 1, which gives unity gain for a constant signal.
    EXPECT_NEAR(lpf.getInputCoeff(), 0.132792f, 2e-6f);
    EXPECT_NEAR(lpf.getFeedbackCoeff(), 0.867208f, 2e-6f);
    EXPECT_FLOAT_EQ(lpf.getInputCoeff() + lpf.getFeedbackCoeff(), 1.0f);

    // setFc takes the fast exponential. Its result differs by 3.6e-5, well over the 2e-6
    // tolerance, so the checks can tell it from setAccurateFc.
    lpf.setFc(1000.0f);
    EXPECT_NEAR(lpf.getInputCoeff(), 0.132828f, 2e-6f);
    EXPECT_FLOAT_EQ(lpf.getInputCoeff() + lpf.getFeedbackCoeff(), 1.0f);

    lpf.setAccurateFc(1000.0f);
    EXPECT_NEAR(lpf.getInputCoeff(), 0.132792f, 2e-6f);

    Lpf standard;
    EXPECT_EQ(standard.getSampleRate(), 44100.0f);
    EXPECT_EQ(standard.getInputCoeff(), 0.0f);
    EXPECT_EQ(standard.getFeedbackCoeff(), 0.0f);
    EXPECT_EQ(standard.getState(), 0.0f);
}

TEST(LpfTest, FastExponentialStaysCloseAcrossTheUsableRange)
{
    for (float fc : {1.0f, 10.0f, 49.73592f, 200.0f, 1000.0f, 5000.0f, 20000.0f}) {
        const float exact = std::exp(-6.2831855f * fc / 44100.0f);
        EXPECT_NEAR(fastExpNegTwoPiFcOverFs(fc, 44100.0f), exact, 1e-4f) << fc;
    }
    // Far below the smallest normal float the approximation flushes toward zero instead of misbehaving.
    EXPECT_GE(fastExpNegTwoPiFcOverFs(1e9f, 44100.0f), 0.0f);
    EXPECT_LT(fastExpNegTwoPiFcOverFs(1e9f, 44100.0f), 1e-37f);
    // A negative cut-off gives a growing exponent; the result saturates rather than wrapping.
    EXPECT_TRUE(std::isinf(fastExpNegTwoPiFcOverFs(-1e9f, 44100.0f)));
    EXPECT_EQ(fastExpNegTwoPiFcOverFs(0.0f, 44100.0f), 1.0f);
}

TEST(LpfTest, SetCoeffKeepsThePoleStable)
{
    struct Case
    {
        float pole;
        float feedback;
        float input;
    };
    // A pole of 1 or more would not decay, so it is held at 0.999; a negative one becomes 0. The
    // input coefficient follows as 1 minus the held value.
    for (const Case& c : {Case{1.5f, 0.999f, 0.001f}, Case{1.0f, 0.999f, 0.001f}, Case{-0.2f, 0.0f, 1.0f},
                          Case{0.25f, 0.25f, 0.75f}}) {
        Lpf lpf;
        lpf.setCoeff(c.pole);
        EXPECT_FLOAT_EQ(lpf.getFeedbackCoeff(), c.feedback) << c.pole;
        EXPECT_NEAR(lpf.getInputCoeff(), c.input, 1e-6f) << c.pole;
    }
    Lpf follower;
    follower.setCoeff(-0.2f);
    EXPECT_EQ(follower.calc(0.7f), 0.7f);
}

TEST(ParameterFilterTest, DefaultSmootherReachesOneTimeConstant)
{
    ParameterFilter smoother(44100.0f);
    // 0.0070611 is 1 - exp(-1/141.12), a time constant of 3.2 ms at 44100 Hz, so the 141 calls
    // below bring the output to about 1 - 1/e = 0.632.
    EXPECT_NEAR(smoother.mFilter.getLpf().getInputCoeff(), 0.0070611f, 1e-6f);
    smoother.set(1.0f);
    EXPECT_EQ(smoother.get(), 0.0f) << "the target alone does not move the output";
    EXPECT_EQ(smoother.getTarget(), 1.0f);
    for (int i = 0; i < 141; ++i) {
        smoother.calc();
    }
    EXPECT_NEAR(smoother.get(), 1.0f - std::exp(-1.0f), 0.005f);
    float previous = smoother.get();
    for (int i = 0; i < 1000; ++i) {
        const float next = smoother.calc();
        ASSERT_GE(next, previous);
        ASSERT_LE(next, 1.0f);
        previous = next;
    }
}

TEST(ParameterFilterTest, ImmediateStateAndTimeConstant)
{
    ParameterFilter smoother(44100.0f);
    smoother.setImmediate(0.5f);
    EXPECT_EQ(smoother.get(), 0.5f);
    EXPECT_EQ(smoother.getTarget(), 0.5f);
    EXPECT_EQ(smoother.calc(), 0.5f);

    ParameterFilter decaying(0.01f, 1000.0f);
    // setState moves the output but not the target, so the value decays towards 0. A time constant
    // of 0.01 s at 1000 Hz is 10 samples, and after 1 + 10 calls about 0.8 * exp(-1.1) = 0.266 is
    // left.
    decaying.setState(0.8f);
    EXPECT_EQ(decaying.get(), 0.8f);
    EXPECT_EQ(decaying.getTarget(), 0.0f);
    const float first = decaying.calc();
    EXPECT_LT(first, 0.8f);
    EXPECT_GT(first, 0.0f);
    for (int i = 0; i < 10; ++i) {
        decaying.calc();
    }
    EXPECT_NEAR(decaying.get(), 0.8f * std::exp(-11.0f / 10.0f), 0.01f);

    ParameterFilter held(0.25f, 0.01f, 1000.0f);
    EXPECT_EQ(held.get(), 0.25f);
    EXPECT_EQ(held.getTarget(), 0.25f);
    EXPECT_EQ(held.calc(), 0.25f);

    // setTimeConstant uses the fast exponential.
    ParameterFilter retuned(44100.0f);
    // A time constant of 1/(2*pi*1000) s is a cut-off of 1000 Hz, hence the same fast coefficient
    // as in the Lpf test.
    retuned.setTimeConstant(1.0f / (6.2831855f * 1000.0f));
    EXPECT_NEAR(retuned.mFilter.getLpf().getInputCoeff(), 0.132828f, 2e-6f);
}

TEST(HpfTest, BlocksAConstantInput)
{
    Hpf hpf(10.0f, 44100.0f, 0.0f);
    EXPECT_NEAR(hpf.getCoeff(), 0.0014237f, 1e-7f);
    float previous = hpf.process(0.5f);
    EXPECT_NEAR(previous, 0.5f, 0.001f);
    // One second is about 63 time constants of a 10 Hz filter, so the constant has long decayed by
    // the end; the first output loses only about 0.5 * 0.0014.
    for (int i = 0; i < 44100; ++i) {
        const float out = hpf.process(0.5f);
        ASSERT_LE(out, previous);
        previous = out;
    }
    EXPECT_LT(previous, 0.001f);

    hpf.setFastFc(10.0f);
    EXPECT_NEAR(hpf.getCoeff(), 0.0014237f, 2e-5f);
    hpf.setFc(10.0f);
    EXPECT_NEAR(hpf.getCoeff(), 0.0014237f, 1e-7f);
    hpf.setState(0.3f);
    EXPECT_EQ(hpf.getState(), 0.3f);
    hpf.clearState();
    EXPECT_EQ(hpf.getState(), 0.0f);
}

TEST(RamperTest, CoversTheRangeInTheGivenTimes)
{
    Ramper ramp(0.02f, 0.02f, 44100.0f, 0.0f, 1.0f, 0.0f);
    // 0.02 s is 882 samples, so each step is 1/882. This call and the 880 in the loop leave the
    // ramp one step short of the top.
    EXPECT_NEAR(ramp.calc(true), 1.0f / 882.0f, 1e-7f);
    for (int i = 1; i < 881; ++i) {
        ASSERT_LT(ramp.calc(true), 1.0f) << i;
    }
    EXPECT_NEAR(ramp.calc(true), 1.0f, 1e-5f) << "step 882";
    // Adding 882 rounded steps may land slightly off 1; the next call is clamped to the bound, so
    // it can be compared exactly.
    EXPECT_EQ(ramp.calc(true), 1.0f);
    EXPECT_EQ(ramp.calc(true), 1.0f);

    ramp.setReleaseTc(0.01f); // twice as fast down
    for (int i = 0; i < 440; ++i) {
        ASSERT_GT(ramp.calc(false), 0.0f) << i;
    }
    EXPECT_NEAR(ramp.calc(false), 0.0f, 1e-5f);
    EXPECT_EQ(ramp.calc(false), 0.0f);

    ramp.setState(2.0f);
    EXPECT_EQ(ramp.getState(), 1.0f);
    ramp.setState(-2.0f);
    EXPECT_EQ(ramp.getState(), 0.0f);

    ramp.setAttackTc(1.0f / 44100.0f);
    EXPECT_EQ(ramp.calc(true), 1.0f);

    Ramper unclamped(0.02f, 0.02f, 44100.0f, 0.0f, 1.0f, 5.0f);
    EXPECT_EQ(unclamped.getState(), 5.0f) << "the initial value is taken as given";
    EXPECT_EQ(unclamped.calc(false), 1.0f);

    // With the bounds swapped, both directions end at the first bound, 1.
    Ramper inverted(0.02f, 0.02f, 44100.0f, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(inverted.calc(true), 1.0f);
    EXPECT_EQ(inverted.calc(false), 1.0f);
}

TEST(ClipCheckerTest, LatchesUntilRead)
{
    ClipChecker checker;
    EXPECT_FALSE(checker.getClipStateNoClear());

    // A magnitude of exactly 1 does not count as clipping.
    const std::vector<float> clean = {1.0f, -1.0f, 0.999f};
    checker.process(clean.data(), static_cast<int>(clean.size()));
    checker.process(clean.data(), clean.data() + 1, static_cast<int>(clean.size()) - 1);
    checker.process(clean.data());
    checker.process(clean.data(), clean.data() + 1);
    EXPECT_FALSE(checker.getClipState());

    const std::vector<float> hot = {0.5f, 1.5f, 0.2f};
    checker.process(hot.data(), 3);
    // Reading without clearing must come first: getClipState resets the latch, so its second call
    // returns false.
    EXPECT_TRUE(checker.getClipStateNoClear());
    EXPECT_TRUE(checker.getClipState());
    EXPECT_FALSE(checker.getClipState());

    const std::vector<float> lateClip = {0.0f, 0.0f, -1.01f};
    checker.process(clean.data(), lateClip.data(), 3);
    EXPECT_TRUE(checker.getClipState());

    // Only the first sample counts in the single-sample forms.
    checker.process(hot.data());
    EXPECT_FALSE(checker.getClipState());
    checker.process(clean.data(), hot.data() + 1);
    EXPECT_TRUE(checker.getClipState());
    // A count of 0 examines nothing, although the buffer holds 1.5.
    checker.process(hot.data(), 0);
    EXPECT_FALSE(checker.getClipState());
}

} // namespace
