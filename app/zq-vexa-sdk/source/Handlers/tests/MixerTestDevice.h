#pragma once

#include "Connection/tests/ScriptedDeviceTest.h"
#include "Handlers/MixerHandler.h"
#include "Interfaces/MixerInterface.h"
#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A connected device object with a scripted device on the other end of its link, and every signal of its
// mixer facade written out as text in the order raised. Shared by the tests of the mixer handler and the
// mixer facade.
namespace zorv::test::mixer {

inline std::string describeSources(const std::map<StereoOutputChannelSource, bool>& sources)
{
    std::string text = "{";
    for (const auto& [source, active] : sources) {
        text += zorv::format("%s%u:%d", text.size() > 1 ? "," : "", static_cast<unsigned>(source), active);
    }
    return text + "}";
}

inline std::string describeBands(const std::map<ZQVGlobalEQBands, float>& bands)
{
    std::string text = "{";
    for (const auto& [band, level] : bands) {
        text += zorv::format("%s%u:%g", text.size() > 1 ? "," : "", static_cast<unsigned>(band),
                             static_cast<double>(level));
    }
    return text + "}";
}

// "State(id,stereo,fader,link,mute,solo,cut,mono,eq,{source:active...},pre)", flags as 0 and 1.
inline std::string describeState(MixerOutputID id, bool isStereo, float faderLevel, bool linkToMasterLvl,
                                 bool muteActive, bool soloActive, bool cutActive, bool monoOutActive,
                                 bool globalEqActive,
                                 const std::map<StereoOutputChannelSource, bool>& sources, bool preEnabled)
{
    return zorv::format("State(%u,%d,%g,%d,%d,%d,%d,%d,%d,%s,%d)", static_cast<unsigned>(id), isStereo,
                        static_cast<double>(faderLevel), linkToMasterLvl, muteActive, soloActive, cutActive,
                        monoOutActive, globalEqActive, describeSources(sources).c_str(), preEnabled);
}

inline void recordSignals(MixerInterface& mixer, EventLog& log)
{
    mixer.ChannelDisplayDataChanged.connect(
        [&log](MixerOutputID id, unsigned int timestamp, float left, float right, bool clipL, bool clipR) {
            log.add(zorv::format("Data(%u,%u,%g,%g,%d,%d)", static_cast<unsigned>(id), timestamp,
                                 static_cast<double>(left), static_cast<double>(right), clipL, clipR));
        });
    mixer.ChannelDisplayStateChanged.connect(
        [&log](MixerOutputID id, bool isStereo, float fader, bool link, bool mute, bool solo, bool cut,
               bool mono, bool eq, const std::map<StereoOutputChannelSource, bool>& sources, bool pre) {
            log.add(describeState(id, isStereo, fader, link, mute, solo, cut, mono, eq, sources, pre));
        });
    mixer.GlobalEqDisplayInfoChanged.connect(
        [&log](const std::map<ZQVGlobalEQBands, float>& bands, float gain) {
            log.add(zorv::format("Eq(%s,%g)", describeBands(bands).c_str(), static_cast<double>(gain)));
        });
    mixer.GlobalUserEqSet.connect(
        [&log](UserEq slot) { log.add(zorv::format("GlobalUserEqSet(%u)", static_cast<unsigned>(slot))); });
    mixer.GlobalUserEqSaved.connect(
        [&log](UserEq slot) { log.add(zorv::format("GlobalUserEqSaved(%u)", static_cast<unsigned>(slot))); });
    mixer.ReAmpModeChanged.connect(
        [&log](bool active) { log.add(zorv::format("ReAmpModeChanged(%d)", active)); });
    mixer.MasterVolumeLevelChanged.connect([&log](float level) {
        log.add(zorv::format("MasterVolumeLevelChanged(%g)", static_cast<double>(level)));
    });
    mixer.UserEqNamesChanged.connect([&log](std::string a, std::string b, std::string c, std::string d) {
        log.add("UserEqNamesChanged(" + a + "," + b + "," + c + "," + d + ")");
    });
    const std::vector<std::pair<Signal<void()>*, const char*>> errors = {
        {&mixer.clearMutesFailed, "clearMutesFailed"},
        {&mixer.clearSolosFailed, "clearSolosFailed"},
        {&mixer.resetChannelClippingFailed, "resetChannelClippingFailed"},
        {&mixer.setChannelFaderLevelFailed, "setChannelFaderLevelFailed"},
        {&mixer.setChannelGlobalEqStateFailed, "setChannelGlobalEqStateFailed"},
        {&mixer.setChannelMonoMixdownFailed, "setChannelMonoMixdownFailed"},
        {&mixer.setChannelMuteStateFailed, "setChannelMuteStateFailed"},
        {&mixer.setChannelSoloStateFailed, "setChannelSoloStateFailed"},
        {&mixer.setChannelPreEnabledFailed, "setChannelPreEnabledFailed"},
        {&mixer.setChannelSourceStateFailed, "setChannelSourceStateFailed"},
        {&mixer.setGlobalEqBandLevelFailed, "setGlobalEqBandLevelFailed"},
        {&mixer.setGlobalEqOverallGainFailed, "setGlobalEqOverallGainFailed"},
        {&mixer.setReampModeFailed, "setReampModeFailed"},
        {&mixer.mixerError13, "mixerError13"},
        {&mixer.mixerError14, "mixerError14"},
        {&mixer.mixerError16, "mixerError16"},
        {&mixer.mixerError15, "mixerError15"},
    };
    for (const auto& [signal, name] : errors) {
        signal->connect([&log, name = std::string(name)] { log.add(name); });
    }
}

// What the device received of the mixer group, one line per message: the leaf with every field, zeros
// included. The connection's own traffic (data sync, heartbeats) is left out.
inline std::vector<std::string> texts(const std::vector<std::unique_ptr<QuarneMessageZQV>>& messages)
{
    using google::protobuf::FieldDescriptor;
    std::vector<std::string> lines;
    for (const auto& message : messages) {
        if (!message->has_mixermessage()) {
            continue;
        }
        const MixerMessage& group = message->mixermessage();
        const auto* oneof = group.GetDescriptor()->FindOneofByName("type");
        const FieldDescriptor* member = group.GetReflection()->GetOneofFieldDescriptor(group, oneof);
        if (member == nullptr) {
            lines.push_back("?");
            continue;
        }
        const google::protobuf::Message& leaf = group.GetReflection()->GetMessage(group, member);
        std::string line = member->name() + "(";
        for (int i = 0; i < leaf.GetDescriptor()->field_count(); ++i) {
            const FieldDescriptor* field = leaf.GetDescriptor()->field(i);
            std::string value;
            google::protobuf::TextFormat::PrintFieldValueToString(leaf, field, -1, &value);
            line += (i > 0 ? "," : "") + field->name() + "=" + value;
        }
        lines.push_back(line + ")");
    }
    return lines;
}

inline ChannelDisplayState channelState(MixerOutputID id, float faderLevel)
{
    ChannelDisplayState state;
    state.set_idenum(static_cast<uint32_t>(id));
    state.set_faderlevel(faderLevel);
    return state;
}

class MixerDevice : public ScriptedDeviceTest
{
protected:
    // What a batch of facade calls did: the messages the device received and the signals raised meanwhile.
    struct Exchange
    {
        std::vector<std::string> sent;
        std::vector<std::string> raised;
    };

    // Mixer commands need the client id, not the preset data sync, so a test starts once the device has
    // answered the connection request; the data-sync requests that follow are answered as they come.
    void SetUp() override
    {
        startDevice();
        recordSignals(device->mMixerInterface, events);
        recordLoopbacks();
        ASSERT_NO_FATAL_FAILURE(connect());
        received.clear();
    }

    MixerInterface& mixer() { return device->mMixerInterface; }

    std::vector<std::string> reportStates(const std::vector<ChannelDisplayState>& states, int originatorId)
    {
        return report(MixerMessageHelper::getChannelDisplayStateChanged(states, originatorId));
    }

    // Runs `issue` on the test thread. Commands run in queue order on the worker, so once a loopback queued
    // after them has come back, everything they sent and raised has happened.
    Exchange exchange(const std::function<void()>& issue)
    {
        const std::string marker = zorv::format("exchange-%d", ++mMarkers);
        issue();
        device->mTestInterface.loopback(marker);
        std::vector<std::unique_ptr<QuarneMessageZQV>> got;
        EXPECT_TRUE(pumpUntil(peer, got, [&] {
            return !got.empty() && got.back()->has_testmessage() &&
                   got.back()->testmessage().loopbacktest().data() == marker;
        }));
        Exchange result;
        result.sent = texts(got);
        result.raised = events.takeUntil("Loopback(" + marker + ")");
        return result;
    }

    // Only the signals raised by `issue`.
    std::vector<std::string> raisedBy(const std::function<void()>& issue) { return exchange(issue).raised; }

    ScopedInfoCategories categories{MixerHandler::TAG};

private:
    int mMarkers = 0;
};

} // namespace zorv::test::mixer
