/*
 * Declares stateless builders that wrap mixer requests, commands and change announcements in
 * protobuf messages. A caller picks the function for the message it wants, passes plain values or
 * ready display records, and receives a unique_ptr, so ownership of the result moves to the
 * caller. The request functions take no arguments, the setters take the target and its new value,
 * and the functions ending in Changed report a state that others can mirror.
 */
#pragma once

#include "Shared/MixerTypes.h"

#include "ChannelDisplayData.pb.h"
#include "ChannelDisplayState.pb.h"
#include "QuarneMessageZQV.pb.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Factories of the mixer group: the output channels, the global EQ with its user EQs, the re-amp mode and
// the master level.
class MixerMessageHelper
{
public:
    // The class is only a scope for static functions, so no instance can be made.
    MixerMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getAllChannelsDisplayDataRequest();
    static std::unique_ptr<QuarneMessageZQV> getAllChannelsDisplayStateRequest();
    static std::unique_ptr<QuarneMessageZQV> getGlobalEqDisplayInfoRequest();
    static std::unique_ptr<QuarneMessageZQV> getReAmpModeRequest();
    static std::unique_ptr<QuarneMessageZQV> getMasterLevelInfoRequest();
    static std::unique_ptr<QuarneMessageZQV>
    getChannelDisplayDataChanged(const std::vector<ChannelDisplayData>& records);
    // Unlike getChannelDisplayDataChanged(), this takes an originatorId next to the records, so
    // the caller must know which party caused the change.
    static std::unique_ptr<QuarneMessageZQV>
    getChannelDisplayStateChanged(const std::vector<ChannelDisplayState>& records, int originatorId);
    // The map holds at most one level per band and iterates in band order, whatever order it was
    // filled in. The overall gain is not a band, so it is passed separately.
    static std::unique_ptr<QuarneMessageZQV>
    getGlobalEqDisplayInfoChanged(const std::map<ZQVGlobalEQBands, float>& bandLevels, float overallGain,
                                  int originatorId);
    static std::unique_ptr<QuarneMessageZQV> getReAmpModeChanged(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getMasterLevelInfoChanged(float masterLevel);
    static std::unique_ptr<QuarneMessageZQV> getClearMutes();
    static std::unique_ptr<QuarneMessageZQV> getClearSolos();
    static std::unique_ptr<QuarneMessageZQV> getSetGlobalEqBandLevel(ZQVGlobalEQBands bandEnum, float level);
    static std::unique_ptr<QuarneMessageZQV> getSetGlobalEqOverallGain(float level);
    static std::unique_ptr<QuarneMessageZQV> getSetReAmpMode(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getSetMasterLevel(float masterLevel);
    static std::unique_ptr<QuarneMessageZQV> getResetChannelClipping(MixerOutputID idEnum);
    static std::unique_ptr<QuarneMessageZQV> getSetChannelFaderLevel(MixerOutputID idEnum, float level);
    static std::unique_ptr<QuarneMessageZQV> getSetChannelMuteState(MixerOutputID idEnum, bool mute);
    static std::unique_ptr<QuarneMessageZQV> getSetChannelSoloState(MixerOutputID idEnum, bool solo);
    static std::unique_ptr<QuarneMessageZQV> getSetChannelGlobalEqState(MixerOutputID idEnum,
                                                                        bool globalEqActive);
    static std::unique_ptr<QuarneMessageZQV> getSetChannelMonoMixdown(MixerOutputID idEnum,
                                                                      bool monoOutActive);
    // The flag applies to one source of one channel, so switching two sources takes two messages.
    static std::unique_ptr<QuarneMessageZQV>
    getSetChannelSourceState(MixerOutputID idEnum, StereoOutputChannelSource sourceEnum, bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getSetChannelMasterLvlLinkState(MixerOutputID idEnum,
                                                                             bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getMixerErrorMessage(const MixerError& error);
    static std::unique_ptr<QuarneMessageZQV> getSaveUserEq(UserEq userEqEnum);
    static std::unique_ptr<QuarneMessageZQV> getUserEqSaved(UserEq userEqEnum);
    static std::unique_ptr<QuarneMessageZQV> getSetUserEq(UserEq userEqEnum);
    static std::unique_ptr<QuarneMessageZQV> getUserEqSet(UserEq userEqEnum);
    static std::unique_ptr<QuarneMessageZQV> getSetChannelPreEnabled(MixerOutputID idEnum, bool enabled);
    static std::unique_ptr<QuarneMessageZQV> getSetUserEqName(UserEq userEqEnum, const std::string& name);
    // Takes the four names together, while getSetUserEqName() changes one picked by its enum. The
    // arguments share one type, so a swapped pair compiles without a diagnostic.
    static std::unique_ptr<QuarneMessageZQV> getUserEqNamesChanged(const std::string& userEq1Name,
                                                                   const std::string& userEq2Name,
                                                                   const std::string& userEq3Name,
                                                                   const std::string& userEq4Name);
};

} // namespace zorv
