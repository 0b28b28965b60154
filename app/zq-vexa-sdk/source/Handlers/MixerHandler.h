#pragma once

#include "Models/ModelRefs.h"
#include "Shared/MixerTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace zorv {

class ServerComm;
class MixerInterface;

// Turns mixer commands into protocol messages and the device's mixer messages into the mixer facade's
// signals. Runs on the device object's worker thread only, so its caches need no lock.
//
// The handler keeps the six output channels and the global EQ as last known. Fader, EQ, mono and link
// changes (and, for originator id 3, mute, solo and source changes) are shown at once: the handler raises
// the Changed signal with the whole cached record and remembers it as pending, so that the device's echo
// of the same state is swallowed instead of being shown a second time.
class MixerHandler
{
public:
    static constexpr const char* TAG = "MixerHandler";

    // The device's six outputs: output 1, output 2, headphones, USB 1/2, USB 3, USB 4.
    static constexpr std::size_t kChannelCount = 6;

    // A change the device never echoes (refused, or sent while disconnected) would otherwise stay pending
    // for the life of the device object; past this many the oldest is forgotten, and its late echo, if any,
    // is simply shown again.
    static constexpr std::size_t kMaxPendingStates = 256;

    struct MixerChannelState
    {
        MixerOutputID id = MixerOutputID::Channel1;
        bool isStereo = false;
        float faderLevel = 0.0f;
        bool muteActive = false;
        bool soloActive = false;
        bool linkToMasterLvl = false;
        bool cutActive = false;
        bool preEnabled = false;
        bool monoOutActive = false;
        bool globalEqActive = false;
        std::map<StereoOutputChannelSource, bool> sourceActive;

        // Every member; a NaN level equals nothing.
        bool operator==(const MixerChannelState& other) const;
    };

    struct GlobalEqState
    {
        std::map<ZQVGlobalEQBands, float> bandLevels;
        float overallGain = 0.0f;

        bool operator==(const GlobalEqState& other) const;
    };

    MixerHandler(ServerComm& serverComm, MixerInterface& facade, ModelRefs models);
    MixerHandler(const MixerHandler&) = delete;
    MixerHandler& operator=(const MixerHandler&) = delete;

    void clearMutes();
    void clearSolos();
    void requestAllChannelsDisplayData();
    void requestAllChannelsDisplayState();
    void requestGlobalEqDisplayInfo();
    void requestReAmpMode();
    void requestMasterVolumeLevel();
    void resetChannelClipping(MixerOutputID channel);
    void setChannelFaderLevel(MixerOutputID channel, float level);
    void setChannelGlobalEqState(MixerOutputID channel, bool active);
    void setChannelMonoMixdown(MixerOutputID channel, bool active);
    void setChannelMuteState(MixerOutputID channel, bool mute);
    void setChannelSoloState(MixerOutputID channel, bool solo);
    // Shown only once the device reports it.
    void setChannelPreEnabled(MixerOutputID channel, bool enabled);
    void setChannelSourceState(MixerOutputID channel, StereoOutputChannelSource source, bool active);
    void setGlobalEqBandLevel(ZQVGlobalEQBands band, float level);
    void setGlobalEqOverallGain(float level);
    void setReAmpMode(bool active);
    void setMasterVolume(float level);
    void setMasterLvlLinkState(MixerOutputID channel, bool linked);
    void setGlobalUserEq(UserEq slot);
    void saveGlobalUserEq(UserEq slot);
    void setUserEqName(UserEq slot, const std::string& name);

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendMixerMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleMixerMessage(const MixerMessage& message);

private:
    // Which originator ids show a channel change at once.
    enum class LocalEcho
    {
        OneOrThree,
        ThreeOnly,
    };

    // The cached record of a channel, or null (after a warning) for an id outside the six channels.
    MixerChannelState* channelRecord(MixerOutputID channel);
    bool showsAtOnce(LocalEcho rule) const;
    // Raises ChannelDisplayStateChanged for a copy of the record and remembers the copy as pending.
    void echoChannel(const MixerChannelState& record);
    void echoGlobalEq();
    bool isOwnReport(uint32_t originatorId) const;

    void handleChannelDisplayDataChanged(const ChannelDisplayDataChanged& report);
    void handleChannelDisplayStateChanged(const ChannelDisplayStateChanged& report);
    void handleGlobalEqDisplayInfoChanged(const GlobalEqDisplayInfoChanged& report);
    void handleMixerError(const MixerErrorMessage& error);
    void emitChannelState(const MixerChannelState& state);
    // The device's own word on a channel (ChannelDisplayStateReported), an echo included.
    void emitChannelReported(const MixerChannelState& state);

    ServerComm& mServerComm;
    MixerInterface& mFacade;
    ModelRefs mModels;

    std::array<MixerChannelState, kChannelCount> mChannels;
    GlobalEqState mGlobalEq;
    std::deque<MixerChannelState> mPendingChannelStates;
    std::deque<GlobalEqState> mPendingEqStates;
};

} // namespace zorv
