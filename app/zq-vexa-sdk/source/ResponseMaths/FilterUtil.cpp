/*
 * Turns filter settings into points of a response curve: a frequency becomes z^-1, a response
 * function divides its numerator by its denominator there, and computeMagnitudeInDB takes the
 * result to decibels. The three response functions share computeZDomain and test the denominator
 * with vanishes before they divide.
 */
#include "ResponseMaths/FilterUtil.h"

#include "ResponseMaths/ResponseSampleRate.h"

#include <cmath>

namespace zorv {

namespace {

constexpr float kTwoPi = 6.2831855f;
const std::complex<float> kPoleOnUnitCircle{-12.0f, 0.0f};

bool vanishes(std::complex<float> const& d)
{
    // Only a denominator of exactly zero gets the marker; a merely tiny one is divided as usual.
    return std::abs(d) == 0.0f;
}

} // namespace

float FilterUtil::computeBilinearAlpha(float cutoffHz)
{
    return 1.0f - std::exp(-kTwoPi * cutoffHz / kResponseSampleRate);
}

std::complex<float> FilterUtil::computeZDomain(float hz)
{
    const float w = kTwoPi * hz / kResponseSampleRate;
    // Without this branch -sin(0) would give an imaginary part of -0 instead of +0.
    if (w == 0.0f) {
        return {1.0f, 0.0f};
    }
    return {std::cos(w), -std::sin(w)};
}

float FilterUtil::computeMagnitudeInDB(std::complex<float> const& h)
{
    return 20.0f * std::log10(std::hypot(h.real(), h.imag()));
}

std::complex<float> FilterUtil::computeLPFResponse(float hz, float alpha)
{
    const std::complex<float> z1 = computeZDomain(hz);
    const std::complex<float> d = 1.0f - (1.0f - alpha) * z1;
    if (vanishes(d)) {
        return kPoleOnUnitCircle;
    }
    return alpha / d;
}

std::complex<float> FilterUtil::computeHPFResponse(float hz, float alpha)
{
    const std::complex<float> z1 = computeZDomain(hz);
    const std::complex<float> d = 1.0f - (1.0f - alpha) * z1;
    if (vanishes(d)) {
        return kPoleOnUnitCircle;
    }
    return (1.0f - z1) / d;
}

std::complex<float> FilterUtil::computeBiQuadResponse(BiQuad& filter, float hz)
{
    BiQuad::Coefs c{};
    filter.getCoefs(c);
    // The array runs a1, a2, b2, b1, b0, with a0 taken as 1.
    const float a1 = c[0];
    const float a2 = c[1];
    const float b2 = c[2];
    const float b1 = c[3];
    const float b0 = c[4];

    const std::complex<float> z1 = computeZDomain(hz);
    const std::complex<float> z2 = z1 * z1;
    const std::complex<float> d = 1.0f + a1 * z1 + a2 * z2;
    if (vanishes(d)) {
        return kPoleOnUnitCircle;
    }
    return (b0 + b1 * z1 + b2 * z2) / d;
}

} // namespace zorv
