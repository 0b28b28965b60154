#include "Shared/MessageHelpers/SongMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

#include <limits>

namespace zorv {

namespace {

// The list records carry the tempo as a whole number, cut towards zero. A tempo that no unsigned 32-bit
// number can hold (negative, not a number, too large) is pinned to the nearest end, because converting it
// directly would be undefined.
uint32_t wholeBpm(float bpm)
{
    if (!(bpm > 0.0f)) {
        return 0;
    }
    if (bpm >= 4294967296.0f) {
        return std::numeric_limits<uint32_t>::max();
    }
    return static_cast<uint32_t>(bpm);
}

} // namespace

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongErrorMessage(const SongError& error)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songerror();
    leaf->set_error(static_cast<uint32_t>(error));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongListRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songlistrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SongMessageHelper::getSongListResponse(const std::vector<SongListEntry>& songs)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songlistresponse();
    leaf->set_dummy(true);
    for (const auto& song : songs) {
        auto* record = leaf->add_record();
        record->set_songname(song.songName);
        record->set_songnotes(song.songNotes);
        record->set_songbpmactive(song.songBpmActive);
        record->set_songbpm(wholeBpm(song.songBpm));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getAddSong(const std::string& songName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_addsong();
    leaf->set_songname(songName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getMoveSong(unsigned int oldSongSlot,
                                                                 unsigned int newSongSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_movesong();
    leaf->set_oldsongslot(oldSongSlot);
    leaf->set_newsongslot(newSongSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getRemoveSong(unsigned int songSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_removesong();
    leaf->set_songslot(songSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getRenameSong(unsigned int songSlot,
                                                                   const std::string& songName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_renamesong();
    leaf->set_songslot(songSlot);
    leaf->set_songname(songName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongAdded(const std::string& songName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songadded();
    leaf->set_songname(songName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SongMessageHelper::getSongChanged(const std::vector<SongChangedListEntry>& songs)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songchanged();
    leaf->set_dummy(true);
    for (const auto& song : songs) {
        auto* record = leaf->add_record();
        record->set_songslot(song.songSlot);
        record->set_songname(song.songName);
        record->set_songnotes(song.songNotes);
        record->set_songbpmactive(song.songBpmActive);
        record->set_songbpm(wholeBpm(song.songBpm));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongMoved(unsigned int oldSongSlot,
                                                                  unsigned int newSongSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songmoved();
    leaf->set_oldsongslot(oldSongSlot);
    leaf->set_newsongslot(newSongSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongRemoved(unsigned int songSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songremoved();
    leaf->set_songslot(songSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongPresetListRequest(unsigned int songSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetlistrequest();
    leaf->set_songslot(songSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SongMessageHelper::getSongPresetListResponse(unsigned int songSlot,
                                             const std::array<SongPresetListEntry, 6>& songPresets)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetlistresponse();
    leaf->set_songslot(songSlot);
    for (const auto& songPreset : songPresets) {
        auto* record = leaf->add_record();
        record->set_isempty(songPreset.empty);
        record->set_userpresetslot(songPreset.userPresetSlot);
        record->set_footswitchlabel(songPreset.footswitchLabel);
        record->set_footswitchcolor(static_cast<uint32_t>(songPreset.footswitchColor));
        record->set_presetsceneslot(static_cast<uint32_t>(songPreset.presetSceneSlot));
        record->set_presetscenename(songPreset.presetSceneName);
        record->set_footswitchcolorinactive(static_cast<uint32_t>(songPreset.footswitchColorInactive));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SongMessageHelper::getAssignSongPreset(unsigned int songSlot, unsigned int songPresetSlot,
                                       unsigned int userPresetSlot, SceneSlot presetSceneSlot,
                                       const std::string& footswitchLabel, const RgbColor& footswitchColor,
                                       const RgbColor& footswitchColorInactive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_assignsongpreset();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_userpresetslot(userPresetSlot);
    leaf->set_footswitchlabel(footswitchLabel);
    leaf->set_footswitchcolor(static_cast<uint32_t>(footswitchColor));
    leaf->set_presetsceneslot(static_cast<uint32_t>(presetSceneSlot));
    leaf->set_footswitchcolorinactive(static_cast<uint32_t>(footswitchColorInactive));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getMoveSongPreset(unsigned int songSlot,
                                                                       unsigned int oldSongPresetSlot,
                                                                       unsigned int newSongPresetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_movesongpreset();
    leaf->set_songslot(songSlot);
    leaf->set_oldsongpresetslot(oldSongPresetSlot);
    leaf->set_newsongpresetslot(newSongPresetSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSwapSongPreset(unsigned int songSlot,
                                                                       unsigned int songPresetSlotA,
                                                                       unsigned int songPresetSlotB)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_swapsongpreset();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslota(songPresetSlotA);
    leaf->set_songpresetslotb(songPresetSlotB);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getClearSongPreset(unsigned int songSlot,
                                                                        unsigned int songPresetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_clearsongpreset();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongPresetAssigned(
    unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
    SceneSlot presetSceneSlot, const std::string& presetSceneName, const std::string& footswitchLabel,
    const RgbColor& footswitchColor, const RgbColor& footswitchColorInactive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetassigned();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_userpresetslot(userPresetSlot);
    leaf->set_footswitchlabel(footswitchLabel);
    leaf->set_footswitchcolor(static_cast<uint32_t>(footswitchColor));
    leaf->set_presetsceneslot(static_cast<uint32_t>(presetSceneSlot));
    leaf->set_presetscenename(presetSceneName);
    leaf->set_footswitchcolorinactive(static_cast<uint32_t>(footswitchColorInactive));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SongMessageHelper::getSongPresetChanged(const std::vector<SongPresetChangedListEntry>& songPresets)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetchanged();
    leaf->set_dummy(true);
    for (const auto& songPreset : songPresets) {
        auto* record = leaf->add_record();
        record->set_isempty(songPreset.empty);
        record->set_songslot(songPreset.songSlot);
        record->set_songpresetslot(songPreset.songPresetSlot);
        record->set_userpresetslot(songPreset.userPresetSlot);
        record->set_footswitchlabel(songPreset.footswitchLabel);
        record->set_footswitchcolor(static_cast<uint32_t>(songPreset.footswitchColor));
        record->set_presetsceneslot(static_cast<uint32_t>(songPreset.presetSceneSlot));
        record->set_presetscenename(songPreset.presetSceneName);
        record->set_footswitchcolorinactive(static_cast<uint32_t>(songPreset.footswitchColorInactive));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongPresetMoved(unsigned int songSlot,
                                                                        unsigned int oldSongPresetSlot,
                                                                        unsigned int newSongPresetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetmoved();
    leaf->set_songslot(songSlot);
    leaf->set_oldsongpresetslot(oldSongPresetSlot);
    leaf->set_newsongpresetslot(newSongPresetSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongPresetSwapped(unsigned int songSlot,
                                                                          unsigned int songPresetSlotA,
                                                                          unsigned int songPresetSlotB)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetswapped();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslota(songPresetSlotA);
    leaf->set_songpresetslotb(songPresetSlotB);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongNotes(unsigned int songSlot,
                                                                  const std::string& songNotes)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songnotes();
    leaf->set_songslot(songSlot);
    leaf->set_songnotes(songNotes);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSetSongBpmActive(unsigned int songSlot, bool active)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_setsongbpmactive();
    leaf->set_songslot(songSlot);
    leaf->set_active(active);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongBpmRequest(unsigned int songSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songbpmrequest();
    leaf->set_songslot(songSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongBpmResponse(unsigned int songSlot, float songBpm)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songbpmresponse();
    leaf->set_songslot(songSlot);
    leaf->set_songbpm(songBpm);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getLoadNextSong()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_loadnextsong();
    leaf->set_placeholder(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getLoadPrevSong()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_loadprevsong();
    leaf->set_placeholder(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SongMessageHelper::getSetSongPresetFootswitchColorActive(unsigned int songSlot, unsigned int songPresetSlot,
                                                         const RgbColor& value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_setsongpresetfootswitchcoloractive();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_value(static_cast<uint32_t>(value));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SongMessageHelper::getSetSongPresetFootswitchColorInactive(unsigned int songSlot, unsigned int songPresetSlot,
                                                           const RgbColor& value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_setsongpresetfootswitchcolorinactive();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_value(static_cast<uint32_t>(value));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongPresetFootswitchColorActiveChanged(
    unsigned int songSlot, unsigned int songPresetSlot, const RgbColor& value, int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetfootswitchcoloractivechanged();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_value(static_cast<uint32_t>(value));
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SongMessageHelper::getSongPresetFootswitchColorInactiveChanged(
    unsigned int songSlot, unsigned int songPresetSlot, const RgbColor& value, int originatorId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_songmessage()->mutable_songpresetfootswitchcolorinactivechanged();
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_value(static_cast<uint32_t>(value));
    leaf->set_originatorid(static_cast<uint32_t>(originatorId));
    return envelope;
}

} // namespace zorv
