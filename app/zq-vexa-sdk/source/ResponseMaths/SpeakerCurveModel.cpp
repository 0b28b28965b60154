#include "ResponseMaths/SpeakerCurveModel.h"

#include <cmath>
#include <utility>

namespace zorv {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 20000.0;

// Monotone cubic through (x, y) points (Fritsch and Carlson): between two points it moves only from one
// value to the other, so it never overshoots.
class MonotoneCubic
{
public:
    MonotoneCubic(std::vector<double> xs, std::vector<double> ys)
        : mXs(std::move(xs)), mYs(std::move(ys)), mSlopes(mXs.size(), 0.0)
    {
        const std::size_t n = mXs.size();
        if (n < 2) {
            return;
        }
        std::vector<double> widths(n - 1);
        std::vector<double> secants(n - 1);
        for (std::size_t k = 0; k + 1 < n; ++k) {
            widths[k] = mXs[k + 1] - mXs[k];
            secants[k] = (mYs[k + 1] - mYs[k]) / widths[k];
        }
        for (std::size_t k = 1; k + 1 < n; ++k) {
            if (secants[k - 1] * secants[k] <= 0.0) {
                continue; // a local extremum of the points: flat there
            }
            const double w1 = 2.0 * widths[k] + widths[k - 1];
            const double w2 = widths[k] + 2.0 * widths[k - 1];
            mSlopes[k] = (w1 + w2) / (w1 / secants[k - 1] + w2 / secants[k]);
        }
        if (n == 2) {
            mSlopes[0] = mSlopes[1] = secants[0];
            return;
        }
        mSlopes[0] = endSlope(widths[0], widths[1], secants[0], secants[1]);
        mSlopes[n - 1] = endSlope(widths[n - 2], widths[n - 3], secants[n - 2], secants[n - 3]);
    }

    // Walks forward only: x must not decrease from one call to the next. Outside the points the end value
    // holds.
    double next(double x)
    {
        if (mXs.empty()) {
            return 0.0;
        }
        if (x <= mXs.front()) {
            return mYs.front();
        }
        if (x >= mXs.back()) {
            return mYs.back();
        }
        while (x > mXs[mSegment + 1]) {
            ++mSegment;
        }
        const std::size_t k = mSegment;
        const double h = mXs[k + 1] - mXs[k];
        const double t = (x - mXs[k]) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        return (2.0 * t3 - 3.0 * t2 + 1.0) * mYs[k] + (t3 - 2.0 * t2 + t) * h * mSlopes[k] +
               (3.0 * t2 - 2.0 * t3) * mYs[k + 1] + (t3 - t2) * h * mSlopes[k + 1];
    }

private:
    static double endSlope(double h0, double h1, double d0, double d1)
    {
        const double slope = ((2.0 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
        if (slope * d0 <= 0.0) {
            return 0.0;
        }
        if (d0 * d1 <= 0.0 && std::fabs(slope) > std::fabs(3.0 * d0)) {
            return 3.0 * d0;
        }
        return slope;
    }

    std::vector<double> mXs;
    std::vector<double> mYs;
    std::vector<double> mSlopes;
    std::size_t mSegment = 0;
};

// The shape's formula with everything that does not depend on the frequency worked out once: a table
// evaluates it some 1.2 million times at start-up.
//
//   Z     = 1 + (peak - 1) / (1 + jQ (f/fr - fr/f)) + (jf/fi)^order   (impedance over the coil's resistance)
//   value = level + 20 log10 |Z| - 10 log10(1 + (fl/f)^4) - 10 log10(1 + (f/fh)^2)
class ShapeEvaluator
{
public:
    explicit ShapeEvaluator(const SpeakerCurveShape& shape)
        : mShape(shape), mLogInductanceHz(std::log(shape.inductanceHz)),
          mCoilCos(std::cos(shape.inductanceOrder * kPi / 2.0)),
          mCoilSin(std::sin(shape.inductanceOrder * kPi / 2.0))
    {
    }

    double at(double hz, double logHz) const
    {
        const double ratio = hz / mShape.resonanceHz;
        const double x = mShape.resonanceQ * (ratio - 1.0 / ratio);
        const double resonance = (mShape.resonancePeak - 1.0) / (1.0 + x * x); // times (1 - jx)
        const double coil = std::exp(mShape.inductanceOrder * (logHz - mLogInductanceHz));
        const double re = 1.0 + resonance + coil * mCoilCos;
        const double im = -resonance * x + coil * mCoilSin;
        const double low = mShape.lowCutHz / hz;
        const double high = hz / mShape.highCutHz;
        const double falls = (1.0 + low * low * low * low) * (1.0 + high * high);
        return mShape.levelDb + 10.0 * std::log10((re * re + im * im) / falls);
    }

private:
    SpeakerCurveShape mShape;
    double mLogInductanceHz;
    double mCoilCos;
    double mCoilSin;
};

} // namespace

double speakerCurveFrequency(std::size_t index)
{
    return kLowestHz + static_cast<double>(index) * (kHighestHz - kLowestHz) /
                           static_cast<double>(kSpeakerCurveLength - 1);
}

double speakerCurveValue(const SpeakerCurveShape& shape, double hz)
{
    return ShapeEvaluator(shape).at(hz, std::log(hz));
}

std::vector<float> makeSpeakerCurve(const SpeakerCurveShape& shape, const std::vector<CurvePin>& pins)
{
    const ShapeEvaluator evaluate(shape);
    std::vector<double> pinXs;
    std::vector<double> pinOffsets;
    for (const CurvePin& pin : pins) {
        const double hz = speakerCurveFrequency(pin.index);
        pinXs.push_back(std::log(hz));
        pinOffsets.push_back(static_cast<double>(pin.value) - evaluate.at(hz, pinXs.back()));
    }
    MonotoneCubic offset(std::move(pinXs), std::move(pinOffsets));

    std::vector<float> curve(kSpeakerCurveLength);
    for (std::size_t i = 0; i < kSpeakerCurveLength; ++i) {
        const double hz = speakerCurveFrequency(i);
        const double logHz = std::log(hz);
        curve[i] = static_cast<float>(evaluate.at(hz, logHz) + offset.next(logHz));
    }
    // Rounding to float must not move a pinned value off its reference.
    for (const CurvePin& pin : pins) {
        if (pin.index < curve.size()) {
            curve[pin.index] = pin.value;
        }
    }
    return curve;
}

} // namespace zorv
