#pragma once

#include "Shared/SetlistTypes.h"
#include "Shared/SongTypes.h"
#include "Shared/UserIRTypes.h"

#include <string>
#include <vector>

// Text forms of the song, setlist and user impulse-response records in the trace log.
namespace trace {

// Between double quotes, with a backslash before every double quote and backslash of the text.
std::string quoted(const std::string& text);

std::string songListText(const zorv::SongList& songs);
std::string songChangedListText(const zorv::SongChangedList& changes);
std::string songPresetChangedListText(const zorv::SongPresetChangedList& changes);
std::string songPresetListText(const zorv::SongPresetList& presets);
std::string setlistListText(const zorv::SetlistList& setlists);
std::string setlistChangedListText(const zorv::SetlistChangedList& changes);
std::string setlistSongListText(const zorv::SetlistSongList& songs);
std::string setlistSongChangedListText(const zorv::SetlistSongChangedList& changes);
std::string setlistSongRemovedListText(const zorv::SetlistSongRemovedList& removals);

// Every name, none left out.
std::string userIRListText(const std::vector<zorv::UserIRListEntry>& entries);

} // namespace trace
