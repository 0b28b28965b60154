#pragma once

#include "front-panel/FootswitchSources.h"

class SetlistsUiManager;
class SongsManager;

// The footswitch models' songs and setlists: the song library's manager, its active song and the open
// setlist. GUI thread only.
class LibraryFootswitchSongs : public FootswitchSongs
{
    Q_OBJECT

public:
    // Both must outlive this object.
    LibraryFootswitchSongs(SongsManager& songs, SetlistsUiManager& setlists, QObject* parent = nullptr);

    unsigned activeSongSlot() const override;
    SongFootswitch songFootswitch(int position) const override;
    bool setlistActive() const override;
    bool songPresetUpdated() const override;
    int songSlotAfter(int slot) const override;
    int songSlotBefore(int slot) const override;
    void loadSong(unsigned slot) override;
    void loadSongPartially(unsigned slot) override;

    bool hasCurrentSetlist() const override;
    int currentSetlistIndex() const override;
    int currentSetlistSongIndex() const override;
    bool setlistSongIndexValid(int index) const override;
    void selectSetlistSongPartially(int index) override;
    void loadSetlistSong(int position) override;

private:
    SongsManager& mSongs;
    SetlistsUiManager& mSetlists;
};
