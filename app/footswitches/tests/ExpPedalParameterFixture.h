/*
 * Builds ready-made parameter objects for tests. One fixture owns the bridge, assets,
 * identification and signal chain that its factory methods hand to the new objects, so a test can
 * make several that belong to one node and, where the class takes one, share one translator. The
 * objects are given addresses of the fixture's members, so the fixture has to outlive them. A
 * helper for captured log output cuts it down to the lines worth comparing.
 */
#pragma once

#include "device-bridge/ConnectionManager.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MeterParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/SicParameter.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/RecordingSignalChainManager.h"
#include "signal-chain/tests/TestAssets.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Parameter objects of one amp node, of every class an expression function can be asked to sweep, over a
// translator whose bridge is either the given one or one of its own without a device.
class ExpPedalParameterFixture
{
public:
    inline static const std::string kUnit = "ACD_KV30Brilliant";

    // Both arms of the conditional are lvalues, so the translator is given the caller's bridge
    // itself and no temporary. A bridge passed in is not owned here and must stay alive as long as
    // the fixture.
    explicit ExpPedalParameterFixture(ConnectionManager* bridge = nullptr)
        : translator(bridge != nullptr ? *bridge : mOwnBridge, nullptr)
    {
    }

    std::unique_ptr<KnobParameter> knob(const std::string& id = "volume")
    {
        return std::make_unique<KnobParameter>(
            service(id),
            zorv::KnobControlData{{0.0f, 10.0f, 0.5f}, {{"0.0", "0.0"}, 0.0f, ""}, {"Volume", "VOL"}},
            mSignalChain, translator, false);
    }
    std::unique_ptr<SliderParameter> slider(const std::string& id = "level")
    {
        return std::make_unique<SliderParameter>(
            service(id),
            zorv::SliderControlData{{-20.0f, 6.0f, 0.1f}, {{"0.0", "0.0"}, 0.0f, "dB"}, {"Level", "LVL"}},
            mSignalChain, translator, false);
    }
    // Takes neither the signal chain nor the translator, so the bridge chosen in the constructor
    // plays no part in this object. The start text "Off" and the start value false have to name
    // the same position.
    std::unique_ptr<SwitchParameter> twoPositionSwitch()
    {
        return std::make_unique<SwitchParameter>(
            service("bright"),
            zorv::TwoPositionSwitchControlData{items({"Off", "On"}), {{"Off", ""}, false}, {"Bright", "BRT"}},
            false);
    }
    std::unique_ptr<SwitchParameter> threePositionSwitch()
    {
        return std::make_unique<SwitchParameter>(
            service("voice"),
            zorv::ThreePositionSwitchControlData{
                items({"Low", "Mid", "High"}), {{"Low", ""}, 0}, {"Voice", "VCE"}},
            false);
    }
    // The first name becomes the start value at index 0, so the list must not be empty: front() on
    // an empty vector is undefined. For {"Slow", "Fast"} the object starts at "Slow".
    std::unique_ptr<MultiParameter> multi(const std::vector<std::string>& names)
    {
        return std::make_unique<MultiParameter>(
            service("speed"),
            zorv::MultiControlData{items(names), {{names.front(), ""}, 0}, {"Speed", "SPD"}}, translator,
            false);
    }
    // Needs at least one name for the same reason as multi(): the start value is taken from the
    // front of the list.
    std::unique_ptr<SicParameter> sic(const std::vector<std::string>& names)
    {
        return std::make_unique<SicParameter>(
            service("sicid"), zorv::MultiControlData{items(names), {{names.front(), ""}, 0}, {"Sic", "SIC"}},
            translator, false);
    }
    std::unique_ptr<CabinetParameter> cabinet()
    {
        return std::make_unique<CabinetParameter>(
            service("cabsimid"),
            zorv::CabControlData{{"Cab4x12"}, {{"4x12", "4x12"}, "Cab4x12"}, {"Cab", "CAB"}});
    }
    std::unique_ptr<MeterParameter> meter()
    {
        return std::make_unique<MeterParameter>(
            service("meter"),
            zorv::MeterControlData{{-20.0f, 3.0f, 0.1f}, {{"0", "0"}, 0.0f, "dB"}, {"Meter", "MTR"}},
            mSignalChain, translator, false);
    }
    // Starts at "On" with true, unlike the switch made by twoPositionSwitch(), which starts at
    // "Off".
    std::unique_ptr<BypassParameter> bypass()
    {
        return std::make_unique<BypassParameter>(
            service("bypass"),
            zorv::TwoPositionSwitchControlData{items({"Off", "On"}), {{"On", ""}, true}, {"Bypass", "BYP"}});
    }

private:
    static std::vector<zorv::DisplayNames> items(const std::vector<std::string>& names)
    {
        std::vector<zorv::DisplayNames> result;
        for (const std::string& name : names) {
            result.push_back({name, ""});
        }
        return result;
    }

    // The pointers lead into this fixture and nothing is allocated, so the caller has nothing to
    // free.
    ParameterServiceData service(const std::string& id)
    {
        return ParameterServiceData{&mIdentification, &mAssets.get(), nullptr, id, false};
    }

    ConnectionManager mOwnBridge;
    TestAssets mAssets;
    IdentificationData mIdentification{NodeId(kUnit, GuitarGroupId{1}), kUnit};
    RecordingSignalChainManager mSignalChain;

public:
    // Declared after mOwnBridge on purpose: members are built in declaration order, so the bridge
    // already exists when the constructor passes it on, and it is destroyed after the translator.
    Translator translator;
};

// The lines of the models' own log, without the parameter objects' notes about their artwork.
inline std::vector<LogCapture::Line> backendLines(std::vector<LogCapture::Line> lines)
{
    // std::remove_if moves the kept lines to the front in their old order and erase drops the
    // rest, so tests may still compare the sequence.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const LogCapture::Line& line) { return line.logger != "Backend"; }),
                lines.end());
    return lines;
}
