#pragma once

#include "dsp4-math/Taper.h"

#include <vector>

namespace zorv {

// The EQ's Q control runs from 0.1 to 10. A fourth-order band cascades two sections, which sharpen each
// other, so each section takes a Q from the narrower range 0.1 to 3.1, through a curve that keeps low Qs
// nearly as set and compresses high ones.
class BiQuadQTaper
{
public:
    BiQuadQTaper();

    float calculateFourthOrderQ(float q) const;

private:
    std::vector<float> mEndpoints;
    // calc changes nothing but is not declared const.
    mutable TaperPiecewiseLinear mTaper;
};

} // namespace zorv
