/*
 * Scales a Q to 0..1, then reads it off a piecewise-linear curve: Q 5.05 becomes 0.5, the middle
 * endpoint, 2.15.
 */
#include "ResponseMaths/BiQuadQTaper.h"

namespace zorv {

namespace {

constexpr float kLowestQ = 0.1f;
constexpr float kQRange = 9.9f; // up to Q 10

} // namespace

BiQuadQTaper::BiQuadQTaper() : mEndpoints{0.1f, 0.9f, 1.3f, 1.6f, 1.9f, 2.15f, 2.4f, 2.6f, 2.7f, 2.9f, 3.1f}
{
    mTaper.addSegmentEndpoints(mEndpoints);
}

float BiQuadQTaper::calculateFourthOrderQ(float q) const
{
    return mTaper.calc((q - kLowestQ) / kQRange);
}

} // namespace zorv
