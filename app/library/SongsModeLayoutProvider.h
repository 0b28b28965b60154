#pragma once

#include "settings/FootswitchSettingsConverters.h"

// Where the song models read the device's songs footswitch layout, which decides the order in which a
// song's first preset is looked for and whether loading a song loads a preset. Nobody deletes through
// this interface.
class SongsModeLayoutProvider
{
public:
    virtual SongsModeLayout::Layout getSongsModeLayout() const = 0;

protected:
    ~SongsModeLayoutProvider() = default;
};
