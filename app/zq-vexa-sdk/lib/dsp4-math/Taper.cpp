/*
 * Maps a control's travel to a value through exponential, logarithmic, S-curve, linear or
 * piecewise linear curves. StandardTaper looks up a code in a table, owns the curve object created
 * for it and falls back to linear when the code is unknown. The piecewise taper instead needs its
 * endpoints added before calc can return a useful value.
 */
#include "dsp4-math/Taper.h"

#include "dsp4-utility/QuarneDebug.h"

#include <cmath>
#include <cstring>

namespace {

// Two rows per family tN: the first holds the exponential codes with B_N (the base that reaches N % at
// mid-travel) and the reversed logarithmic codes with C_N (the base that reaches (100 - N) %); the second
// holds the inverse kinds with the bases swapped.
struct TaperRow
{
    const char* expCode;
    const char* expSCurveCode;
    // For N % at mid-travel the base is ((100 - N) / N)^2, because (sqrt(B) - 1) / (B - 1) equals
    // 1 / (sqrt(B) + 1). For t10 that is 9^2 = 81, and (9 - 1) / 80 = 0.1.
    float expBase;
    const char* logCode;
    const char* logSCurveCode;
    float logBase;
};

constexpr TaperRow kTaperRows[] = {
    {"t5", "t5s", 361.0f, "t5r", "t5rs", 1048499.0f},
    {"t5ri", "t5rsi", 1048499.0f, "t5i", "t5si", 361.0f},
    {"t10", "t10s", 81.0f, "t10r", "t10rs", 1013.99f},
    {"t10ri", "t10rsi", 1013.99f, "t10i", "t10si", 81.0f},
    {"t15", "t15s", 32.111f, "t15r", "t15rs", 94.725f},
    {"t15ri", "t15rsi", 94.725f, "t15i", "t15si", 32.111f},
    {"t20", "t20s", 16.0f, "t20r", "t20rs", 26.61f},
    {"t20ri", "t20rsi", 26.61f, "t20i", "t20si", 16.0f},
    {"t25", "t25s", 9.0f, "t25r", "t25rs", 11.4445f},
    {"t25ri", "t25rsi", 11.4445f, "t25i", "t25si", 9.0f},
    {"t30", "t30s", 5.44445f, "t30r", "t30rs", 6.05615f},
    {"t30ri", "t30rsi", 6.05615f, "t30i", "t30si", 5.44445f},
    {"t35", "t35s", 3.44899f, "t35r", "t35rs", 3.5918f},
    {"t35ri", "t35rsi", 3.5918f, "t35i", "t35si", 3.44899f},
    {"t40", "t40s", 2.25f, "t40r", "t40rs", 2.27541f},
    {"t40ri", "t40rsi", 2.27541f, "t40i", "t40si", 2.25f},
    {"t45", "t45s", 1.49383f, "t45r", "t45rs", 1.49585f},
    {"t45ri", "t45rsi", 1.49585f, "t45i", "t45si", 1.49383f},
};

// Returns a new object that the caller must delete, or nullptr when no code matches. Comparison is
// exact, including case.
ITaper* taperForCode(const char* code)
{
    // A 50 % midpoint would need base 1, where both log(base) and base - 1 are zero and the curve
    // constructors would divide by them, so it is handled as a straight line.
    if (std::strcmp(code, "t50") == 0) {
        return new TaperLinear();
    }
    for (const TaperRow& row : kTaperRows) {
        if (std::strcmp(code, row.expCode) == 0) {
            return new TaperExponential(row.expBase);
        }
        if (std::strcmp(code, row.logCode) == 0) {
            return new TaperLogarithmic(row.logBase);
        }
        if (std::strcmp(code, row.expSCurveCode) == 0) {
            return new TaperSCurve<TaperExponential>(row.expBase);
        }
        if (std::strcmp(code, row.logSCurveCode) == 0) {
            return new TaperSCurve<TaperLogarithmic>(row.logBase);
        }
    }
    return nullptr;
}

} // namespace

// base must be positive and different from 1. The reciprocals are computed once so that calc and
// invert only multiply by them.
TaperExponential::TaperExponential(float base)
    : mBase(base), mInvLogBase(1.0f / std::log(base)), mInvBaseMinusOne(1.0f / (base - 1.0f))
{
}

// The subtraction and scaling pin the ends: position 0 gives 0 and position 1 gives 1. Positions
// outside that range are not clamped.
float TaperExponential::calc(float position)
{
    return (std::pow(mBase, position) - 1.0f) * mInvBaseMinusOne;
}

float TaperExponential::invert(float value)
{
    return std::log(value * (mBase - 1.0f) + 1.0f) * mInvLogBase;
}

TaperLogarithmic::TaperLogarithmic(float base)
    : mBase(base), mInvLogBase(1.0f / std::log(base)), mInvBaseMinusOne(1.0f / (base - 1.0f))
{
}

// Same formula as TaperExponential::invert, which is why the table can express an inverse curve by
// swapping the kind and keeping the base.
float TaperLogarithmic::calc(float position)
{
    return std::log(position * (mBase - 1.0f) + 1.0f) * mInvLogBase;
}

float TaperLogarithmic::invert(float value)
{
    return (std::pow(mBase, value) - 1.0f) * mInvBaseMinusOne;
}

StandardTaper::StandardTaper(const char* code)
{
    // strcmp and the %s in the error message both need a non-null pointer.
    const char* safeCode = code != nullptr ? code : "";
    mTaper = taperForCode(safeCode);
    if (mTaper == nullptr) {
        ZQ_ERROR("unrecognized taper type = %s", safeCode);
        // Keeps mTaper non-null after construction even when the code is not recognised.
        mTaper = new TaperLinear();
    }
}

StandardTaper::~StandardTaper()
{
    delete mTaper;
}

// Neighbouring segments share an endpoint, so {0, 0.2, 1} gives 0 to 0.2 and 0.2 to 1 with no
// jump. A second call appends to the existing segments rather than replacing them.
void TaperPiecewiseLinear::addSegmentEndpoints(std::vector<float> endpoints)
{
    if (endpoints.size() < 2) {
        ZQ_ERROR("need at least 2 segment endpoints to use this class");
        mSegments.push_back({0.0f, 1.0f});
    } else {
        for (size_t i = 0; i + 1 < endpoints.size(); ++i) {
            mSegments.push_back({endpoints[i], endpoints[i + 1]});
            ZQ_INFO("TaperPiecewiseLinear", "added segment: min=%f, max=%f",
                              static_cast<double>(endpoints[i]), static_cast<double>(endpoints[i + 1]));
        }
    }
    mInitialised = true;
}

float TaperPiecewiseLinear::calc(float position)
{
    if (!mInitialised) {
        ZQ_ERROR("calc called before endpoints initialized");
        return 0.0f;
    }
    // NaN is not greater than 1, so it falls through to 0 rather than indexing out of range.
    const float x = position > 1.0f ? 1.0f : (position >= 0.0f ? position : 0.0f);
    const int count = static_cast<int>(mSegments.size());
    // Segments take equal shares of the travel whatever their value range. With the two segments
    // above, position 0.75 scales to 1.5: index 1, offset 0.5, value 0.6.
    const float scaled = static_cast<float>(count) * x;
    int index = static_cast<int>(scaled);
    // Position 1 scales to exactly count, one past the last segment. Stepping back leaves an
    // offset of 1, which yields that segment's max.
    if (index > count - 1) {
        index = count - 1;
    }
    const float offset = scaled - static_cast<float>(index);
    const Segment& segment = mSegments[static_cast<size_t>(index)];
    const float value = segment.min + (segment.max - segment.min) * offset;
    ZQ_INFO(
        "TaperPiecewiseLinear", "knob=%0.1f, index=%d, offset=%0.2f, min=%0.3f, max=%0.3f, value=%0.3f",
        static_cast<double>(x), index, static_cast<double>(offset), static_cast<double>(segment.min),
        static_cast<double>(segment.max), static_cast<double>(value));
    return value;
}
