#pragma once

#include "Connection/tests/ScriptedDeviceTest.h"
#include "Interfaces/LooperInterface.h"
#include "Interfaces/MidiInterface.h"
#include "Interfaces/TunerInterface.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A connected, synced device object with a scripted device on the other end of its link, and every signal
// of its tuner, looper and MIDI facades written out as text in the order raised. Shared by the tests of
// those handlers and facades.
namespace zorv::test::tlm {

inline std::string describe(const LooperInterface::LooperData& d)
{
    return zorv::format("{%.7g,%g,%g,%u,%u,%u,%u}", static_cast<double>(d.volume),
                        static_cast<double>(d.highPassFc), static_cast<double>(d.lowPassFc),
                        static_cast<unsigned>(d.position), static_cast<unsigned>(d.state),
                        static_cast<unsigned>(d.speed), static_cast<unsigned>(d.direction));
}

inline const char* flag(bool value)
{
    return value ? "true" : "false";
}

inline void recordSignals(TunerInterface& tuner, EventLog& log)
{
    tuner.TunerIsActiveChanged.connect(
        [&log](bool active) { log.add(zorv::format("TunerIsActiveChanged(%s)", flag(active))); });
    tuner.TunerNoteStatusUpdated.connect([&log](int note, float cents) {
        log.add(zorv::format("TunerNoteStatusUpdated(%d,%g)", note, static_cast<double>(cents)));
    });
    tuner.TunerInputsChanged.connect([&log](bool line, bool mic) {
        log.add(zorv::format("TunerInputsChanged(%s,%s)", flag(line), flag(mic)));
    });
    tuner.TunerIsMutedChanged.connect(
        [&log](bool muted) { log.add(zorv::format("TunerIsMutedChanged(%s)", flag(muted))); });
    tuner.TunerReferenceFrequencySet.connect(
        [&log](int hz) { log.add(zorv::format("TunerReferenceFrequencySet(%d)", hz)); });
    tuner.UpdateTunerDisplay.connect(
        [&log](bool active) { log.add(zorv::format("UpdateTunerDisplay(%s)", flag(active))); });
}

inline void recordSignals(LooperInterface& looper, EventLog& log)
{
    looper.LooperDataChanged.connect(
        [&log](LooperInterface::LooperData data) { log.add("LooperDataChanged" + describe(data)); });
    looper.LooperPositionChanged.connect([&log](ZQVLooperPosition position) {
        log.add(zorv::format("LooperPositionChanged(%u)", static_cast<unsigned>(position)));
    });
    Signal<void()>* errors[] = {&looper.looperError1,  &looper.looperError2,  &looper.looperError3,
                                &looper.looperError4,  &looper.looperError5,  &looper.looperError6,
                                &looper.looperError7,  &looper.looperError8,  &looper.looperError9,
                                &looper.looperError10, &looper.looperError11, &looper.looperError12};
    for (int i = 0; i < 12; ++i) {
        errors[i]->connect([&log, i] { log.add(zorv::format("looperError%d", i + 1)); });
    }
}

inline void recordSignals(MidiInterface& midi, EventLog& log)
{
    midi.MidiMessageResponseReceived.connect([&log] { log.add("MidiMessageResponseReceived"); });
    const std::vector<std::pair<Signal<void(bool)>*, const char*>> buttons = {
        {&midi.DawModeClickChanged, "DawModeClickChanged"},
        {&midi.DawModePreRollChanged, "DawModePreRollChanged"},
        {&midi.DawModePunchInChanged, "DawModePunchInChanged"},
        {&midi.DawModeLoopChanged, "DawModeLoopChanged"},
        {&midi.DawModeReturnToZeroChanged, "DawModeReturnToZeroChanged"},
        {&midi.DawModeStopChanged, "DawModeStopChanged"},
        {&midi.DawModePlayChanged, "DawModePlayChanged"},
        {&midi.DawModeRecordChanged, "DawModeRecordChanged"},
    };
    for (const auto& [signal, name] : buttons) {
        signal->connect([&log, name = std::string(name)](bool on) { log.add(name + "(" + flag(on) + ")"); });
    }
}

class TunerLooperMidiDevice : public ScriptedDeviceTest
{
protected:
    void SetUp() override
    {
        startDevice();
        recordSignals(device->mTunerInterface, events);
        recordSignals(device->mLooperInterface, events);
        recordSignals(device->mMidiInterface, events);
        recordLoopbacks();
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
    }

    ScopedInfoCategories categories{"TunerHandler", "LooperHandler", "MidiHandler",
                                    "DetailedMessageProcessor"};
};

} // namespace zorv::test::tlm
