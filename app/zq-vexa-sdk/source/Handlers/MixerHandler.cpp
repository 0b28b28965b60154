/*
 * Sends mixer commands to the device and raises facade signals for what the device reports, while
 * caching the channels and the global EQ. A setter with cached state sends its message first, then
 * updates the cache and, if the originator id in the preset model allows it, shows the new state
 * through echoChannel or echoGlobalEq, which also queue a copy as pending. When a report of the
 * same originator equals a pending copy, just the Reported signal is raised; otherwise the Changed
 * signal, the Reported signal and the cache update follow in that order. Errors, re-amp mode,
 * master level and user EQ messages go straight to signals.
 */
#include "Handlers/MixerHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/MixerInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zorv {

namespace {

// Length of the levels array logged for an EQ report. The band values 0 to 9 serve as its indexes
// and the log line names ten bands, so these must change together.
constexpr std::size_t kBandCount = 10;

// Indexed by the device's error code minus one. Code 17 came later than 13 to 16, hence its place.
constexpr std::array<Signal<void()> MixerInterface::*, 17> kErrorSignals = {
    &MixerInterface::clearMutesFailed,
    &MixerInterface::clearSolosFailed,
    &MixerInterface::resetChannelClippingFailed,
    &MixerInterface::setChannelFaderLevelFailed,
    &MixerInterface::setChannelGlobalEqStateFailed,
    &MixerInterface::setChannelMonoMixdownFailed,
    &MixerInterface::setChannelMuteStateFailed,
    &MixerInterface::setChannelSoloStateFailed,
    &MixerInterface::setChannelSourceStateFailed,
    &MixerInterface::setGlobalEqBandLevelFailed,
    &MixerInterface::setGlobalEqOverallGainFailed,
    &MixerInterface::setReampModeFailed,
    &MixerInterface::mixerError13,
    &MixerInterface::mixerError14,
    &MixerInterface::mixerError15,
    &MixerInterface::mixerError16,
    &MixerInterface::setChannelPreEnabledFailed,
};

const char* text(bool value)
{
    return value ? "true" : "false";
}

// Removes the oldest entry equal to `state`; false when there is none.
template <typename State>
bool takePending(std::deque<State>& pending, const State& state)
{
    // Searches from the front, where the oldest entries are, and compares floats exactly, so a
    // level the device has rounded does not match and is shown as a new state.
    const auto found = std::find(pending.begin(), pending.end(), state);
    if (found == pending.end()) {
        return false;
    }
    // Just this one entry goes: if the same state was shown twice, the second copy stays to match
    // the second echo.
    pending.erase(found);
    return true;
}

template <typename State>
void addPending(std::deque<State>& pending, State state)
{
    // Checked before the push, so the queue stays within kMaxPendingStates: at 256 entries the
    // front one is dropped, leaving 255, and the new one makes 256 again.
    if (pending.size() >= MixerHandler::kMaxPendingStates) {
        pending.pop_front();
    }
    pending.push_back(std::move(state));
}

} // namespace

// Matches device reports against pending copies, so a member added to the struct must be added
// here too, or two different states would count as the same echo. The source maps are compared by
// keys and values: a source missing on one side is not equal to one stored as false.
bool MixerHandler::MixerChannelState::operator==(const MixerChannelState& other) const
{
    return id == other.id && isStereo == other.isStereo && faderLevel == other.faderLevel &&
           muteActive == other.muteActive && soloActive == other.soloActive &&
           linkToMasterLvl == other.linkToMasterLvl && cutActive == other.cutActive &&
           preEnabled == other.preEnabled && monoOutActive == other.monoOutActive &&
           globalEqActive == other.globalEqActive && sourceActive == other.sourceActive;
}

bool MixerHandler::GlobalEqState::operator==(const GlobalEqState& other) const
{
    return overallGain == other.overallGain && bandLevels == other.bandLevels;
}

MixerHandler::MixerHandler(ServerComm& serverComm, MixerInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
    // The default id is Channel1 for each record, so the real ids are set here from the array
    // position. channelRecord relies on index and id being the same number, and emitChannelState
    // sends the id to subscribers.
    for (std::size_t k = 0; k < kChannelCount; ++k) {
        mChannels[k].id = static_cast<MixerOutputID>(k);
    }
}

void MixerHandler::clearMutes()
{
    sendMixerMessage(MixerMessageHelper::getClearMutes());
}

void MixerHandler::clearSolos()
{
    sendMixerMessage(MixerMessageHelper::getClearSolos());
}

void MixerHandler::requestAllChannelsDisplayData()
{
    sendMixerMessage(MixerMessageHelper::getAllChannelsDisplayDataRequest());
}

void MixerHandler::requestAllChannelsDisplayState()
{
    sendMixerMessage(MixerMessageHelper::getAllChannelsDisplayStateRequest());
}

void MixerHandler::requestGlobalEqDisplayInfo()
{
    sendMixerMessage(MixerMessageHelper::getGlobalEqDisplayInfoRequest());
}

void MixerHandler::requestReAmpMode()
{
    sendMixerMessage(MixerMessageHelper::getReAmpModeRequest());
}

void MixerHandler::requestMasterVolumeLevel()
{
    sendMixerMessage(MixerMessageHelper::getMasterLevelInfoRequest());
}

void MixerHandler::resetChannelClipping(MixerOutputID channel)
{
    sendMixerMessage(MixerMessageHelper::getResetChannelClipping(channel));
}

// Caches the level even when it is not shown, then echoes this channel and the linked ones. With
// channels 0, 2 and 4 linked, moving channel 2 to 0.5 raises three Changed signals, for 2, 0 and
// 4, and leaves three pending copies to be matched by the device's reports.
void MixerHandler::setChannelFaderLevel(MixerOutputID channel, float level)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelFaderLevel(channel, level));
    MixerChannelState* record = channelRecord(channel);
    if (record == nullptr) {
        return;
    }
    record->faderLevel = level;
    // Without an echo the linked records are left alone too; their new levels enter the cache when
    // the device reports them.
    if (!showsAtOnce(LocalEcho::OneOrThree)) {
        return;
    }
    echoChannel(*record);
    // The device moves the faders linked to the master level along with this one without a message of ours,
    // and reports each of them; show them moving at once as well.
    if (!record->linkToMasterLvl) {
        return;
    }
    for (MixerChannelState& linked : mChannels) {
        if (&linked != record && linked.linkToMasterLvl) {
            linked.faderLevel = level;
            echoChannel(linked);
        }
    }
}

void MixerHandler::setChannelGlobalEqState(MixerOutputID channel, bool active)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelGlobalEqState(channel, active));
    // Null for an id outside the cached channels; the message has been sent by then, but nothing
    // is cached or echoed.
    if (MixerChannelState* record = channelRecord(channel)) {
        record->globalEqActive = active;
        if (showsAtOnce(LocalEcho::OneOrThree)) {
            echoChannel(*record);
        }
    }
}

void MixerHandler::setChannelMonoMixdown(MixerOutputID channel, bool active)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelMonoMixdown(channel, active));
    if (MixerChannelState* record = channelRecord(channel)) {
        record->monoOutActive = active;
        if (showsAtOnce(LocalEcho::OneOrThree)) {
            echoChannel(*record);
        }
    }
}

void MixerHandler::setChannelMuteState(MixerOutputID channel, bool mute)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelMuteState(channel, mute));
    if (MixerChannelState* record = channelRecord(channel)) {
        record->muteActive = mute;
        // For originator id 1 the cache changes but nothing is shown or made pending here, so it
        // is the device's report that shows the new mute state.
        if (showsAtOnce(LocalEcho::ThreeOnly)) {
            echoChannel(*record);
        }
    }
}

void MixerHandler::setChannelSoloState(MixerOutputID channel, bool solo)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelSoloState(channel, solo));
    if (MixerChannelState* record = channelRecord(channel)) {
        record->soloActive = solo;
        if (showsAtOnce(LocalEcho::ThreeOnly)) {
            echoChannel(*record);
        }
    }
}

void MixerHandler::setChannelPreEnabled(MixerOutputID channel, bool enabled)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelPreEnabled(channel, enabled));
}

void MixerHandler::setChannelSourceState(MixerOutputID channel, StereoOutputChannelSource source, bool active)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelSourceState(channel, source, active));
    if (MixerChannelState* record = channelRecord(channel)) {
        // Adds the source if the map lacks it, so matching the echo later depends on the report
        // naming this source as well.
        record->sourceActive[source] = active;
        if (showsAtOnce(LocalEcho::ThreeOnly)) {
            echoChannel(*record);
        }
    }
}

void MixerHandler::setGlobalEqBandLevel(ZQVGlobalEQBands band, float level)
{
    sendMixerMessage(MixerMessageHelper::getSetGlobalEqBandLevel(band, level));
    // Adds the band when it is new to the map. The whole EQ is echoed, not just this band, because
    // the device's report is compared as a whole.
    mGlobalEq.bandLevels[band] = level;
    if (showsAtOnce(LocalEcho::OneOrThree)) {
        echoGlobalEq();
    }
}

void MixerHandler::setGlobalEqOverallGain(float level)
{
    sendMixerMessage(MixerMessageHelper::getSetGlobalEqOverallGain(level));
    mGlobalEq.overallGain = level;
    if (showsAtOnce(LocalEcho::OneOrThree)) {
        echoGlobalEq();
    }
}

void MixerHandler::setReAmpMode(bool active)
{
    sendMixerMessage(MixerMessageHelper::getSetReAmpMode(active));
}

void MixerHandler::setMasterVolume(float level)
{
    sendMixerMessage(MixerMessageHelper::getSetMasterLevel(level));
}

void MixerHandler::setMasterLvlLinkState(MixerOutputID channel, bool linked)
{
    sendMixerMessage(MixerMessageHelper::getSetChannelMasterLvlLinkState(channel, linked));
    if (MixerChannelState* record = channelRecord(channel)) {
        record->linkToMasterLvl = linked;
        if (showsAtOnce(LocalEcho::OneOrThree)) {
            echoChannel(*record);
        }
    }
}

void MixerHandler::setGlobalUserEq(UserEq slot)
{
    sendMixerMessage(MixerMessageHelper::getSetUserEq(slot));
}

void MixerHandler::saveGlobalUserEq(UserEq slot)
{
    sendMixerMessage(MixerMessageHelper::getSaveUserEq(slot));
}

void MixerHandler::setUserEqName(UserEq slot, const std::string& name)
{
    sendMixerMessage(MixerMessageHelper::getSetUserEqName(slot, name));
}

// The one way out for this handler's messages. The log reads the envelope before the move gives it
// up; a null envelope skips the log and is passed on.
bool MixerHandler::sendMixerMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->mixermessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void MixerHandler::handleMixerMessage(const MixerMessage& message)
{
    logReceived(TAG, message);

    switch (message.type_case()) {
    case MixerMessage::kChannelDisplayDataChanged:
        handleChannelDisplayDataChanged(message.channeldisplaydatachanged());
        break;
    case MixerMessage::kChannelDisplayStateChanged:
        handleChannelDisplayStateChanged(message.channeldisplaystatechanged());
        break;
    case MixerMessage::kGlobalEqDisplayInfoChanged:
        handleGlobalEqDisplayInfoChanged(message.globaleqdisplayinfochanged());
        break;
    case MixerMessage::kReAmpModeChanged:
        mFacade.ReAmpModeChanged(message.reampmodechanged().isactive());
        break;
    case MixerMessage::kMasterLevelInfoChanged:
        mFacade.MasterVolumeLevelChanged(message.masterlevelinfochanged().masterlevel());
        break;
    case MixerMessage::kMixerError:
        handleMixerError(message.mixererror());
        break;
    case MixerMessage::kUserEqSaved:
        mFacade.GlobalUserEqSaved(static_cast<UserEq>(message.usereqsaved().usereqenum()));
        break;
    case MixerMessage::kUserEqSet:
        mFacade.GlobalUserEqSet(static_cast<UserEq>(message.usereqset().usereqenum()));
        break;
    case MixerMessage::kUserEqNamesChanged: {
        const UserEqNamesChanged& names = message.usereqnameschanged();
        mFacade.UserEqNamesChanged(names.usereq1name(), names.usereq2name(), names.usereq3name(),
                                   names.usereq4name());
        break;
    }
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

MixerHandler::MixerChannelState* MixerHandler::channelRecord(MixerOutputID channel)
{
    // Converted to an unsigned type first: an id below zero becomes a huge index, so the one
    // comparison rejects ids at both ends and the array access below stays in range.
    const auto index = static_cast<std::size_t>(channel);
    if (index >= kChannelCount) {
        ZQ_WARN("Mixer channel %u is not one of the device's outputs; nothing is cached or shown",
                static_cast<unsigned>(channel));
        return nullptr;
    }
    return &mChannels[index];
}

bool MixerHandler::showsAtOnce(LocalEcho rule) const
{
    // Read afresh on each call because the id lives in the shared model. Id 3 passes both rules,
    // id 1 passes OneOrThree alone, and with another id the handler waits for the device's report.
    const int originatorId = mModels.currentPresetModel.originatorId;
    return originatorId == 3 || (rule == LocalEcho::OneOrThree && originatorId == 1);
}

void MixerHandler::echoChannel(const MixerChannelState& record)
{
    // The slots may call back into the facade; they see a copy, never the cache being changed.
    MixerChannelState copy = record;
    emitChannelState(copy);
    addPending(mPendingChannelStates, std::move(copy));
}

// Works as echoChannel does, but with one copy of the whole EQ and a queue of its own, so channel
// and EQ reports cannot use up each other's pending entries.
void MixerHandler::echoGlobalEq()
{
    GlobalEqState copy = mGlobalEq;
    mFacade.GlobalEqDisplayInfoChanged(copy.bandLevels, copy.overallGain);
    addPending(mPendingEqStates, std::move(copy));
}

bool MixerHandler::isOwnReport(uint32_t originatorId) const
{
    // Ids other than 1 and 3 show nothing at once and so have no echoes to match. The report's id
    // is widened to 64 bits so that a large unsigned value cannot turn into a negative int.
    const int ownId = mModels.currentPresetModel.originatorId;
    return (ownId == 1 || ownId == 3) && static_cast<int64_t>(originatorId) == ownId;
}

void MixerHandler::emitChannelState(const MixerChannelState& state)
{
    mFacade.ChannelDisplayStateChanged(
        state.id, state.isStereo, state.faderLevel, state.linkToMasterLvl, state.muteActive, state.soloActive,
        state.cutActive, state.monoOutActive, state.globalEqActive, state.sourceActive, state.preEnabled);
}

void MixerHandler::emitChannelReported(const MixerChannelState& state)
{
    mFacade.ChannelDisplayStateReported(
        state.id, state.isStereo, state.faderLevel, state.linkToMasterLvl, state.muteActive, state.soloActive,
        state.cutActive, state.monoOutActive, state.globalEqActive, state.sourceActive, state.preEnabled);
}

void MixerHandler::handleChannelDisplayDataChanged(const ChannelDisplayDataChanged& report)
{
    for (const ChannelDisplayData& record : report.record()) {
        ZQ_INFO(TAG,
                          "%s: { id: %d, numBlockTimestamp: %d, sumSquaresL: %0.2f, sumSquaresR: %0.2f, "
                          "clipStatusL: %s, clipStatusR: %s }",
                          "handleChannelDisplayDataChanged", static_cast<int>(record.idenum()),
                          static_cast<int>(record.numblocktimestamp()),
                          static_cast<double>(record.sumsquaresl()),
                          static_cast<double>(record.sumsquaresr()), text(record.clipstatusl()),
                          text(record.clipstatusr()));
        mFacade.ChannelDisplayDataChanged(static_cast<MixerOutputID>(record.idenum()),
                                          record.numblocktimestamp(), record.sumsquaresl(),
                                          record.sumsquaresr(), record.clipstatusl(), record.clipstatusr());
    }
}

void MixerHandler::handleChannelDisplayStateChanged(const ChannelDisplayStateChanged& report)
{
    // The originator id belongs to the whole report, so it is checked once; each record is then
    // matched on its own, and one report may hold both echoes and new states.
    const bool ownReport = isOwnReport(report.originatorid());
    for (const ChannelDisplayState& record : report.record()) {
        MixerChannelState state;
        state.id = static_cast<MixerOutputID>(record.idenum());
        state.isStereo = record.isstereo();
        state.faderLevel = record.faderlevel();
        state.muteActive = record.muteactive();
        state.soloActive = record.soloactive();
        state.linkToMasterLvl = record.linktomasterlvl();
        state.cutActive = record.cutactive();
        state.monoOutActive = record.monooutactive();
        state.globalEqActive = record.globaleqactive();
        state.preEnabled = record.preenabled();
        for (const auto& [source, active] : record.sourceactive()) {
            state.sourceActive[static_cast<StereoOutputChannelSource>(source)] = active;
        }

        // A channel the editor does not know has no place in the cache, and no view could show it.
        MixerChannelState* cached = channelRecord(state.id);
        if (cached == nullptr) {
            continue;
        }
        // The && keeps a foreign report from using up a pending entry. A match leaves the cache as
        // it is, because it may be newer: after fader moves to 0.5 and 0.6, the echo of 0.5 uses
        // up the first pending copy while the cache stays at 0.6.
        if (ownReport && takePending(mPendingChannelStates, state)) {
            // Already shown, and the cache holds it; but only now is it the device's word.
            emitChannelReported(state);
            continue;
        }

        ZQ_INFO(
            TAG,
            "%s: { id: %d, isStereo: %s, faderLevel: %0.2f, linkToMasterLvl: %s, muteActive: %s, "
            "soloActive: %s, monoOutActive: %s, globalEqActive: %s, preEnabled: %s }",
            "handleChannelDisplayStateChanged", static_cast<int>(state.id), text(state.isStereo),
            static_cast<double>(state.faderLevel), text(state.linkToMasterLvl), text(state.muteActive),
            text(state.soloActive), text(state.monoOutActive), text(state.globalEqActive),
            text(state.preEnabled));
        // Both signals come before the state is moved into the cache, since the move takes its
        // source map.
        emitChannelState(state);
        emitChannelReported(state);
        *cached = std::move(state);
    }
}

void MixerHandler::handleGlobalEqDisplayInfoChanged(const GlobalEqDisplayInfoChanged& report)
{
    GlobalEqState state;
    for (const auto& [band, level] : report.bandlevels()) {
        state.bandLevels[static_cast<ZQVGlobalEQBands>(band)] = level;
    }
    state.overallGain = report.overallgain();

    // Matched before the loop below adds missing bands, because map equality looks at the keys as
    // well as the levels.
    const bool echo = isOwnReport(report.originatorid()) && takePending(mPendingEqStates, state);

    // Subscribers always get the whole EQ: a band the device left out is flat.
    float levels[kBandCount];
    for (std::size_t band = 0; band < kBandCount; ++band) {
        // The subscript inserts 0 for a missing band, so this loop completes the map for
        // subscribers as well as the array for the log. A report with bands 0 to 8 leaves here
        // with ten entries, band 9 at 0.
        levels[band] = state.bandLevels[static_cast<ZQVGlobalEQBands>(band)];
    }
    if (echo) {
        // Already shown, and the cache holds it; but only now is it the device's word.
        mFacade.GlobalEqReported(state.bandLevels, state.overallGain);
        return;
    }
    ZQ_INFO(TAG,
                      "%s: { overallGain: %0.2f, 31Hz: %0.2f, 62Hz: %0.2f, 125Hz: %0.2f, 250Hz: %0.2f, "
                      "500Hz: %0.2f, 1kHz: %0.2f, 2kHz: %0.2f, 4kHz: %0.2f, 8kHz: %0.2f, 16kHz: %0.2f }",
                      "handleGlobalEqDisplayInfoChanged", static_cast<double>(state.overallGain),
                      static_cast<double>(levels[0]), static_cast<double>(levels[1]),
                      static_cast<double>(levels[2]), static_cast<double>(levels[3]),
                      static_cast<double>(levels[4]), static_cast<double>(levels[5]),
                      static_cast<double>(levels[6]), static_cast<double>(levels[7]),
                      static_cast<double>(levels[8]), static_cast<double>(levels[9]));
    mFacade.GlobalEqDisplayInfoChanged(state.bandLevels, state.overallGain);
    mFacade.GlobalEqReported(state.bandLevels, state.overallGain);
    // Moved last, after both signals have used the map; the cache thus takes the completed bands,
    // not just the reported ones.
    mGlobalEq = std::move(state);
}

void MixerHandler::handleMixerError(const MixerErrorMessage& error)
{
    // Codes the editor has no signal for are the device's business alone.
    const uint32_t code = error.error();
    // Codes start at 1 and the table at 0, so code 17 picks index 16, setChannelPreEnabledFailed.
    // The lower check also stops code 0 from wrapping to a huge unsigned index.
    if (code >= 1 && code <= kErrorSignals.size()) {
        (mFacade.*kErrorSignals[code - 1])();
    }
}

} // namespace zorv
