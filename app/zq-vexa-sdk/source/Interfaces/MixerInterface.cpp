/*
 * Forwards mixer changes and requests for mixer reports to the handler by way of the worker's
 * queue. Channel, source, band and slot travel in the command together with the new level or flag,
 * and none of them is checked here. No mixer state is kept either, so there is nothing to read
 * back from this class: a caller that needs the current values listens to the signals.
 */
#include "Interfaces/MixerInterface.h"

#include "Handlers/MixerHandler.h"

namespace zorv {

MixerInterface::MixerInterface(MixerHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void MixerInterface::clearMutes()
{
    queue(&MixerHandler::clearMutes);
}

void MixerInterface::clearSolos()
{
    queue(&MixerHandler::clearSolos);
}

void MixerInterface::requestAllChannelsDisplayData()
{
    queue(&MixerHandler::requestAllChannelsDisplayData);
}

void MixerInterface::requestAllChannelsDisplayState()
{
    queue(&MixerHandler::requestAllChannelsDisplayState);
}

void MixerInterface::requestGlobalEqDisplayInfo()
{
    queue(&MixerHandler::requestGlobalEqDisplayInfo);
}

void MixerInterface::requestReAmpMode()
{
    queue(&MixerHandler::requestReAmpMode);
}

void MixerInterface::requestMasterVolumeLevel()
{
    queue(&MixerHandler::requestMasterVolumeLevel);
}

void MixerInterface::resetChannelClipping(MixerOutputID channel)
{
    queue(&MixerHandler::resetChannelClipping, channel);
}

void MixerInterface::setChannelFaderLevel(MixerOutputID channel, float level)
{
    // The level is copied without a clamp or a change of unit, so the caller's number is what the
    // handler receives.
    queue(&MixerHandler::setChannelFaderLevel, channel, level);
}

void MixerInterface::setChannelGlobalEqState(MixerOutputID channel, bool active)
{
    queue(&MixerHandler::setChannelGlobalEqState, channel, active);
}

void MixerInterface::setChannelMonoMixdown(MixerOutputID channel, bool active)
{
    queue(&MixerHandler::setChannelMonoMixdown, channel, active);
}

void MixerInterface::setChannelMuteState(MixerOutputID channel, bool mute)
{
    queue(&MixerHandler::setChannelMuteState, channel, mute);
}

void MixerInterface::setChannelSoloState(MixerOutputID channel, bool solo)
{
    queue(&MixerHandler::setChannelSoloState, channel, solo);
}

void MixerInterface::setChannelPreEnabled(MixerOutputID channel, bool enabled)
{
    queue(&MixerHandler::setChannelPreEnabled, channel, enabled);
}

void MixerInterface::setChannelSourceState(MixerOutputID channel, StereoOutputChannelSource source,
                                           bool active)
{
    // One source is switched per call; changing several sources of a channel takes several
    // commands.
    queue(&MixerHandler::setChannelSourceState, channel, source, active);
}

void MixerInterface::setGlobalEqBandLevel(ZQVGlobalEQBands band, float level)
{
    queue(&MixerHandler::setGlobalEqBandLevel, band, level);
}

void MixerInterface::setGlobalEqOverallGain(float level)
{
    queue(&MixerHandler::setGlobalEqOverallGain, level);
}

void MixerInterface::setReAmpMode(bool active)
{
    queue(&MixerHandler::setReAmpMode, active);
}

void MixerInterface::setMasterVolume(float level)
{
    queue(&MixerHandler::setMasterVolume, level);
}

void MixerInterface::setMasterLvlLinkState(MixerOutputID channel, bool linked)
{
    queue(&MixerHandler::setMasterLvlLinkState, channel, linked);
}

void MixerInterface::setGlobalUserEq(UserEq slot)
{
    queue(&MixerHandler::setGlobalUserEq, slot);
}

void MixerInterface::saveGlobalUserEq(UserEq slot)
{
    // Only the slot travels, not the band levels. Since the queue keeps its order, a band change
    // queued earlier by the same thread is handled before the save.
    queue(&MixerHandler::saveGlobalUserEq, slot);
}

void MixerInterface::setUserEqName(UserEq slot, const std::string& name)
{
    // The command holds its own copy of the name, so the caller may change or destroy the string
    // right after the call.
    queue(&MixerHandler::setUserEqName, slot, name);
}

} // namespace zorv
