#include "trace/LibraryForms.h"

#include "trace/PresetForms.h"
#include "trace/TraceLine.h"

namespace trace {

namespace {

// "<opening>" + the abbreviated list + "}".
template <typename Entry, typename ToText>
std::string listText(const char* opening, const std::vector<Entry>& entries, ToText toText)
{
    return opening + abbreviatedVector(entries, toText) + "}";
}

std::string songChangedEntryText(const zorv::SongChangedListEntry& entry)
{
    std::ostringstream out = formStream();
    out << "SongChangedListEntry {songSlot=" << entry.songSlot << ", songName=" << quoted(entry.songName)
        << ", songNotes=" << quoted(entry.songNotes) << ", songBpm=" << entry.songBpm
        << ", songBpmActive=" << entry.songBpmActive << "}";
    return out.str();
}

std::string songPresetChangedEntryText(const zorv::SongPresetChangedListEntry& entry)
{
    std::ostringstream out = formStream();
    out << "SongPresetChangedListEntry {empty=" << entry.empty << ", songSlot=" << entry.songSlot
        << ", songPresetSlot=" << entry.songPresetSlot << ", userPresetSlot=" << entry.userPresetSlot
        << ", presetSceneSlot=" << sceneSlotName(entry.presetSceneSlot)
        << ", footswitchLabel=" << entry.footswitchLabel
        << ", footswitchColor=" << rgbColorName(entry.footswitchColor) << "}";
    return out.str();
}

std::string songPresetEntryText(const zorv::SongPresetListEntry& entry)
{
    std::ostringstream out = formStream();
    out << "SongPresetListEntry {empty=" << entry.empty << ", userPresetSlot=" << entry.userPresetSlot
        << ", presetSceneSlot=" << sceneSlotName(entry.presetSceneSlot)
        << ", footswitchLabel=" << entry.footswitchLabel
        << ", footswitchColor=" << rgbColorName(entry.footswitchColor) << "}";
    return out.str();
}

} // namespace

std::string quoted(const std::string& text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            result += '\\';
        }
        result += c;
    }
    return result + "\"";
}

std::string songListText(const zorv::SongList& songs)
{
    return listText("zorv::SongList {", songs, [](const zorv::SongListEntry& song) { return song.songName; });
}

std::string songChangedListText(const zorv::SongChangedList& changes)
{
    return listText("zorv::SongChangedList {", changes, songChangedEntryText);
}

std::string songPresetChangedListText(const zorv::SongPresetChangedList& changes)
{
    return listText("zorv::SongPresetChangedList {", changes, songPresetChangedEntryText);
}

std::string songPresetListText(const zorv::SongPresetList& presets)
{
    std::string text = "zorv::SongPresetList {\n";
    for (const zorv::SongPresetListEntry& entry : presets) {
        text += "\t" + songPresetEntryText(entry) + "\n";
    }
    return text + "}";
}

std::string setlistListText(const zorv::SetlistList& setlists)
{
    return listText("zorv::SetlistList {", setlists,
                    [](const zorv::SetlistListEntry& setlist) { return setlist.setlistName; });
}

std::string setlistChangedListText(const zorv::SetlistChangedList& changes)
{
    return listText("zorv::SetlistChangedList {", changes, [](const zorv::SetlistChangedListEntry& change) {
        return std::to_string(change.setlistSlot);
    });
}

std::string setlistSongListText(const zorv::SetlistSongList& songs)
{
    return listText("zorv::SetlistSongList {", songs,
                    [](const zorv::SetlistSongListEntry& song) { return std::to_string(song.songSlot); });
}

std::string setlistSongChangedListText(const zorv::SetlistSongChangedList& changes)
{
    return listText(
        "zorv::SetlistSongChangedList {", changes, [](const zorv::SetlistSongChangedListEntry& change) {
            return "SetlistSongChangedListEntry {setlistSlot=" + std::to_string(change.setlistSlot) +
                   ", setlistSongSlot=" + std::to_string(change.setlistSongSlot) +
                   ", songSlot=" + std::to_string(change.songSlot) + "}";
        });
}

std::string setlistSongRemovedListText(const zorv::SetlistSongRemovedList& removals)
{
    return listText(
        "zorv::SetlistSongRemovedList {", removals, [](const zorv::SetlistSongRemovedListEntry& removal) {
            return "SetlistSongRemovedListEntry {setlistSlot=" + std::to_string(removal.setlistSlot) +
                   ", setlistSongSlot=" + std::to_string(removal.setlistSongSlot) + "}";
        });
}

std::string userIRListText(const std::vector<zorv::UserIRListEntry>& entries)
{
    std::string text = "zorv::UserIRList: [ ";
    for (const zorv::UserIRListEntry& entry : entries) {
        text += entry.name + ", ";
    }
    return text + " ]";
}

} // namespace trace
