/*
 * Builds the mixer group's messages: requests for data, commands that change a setting, and
 * reports of what changed. Each factory starts from newEnvelope(), opens one leaf under
 * mixermessage and copies its arguments into it. The leaf is the message's identity, since several
 * leaves hold the same fields. Enums are written as uint32 numbers, levels and gains are not
 * clamped, and no factory depends on an earlier call.
 */
#include "Shared/MessageHelpers/MixerMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getAllChannelsDisplayDataRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_allchannelsdisplaydatarequest();
    // The request covers all channels and so has no id to fill in; dummy is the one field written.
    leaf->set_dummy(true);
    return envelope;
}

// Asks for the state records, which have their own type and report, apart from the data records of
// the request above. The two requests differ in the leaf alone.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getAllChannelsDisplayStateRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_allchannelsdisplaystaterequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getGlobalEqDisplayInfoRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_globaleqdisplayinforequest();
    leaf->set_dummy(true);
    return envelope;
}

// Takes no argument because it just asks for the mode; getSetReAmpMode() is the factory that
// carries a value.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getReAmpModeRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_reampmoderequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getMasterLevelInfoRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_masterlevelinforequest();
    leaf->set_dummy(true);
    return envelope;
}

// Copies the records into the leaf in the vector's order, so the caller's vector is left alone and
// may be destroyed afterwards. An empty vector still gives a valid report with no records.
std::unique_ptr<QuarneMessageZQV>
MixerMessageHelper::getChannelDisplayDataChanged(const std::vector<ChannelDisplayData>& records)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_channeldisplaydatachanged();
    // Written before the records and independent of them, so the leaf has a value even when the
    // list is empty.
    leaf->set_dummy(true);
    for (const auto& record : records) {
        *leaf->add_record() = record;
    }
    return envelope;
}

// Works like getChannelDisplayDataChanged(), but for state records and with an originator id,
// which the data report lacks.
std::unique_ptr<QuarneMessageZQV>
MixerMessageHelper::getChannelDisplayStateChanged(const std::vector<ChannelDisplayState>& records,
                                                  int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_channeldisplaystatechanged();
    leaf->set_dummy(true);
    for (const auto& record : records) {
        *leaf->add_record() = record;
    }
    // The cast keeps the bit pattern, so a negative id comes out as a large number: -1 becomes
    // 4294967295. A reader must cast back to int to compare it with such an id.
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

// Sends the levels as a map from band number to level. Just the bands present in bandLevels are
// written, so a missing band is absent from the message and not sent as 0.
std::unique_ptr<QuarneMessageZQV>
MixerMessageHelper::getGlobalEqDisplayInfoChanged(const std::map<ZQVGlobalEQBands, float>& bandLevels,
                                                  float overallGain, int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_globaleqdisplayinfochanged();
    // A reference into the envelope's own map: the loop fills the message directly. Taking a copy
    // here would leave the message without levels.
    auto& levels = *leaf->mutable_bandlevels();
    for (const auto& [band, level] : bandLevels) {
        levels[static_cast<uint32_t>(band)] = level;
    }
    // The overall gain is a field beside the map and is written even when no band is given.
    leaf->set_overallgain(overallGain);
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

// Holds the same isactive flag as getSetReAmpMode(); the leaf alone separates this report from
// that command, so opening the wrong one would turn one into the other.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getReAmpModeChanged(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_reampmodechanged();
    leaf->set_isactive(isActive);
    return envelope;
}

// The reporting counterpart of getSetMasterLevel(), with the same single masterlevel field. The
// level is passed on without rounding or clamping.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getMasterLevelInfoChanged(float masterLevel)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_masterlevelinfochanged();
    leaf->set_masterlevel(masterLevel);
    return envelope;
}

// Has no channel id: the message cannot name a single channel. To change one channel's mute, use
// getSetChannelMuteState() with mute set to false.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getClearMutes()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_clearmutes();
    leaf->set_dummy(true);
    return envelope;
}

// Separate from getClearMutes(), so a caller that wants both mutes and solos cleared has to build
// two messages.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getClearSolos()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_clearsolos();
    leaf->set_dummy(true);
    return envelope;
}

// Changes one band per message, where the report of getGlobalEqDisplayInfoChanged() can hold many.
// Several bands therefore need several envelopes.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetGlobalEqBandLevel(ZQVGlobalEQBands bandEnum,
                                                                              float level)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setglobaleqbandlevel();
    leaf->set_bandenum(static_cast<uint32_t>(bandEnum));
    leaf->set_level(level);
    return envelope;
}

// Names no band, since the gain is held apart from the band levels, as it is in the report.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetGlobalEqOverallGain(float level)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setglobaleqoverallgain();
    leaf->set_level(level);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetReAmpMode(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setreampmode();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetMasterLevel(float masterLevel)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setmasterlevel();
    leaf->set_masterlevel(masterLevel);
    return envelope;
}

// Carries just the channel's id; the reset itself needs no value, so the leaf and the id say
// everything.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getResetChannelClipping(MixerOutputID idEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_resetchannelclipping();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    return envelope;
}

// The level belongs to the one channel named by idEnum, unlike getSetMasterLevel(), which names no
// channel.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetChannelFaderLevel(MixerOutputID idEnum,
                                                                              float level)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelfaderlevel();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    leaf->set_level(level);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetChannelMuteState(MixerOutputID idEnum, bool mute)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelmutestate();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    // States the wanted result and does not toggle: true mutes and false unmutes, so repeating the
    // message asks for the same state again.
    leaf->set_mute(mute);
    return envelope;
}

// Sets solo apart from mute; the message says nothing about the channel's mute state or about
// other channels.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetChannelSoloState(MixerOutputID idEnum, bool solo)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelsolostate();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    leaf->set_solo(solo);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetChannelGlobalEqState(MixerOutputID idEnum,
                                                                                 bool globalEqActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelglobaleqstate();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    // Switches the global EQ for one channel and carries no levels; those go through
    // getSetGlobalEqBandLevel() and getSetGlobalEqOverallGain().
    leaf->set_globaleqactive(globalEqActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetChannelMonoMixdown(MixerOutputID idEnum,
                                                                               bool monoOutActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelmonomixdown();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    leaf->set_monooutactive(monoOutActive);
    return envelope;
}

// Needs two ids, the output channel and the source within it, and sets that one pair. Their enum
// types differ, so passing them in the wrong order does not compile.
std::unique_ptr<QuarneMessageZQV>
MixerMessageHelper::getSetChannelSourceState(MixerOutputID idEnum, StereoOutputChannelSource sourceEnum,
                                             bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelsourcestate();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    leaf->set_sourceenum(static_cast<uint32_t>(sourceEnum));
    leaf->set_isactive(isActive);
    return envelope;
}

// Shares the isactive field name with the source-state message but has no source id, so the flag
// here applies to the channel as a whole.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetChannelMasterLvlLinkState(MixerOutputID idEnum,
                                                                                      bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelmasterlvllinkstate();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getMixerErrorMessage(const MixerError& error)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_mixererror();
    // The error goes out as a bare number with no text or channel id, so the receiver must know
    // the numbering of MixerError.
    leaf->set_error(static_cast<uint32_t>(error));
    return envelope;
}

// One of four factories that carry nothing but a UserEq number: the save and set commands and
// their two reports. The leaf alone tells them apart, so take care which accessor is copied when
// adding another.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSaveUserEq(UserEq userEqEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_saveusereq();
    leaf->set_usereqenum(static_cast<uint32_t>(userEqEnum));
    return envelope;
}

// Reports a finished save with the number of the slot concerned; it does not include the saved
// levels.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getUserEqSaved(UserEq userEqEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_usereqsaved();
    leaf->set_usereqenum(static_cast<uint32_t>(userEqEnum));
    return envelope;
}

// Selects by slot number and sends no band levels, so the message cannot be used to define an EQ.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetUserEq(UserEq userEqEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setusereq();
    leaf->set_usereqenum(static_cast<uint32_t>(userEqEnum));
    return envelope;
}

// The report that answers to getSetUserEq(), as getUserEqSaved() does to getSaveUserEq().
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getUserEqSet(UserEq userEqEnum)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_usereqset();
    leaf->set_usereqenum(static_cast<uint32_t>(userEqEnum));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetChannelPreEnabled(MixerOutputID idEnum,
                                                                              bool enabled)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setchannelpreenabled();
    leaf->set_idenum(static_cast<uint32_t>(idEnum));
    leaf->set_enabled(enabled);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getSetUserEqName(UserEq userEqEnum,
                                                                       const std::string& name)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_setusereqname();
    leaf->set_usereqenum(static_cast<uint32_t>(userEqEnum));
    // The name is copied into the message, so the caller's string need not outlive the call. Its
    // length is not checked, and an empty name is accepted.
    leaf->set_name(name);
    return envelope;
}

// Reports all four names at once without marking which one changed, so the caller must pass the
// unchanged names too. The parameters share one type: the compiler will not notice two names in
// the wrong order.
std::unique_ptr<QuarneMessageZQV> MixerMessageHelper::getUserEqNamesChanged(const std::string& userEq1Name,
                                                                            const std::string& userEq2Name,
                                                                            const std::string& userEq3Name,
                                                                            const std::string& userEq4Name)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_mixermessage()->mutable_usereqnameschanged();
    leaf->set_usereq1name(userEq1Name);
    leaf->set_usereq2name(userEq2Name);
    leaf->set_usereq3name(userEq3Name);
    leaf->set_usereq4name(userEq4Name);
    return envelope;
}

} // namespace zorv
