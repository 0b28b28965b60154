#pragma once

#include "Shared/ColorTypes.h"
#include "Shared/SceneTypes.h"
#include "Shared/SongTypes.h"
#include "device-bridge/DeviceRefusal.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// The songs stored on the device, each addressed by its slot as the device counts it, with its six preset
// slots. Commands return at once and do nothing without a connected device; the device's answers arrive
// only through the subscriptions. Loading a song's preset is a preset load: it is reported as one, not
// here.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier. They stay
// in place across disconnections.
class ISongsManager : public virtual IDeviceRefusals
{
public:
    virtual ~ISongsManager() = default;

    virtual void addSong(const QString& songName) = 0;
    virtual void removeSong(unsigned songSlot) = 0;
    virtual void renameSong(unsigned songSlot, const QString& songName) = 0;
    virtual void setSongNotes(unsigned songSlot, const QString& songNotes) = 0;
    virtual void setSongBpmActive(unsigned songSlot, bool active) = 0;
    virtual void getSongPresetList(unsigned songSlot) = 0;
    virtual void getSongBpm(unsigned songSlot) = 0;
    virtual void assignPresetToSong(unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot,
                                    zorv::SceneSlot presetSceneSlot, const QString& footswitchLabel,
                                    zorv::RgbColor footswitchColor,
                                    zorv::RgbColor footswitchColorInactive) = 0;
    virtual void clearSongPreset(unsigned songSlot, unsigned songPresetSlot) = 0;
    virtual void swapSongPreset(unsigned songSlot, unsigned songPresetSlotA, unsigned songPresetSlotB) = 0;
    virtual void loadSongPreset(unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot) = 0;
    virtual void loadSetlistSongPreset(unsigned setlistSlot, unsigned setlistSongSlot, unsigned songSlot,
                                       unsigned songPresetSlot, unsigned userPresetSlot) = 0;

    virtual QMetaObject::Connection
    callOnSongsListReceived(const QObject* context,
                            std::function<void(const std::vector<zorv::SongListEntry>&)> callback) = 0;
    virtual QMetaObject::Connection callOnSongAdded(const QObject* context,
                                                    std::function<void(const QString&)> callback) = 0;
    virtual QMetaObject::Connection callOnSongRemoved(const QObject* context,
                                                      std::function<void(unsigned)> callback) = 0;
    virtual QMetaObject::Connection
    callOnSongsChanged(const QObject* context,
                       std::function<void(const std::vector<zorv::SongChangedListEntry>&)> callback) = 0;
    // The answer to getSongPresetList: the song's slot and its six preset entries.
    virtual QMetaObject::Connection callOnSongPresetListReceived(
        const QObject* context,
        std::function<void(unsigned, const std::array<zorv::SongPresetListEntry, 6>&)> callback) = 0;
    // The answer to getSongBpm: the song's slot and its tempo.
    virtual QMetaObject::Connection callOnSongBpmReceived(const QObject* context,
                                                          std::function<void(unsigned, float)> callback) = 0;
    // Song slot, song preset slot, user preset slot, scene slot, scene name, footswitch label, active and
    // inactive footswitch colours.
    virtual QMetaObject::Connection
    callOnSongPresetAssigned(const QObject* context,
                             std::function<void(unsigned, unsigned, unsigned, zorv::SceneSlot, const QString&,
                                                const QString&, zorv::RgbColor, zorv::RgbColor)>
                                 callback) = 0;
    virtual QMetaObject::Connection callOnSongPresetChanged(
        const QObject* context,
        std::function<void(const std::vector<zorv::SongPresetChangedListEntry>&)> callback) = 0;
    // The song's slot and the two swapped song preset slots.
    virtual QMetaObject::Connection
    callOnSongPresetSwapped(const QObject* context,
                            std::function<void(unsigned, unsigned, unsigned)> callback) = 0;
};
