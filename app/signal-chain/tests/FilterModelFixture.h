#pragma once

#include "device-bridge/ConnectionManager.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/SicParameter.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/RecordingSignalChainManager.h"
#include "signal-chain/tests/TestAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

// Reference responses of the Audio EQ Cookbook sections, in double precision and written out here so the
// models' single-precision curves are checked against the formulas rather than against the library
// they call.
namespace cookbook {

constexpr double kSampleRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

enum class Kind
{
    HighPass,
    LowShelf,
    Peak,
    HighShelf,
    LowPass,
};

// `gainDb` is the boost of the peak and the shelves; the pass filters have a flat 0 dB pass band.
inline double responseDb(Kind kind, double gainDb, double centreHz, double q, double atHz)
{
    const double w0 = 2.0 * kPi * centreHz / kSampleRate;
    const double cs = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a = std::pow(10.0, gainDb / 40.0);
    const double rootA = 2.0 * std::sqrt(a) * alpha;
    double b0 = 0, b1 = 0, b2 = 0, a0 = 0, a1 = 0, a2 = 0;
    switch (kind) {
    case Kind::HighPass:
        b0 = (1 + cs) / 2, b1 = -(1 + cs), b2 = (1 + cs) / 2, a0 = 1 + alpha, a1 = -2 * cs, a2 = 1 - alpha;
        break;
    case Kind::LowPass:
        b0 = (1 - cs) / 2, b1 = 1 - cs, b2 = (1 - cs) / 2, a0 = 1 + alpha, a1 = -2 * cs, a2 = 1 - alpha;
        break;
    case Kind::Peak:
        b0 = 1 + alpha * a, b1 = -2 * cs, b2 = 1 - alpha * a, a0 = 1 + alpha / a, a1 = -2 * cs,
        a2 = 1 - alpha / a;
        break;
    case Kind::LowShelf:
        b0 = a * ((a + 1) - (a - 1) * cs + rootA), b1 = 2 * a * ((a - 1) - (a + 1) * cs),
        b2 = a * ((a + 1) - (a - 1) * cs - rootA), a0 = (a + 1) + (a - 1) * cs + rootA,
        a1 = -2 * ((a - 1) + (a + 1) * cs), a2 = (a + 1) + (a - 1) * cs - rootA;
        break;
    case Kind::HighShelf:
        b0 = a * ((a + 1) + (a - 1) * cs + rootA), b1 = -2 * a * ((a - 1) + (a + 1) * cs),
        b2 = a * ((a + 1) + (a - 1) * cs - rootA), a0 = (a + 1) - (a - 1) * cs + rootA,
        a1 = 2 * ((a - 1) - (a + 1) * cs), a2 = (a + 1) - (a - 1) * cs - rootA;
        break;
    }
    const std::complex<double> z1 = std::polar(1.0, -2.0 * kPi * atHz / kSampleRate);
    const std::complex<double> h = (b0 + b1 * z1 + b2 * z1 * z1) / (a0 + a1 * z1 + a2 * z1 * z1);
    return 20.0 * std::log10(std::abs(h));
}

// Single-precision coefficients lose accuracy for corners near the bottom of the audio band.
inline double toleranceDb(double hz)
{
    return hz < 30.0 ? 0.2 : hz < 100.0 ? 0.1 : 0.02;
}

// The one-pole curves of the 6 dB per octave slopes.
inline double onePoleDb(bool highPass, double cornerHz, double atHz)
{
    const double alpha = 1.0 - std::exp(-2.0 * kPi * cornerHz / kSampleRate);
    const std::complex<double> z1 = std::polar(1.0, -2.0 * kPi * atHz / kSampleRate);
    const std::complex<double> d = 1.0 - (1.0 - alpha) * z1;
    return 20.0 * std::log10(std::abs(highPass ? (1.0 - z1) / d : alpha / d));
}

} // namespace cookbook

// Parameter objects over a bridge without a device. The conversions then give nothing, so a knob is put
// where a test wants it through its own setPosition, as a user's turn would.
class FilterModelFixture : public ::testing::Test
{
protected:
    using Strings = std::vector<std::string>;

    FilterModelFixture() : mTranslator(mBridge, nullptr) {}

    ParameterServiceData service(const std::string& id)
    {
        return ParameterServiceData{&mIdentification, &mAssets.get(), nullptr, id, false};
    }

    // Wide enough for every frequency, gain and Q here, and without a step so positions are exact.
    std::unique_ptr<KnobParameter> knob(const std::string& id, float position)
    {
        auto parameter = std::make_unique<KnobParameter>(
            service(id), zorv::KnobControlData{{-100.0f, 30000.0f, 0.0f}, {{"0", "0"}, 0.0f, ""}, {id, id}},
            mManager, mTranslator, false);
        parameter->setPosition(position);
        return parameter;
    }

    std::unique_ptr<SwitchParameter> twoWaySwitch(const std::string& id, bool on)
    {
        return std::make_unique<SwitchParameter>(
            service(id),
            zorv::TwoPositionSwitchControlData{
                {{"Off", ""}, {"On", ""}}, {{on ? "On" : "Off", ""}, on}, {id, id}},
            false);
    }

    template <typename Parameter = MultiParameter>
    std::unique_ptr<Parameter> list(const std::string& id, const Strings& names, int index)
    {
        std::vector<zorv::DisplayNames> items;
        for (const std::string& name : names) {
            items.push_back({name, ""});
        }
        return std::make_unique<Parameter>(
            service(id), zorv::MultiControlData{items, {{names.at(std::size_t(index)), ""}, index}, {id, id}},
            mTranslator, false);
    }

    static zorv::MultiDisplayData choice(const std::string& text, int index)
    {
        return zorv::MultiDisplayData{{text, ""}, index};
    }

    ConnectionManager mBridge;
    AssetsFixture mAssets{R"({"modules": {}, "defaultKnobLayouts": {}})"};
    IdentificationData mIdentification{NodeId("ACD_FilterProbe", GuitarGroupId{1}), "ACD_FilterProbe"};
    RecordingSignalChainManager mManager;
    Translator mTranslator;
    LogCapture mLog;
};
