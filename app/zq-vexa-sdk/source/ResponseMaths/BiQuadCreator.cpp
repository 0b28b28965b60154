/*
 * Each function allocates one filter, whose concrete type sets the shape of the response, and
 * returns it as a BiQuad that the caller owns.
 */
#include "ResponseMaths/BiQuadCreator.h"

#include "ResponseMaths/ResponseSampleRate.h"

namespace zorv {

std::unique_ptr<BiQuad> BiQuadCreator::createBqHighShelf(float gainDb, float freqHz, float q)
{
    return std::make_unique<BqHighShelfSVQ>(gainDb, freqHz, q, kResponseSampleRate);
}

std::unique_ptr<BiQuad> BiQuadCreator::createBqPeak(float gainDb, float freqHz, float q)
{
    return std::make_unique<BqPeak>(gainDb, freqHz, q, kResponseSampleRate);
}

std::unique_ptr<BiQuad> BiQuadCreator::createBqLowShelf(float gainDb, float freqHz, float q)
{
    return std::make_unique<BqLowShelfSVQ>(gainDb, freqHz, q, kResponseSampleRate);
}

std::unique_ptr<BiQuad> BiQuadCreator::createBqLpf(float freqHz, float q)
{
    // The filter constructors take a gain first; a pass filter has none to choose, so 0 dB fills
    // that place.
    return std::make_unique<BqLpf>(0.0f, freqHz, q, kResponseSampleRate);
}

std::unique_ptr<BiQuad> BiQuadCreator::createBqHpf(float freqHz, float q)
{
    return std::make_unique<BqHpf>(0.0f, freqHz, q, kResponseSampleRate);
}

} // namespace zorv
