#pragma once

#include <vector>

// Maps a normalised control position (0..1) to a normalised value (0..1) and back. Neither direction
// clamps: positions outside 0..1 are extrapolated by the same formula.
class ITaper
{
public:
    virtual float calc(float position) = 0;
    virtual float invert(float value) = 0;
    virtual ~ITaper() = default;
};

class TaperLinear : public ITaper
{
public:
    float calc(float position) override { return position; }
    float invert(float value) override { return value; }
};

// Slow start, fast finish: reaches 1/(sqrt(B) + 1) at mid-travel.
class TaperExponential : public ITaper
{
public:
    explicit TaperExponential(float base);

    float calc(float position) override;
    float invert(float value) override;

private:
    float mBase;
    float mInvLogBase;
    float mInvBaseMinusOne;
};

// Fast start, slow finish: the inverse shape of the exponential taper of the same base.
class TaperLogarithmic : public ITaper
{
public:
    explicit TaperLogarithmic(float base);

    float calc(float position) override;
    float invert(float value) override;

private:
    float mBase;
    float mInvLogBase;
    float mInvBaseMinusOne;
};

// Symmetric about (0.5, 0.5): the inner taper squeezed into the upper right quarter, and turned by half a
// turn into the lower left quarter.
template <typename Inner>
class TaperSCurve : public ITaper
{
public:
    explicit TaperSCurve(float base) : mInner(base) {}

    float calc(float position) override
    {
        if (position >= 0.5f) {
            return (mInner.calc(2.0f * (position - 0.5f)) + 1.0f) * 0.5f;
        }
        return (1.0f - mInner.calc(1.0f - 2.0f * position)) * 0.5f;
    }

    float invert(float value) override
    {
        if (value >= 0.5f) {
            return (mInner.invert(2.0f * (value - 0.5f)) + 1.0f) * 0.5f;
        }
        return (1.0f - mInner.invert(1.0f - 2.0f * value)) * 0.5f;
    }

private:
    Inner mInner;
};

// A taper chosen by its short code: "t50" is linear; "tN" (N = 5, 10, ... 45) is exponential and reaches
// N % at mid-travel, with suffixes "r" (reversed: logarithmic, (100 - N) % at mid-travel), "s" (S-curve)
// and "i" (the other kind of taper with the same base), combined as tNs, tNr, tNrs, tNri, tNrsi, tNi and
// tNsi. An unknown code is logged and gives a linear taper.
class StandardTaper
{
public:
    explicit StandardTaper(const char* code);
    ~StandardTaper();

    StandardTaper(const StandardTaper&) = delete;
    StandardTaper& operator=(const StandardTaper&) = delete;

    float calc(float position) { return mTaper->calc(position); }
    float invert(float value) { return mTaper->invert(value); }

private:
    ITaper* mTaper = nullptr;
};

// Maps a position through equal-width linear segments between the given endpoints (endpoints {0, 1, 3}
// give two segments: 0..1 over the first half of travel, 1..3 over the second). Positions are clamped.
class TaperPiecewiseLinear
{
public:
    struct Segment
    {
        float min;
        float max;
    };

    // Appends to the segments already present. Fewer than two endpoints give the identity segment {0, 1}.
    void addSegmentEndpoints(std::vector<float> endpoints);
    float calc(float position);

private:
    std::vector<Segment> mSegments;
    bool mInitialised = false;
};
