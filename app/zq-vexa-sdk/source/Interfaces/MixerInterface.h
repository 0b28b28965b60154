#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/MixerTypes.h"
#include "Shared/Signal.h"

#include <map>
#include <string>

namespace zorv {

class MixerHandler;

// The device's output mixer: six output channels, the ten-band global EQ with its overall gain, four user
// EQ slots, the re-amp mode and the master volume. Every command is queued for the device worker; the
// device's reports arrive through the signals, emitted on the worker thread.
//
// Some channel and EQ setters are shown at once: the handler raises the matching Changed signal right after
// sending and swallows the device's echo of the same change, so a subscriber sees one signal per change.
class MixerInterface : public CommandFacade<MixerHandler>
{
public:
    using SourceStates = std::map<StereoOutputChannelSource, bool>;
    using BandLevels = std::map<ZQVGlobalEQBands, float>;

    MixerInterface(MixerHandler& handler, CommandQueue& commandQueue);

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

    // The channel meters, once per channel of a report.
    Signal<void(MixerOutputID id, unsigned int numBlockTimestamp, float sumSquaresL, float sumSquaresR,
                bool clipStatusL, bool clipStatusR)>
        ChannelDisplayDataChanged;
    // The map is valid during the slot call only; a slot that hands it to another thread copies it.
    Signal<void(MixerOutputID id, bool isStereo, float faderLevel, bool linkToMasterLvl, bool muteActive,
                bool soloActive, bool cutActive, bool monoOutActive, bool globalEqActive,
                const SourceStates& sourceActive, bool preEnabled)>
        ChannelDisplayStateChanged;
    // Every report of a channel's state by the device: also the one ChannelDisplayStateChanged leaves out as
    // the device's echo of a change it already showed. The change shown at once is only what was asked; this
    // is what the device holds. The map is valid during the slot call only.
    Signal<void(MixerOutputID id, bool isStereo, float faderLevel, bool linkToMasterLvl, bool muteActive,
                bool soloActive, bool cutActive, bool monoOutActive, bool globalEqActive,
                const SourceStates& sourceActive, bool preEnabled)>
        ChannelDisplayStateReported;
    // A device report always carries all ten bands; a change shown at once carries the bands known so far.
    // The map is valid during the slot call only.
    Signal<void(const BandLevels& bandLevels, float overallGain)> GlobalEqDisplayInfoChanged;
    // Every report of the device's EQ, all ten bands: also the one GlobalEqDisplayInfoChanged leaves out as
    // the device's echo of a change it already showed. The change shown at once is only what was asked; this
    // is what the device holds. The map is valid during the slot call only.
    Signal<void(const BandLevels& bandLevels, float overallGain)> GlobalEqReported;
    Signal<void(UserEq slot)> GlobalUserEqSet;
    Signal<void(UserEq slot)> GlobalUserEqSaved;
    Signal<void(bool isActive)> ReAmpModeChanged;
    Signal<void(float masterLevel)> MasterVolumeLevelChanged;
    Signal<void(std::string userEq1Name, std::string userEq2Name, std::string userEq3Name,
                std::string userEq4Name)>
        UserEqNamesChanged;

    // The device refused a mixer command. Nothing records which call failed; the last four are named by
    // the device's error code, since which commands those codes stand for is the device's business.
    Signal<void()> clearMutesFailed;
    Signal<void()> clearSolosFailed;
    Signal<void()> resetChannelClippingFailed;
    Signal<void()> setChannelFaderLevelFailed;
    Signal<void()> setChannelGlobalEqStateFailed;
    Signal<void()> setChannelMonoMixdownFailed;
    Signal<void()> setChannelMuteStateFailed;
    Signal<void()> setChannelSoloStateFailed;
    Signal<void()> setChannelPreEnabledFailed;
    Signal<void()> setChannelSourceStateFailed;
    Signal<void()> setGlobalEqBandLevelFailed;
    Signal<void()> setGlobalEqOverallGainFailed;
    Signal<void()> setReampModeFailed;
    Signal<void()> mixerError13;
    Signal<void()> mixerError14;
    Signal<void()> mixerError16;
    Signal<void()> mixerError15;
};

} // namespace zorv
