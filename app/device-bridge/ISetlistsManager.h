#pragma once

#include "Shared/SetlistTypes.h"
#include "device-bridge/DeviceRefusal.h"
#include "device-bridge/SlotNumber.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// The setlists stored on the device: named, ordered lists of songs. Setlists and the songs' positions in
// them are slot numbers as the device counts them. Commands return at once and do nothing without a
// connected device; the device's answers arrive only through the subscriptions.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier. They stay
// in place across disconnections.
class ISetlistsManager : public virtual IDeviceRefusals
{
public:
    virtual ~ISetlistsManager() = default;

    virtual void getSetlists() = 0;
    virtual void addSetlist(const QString& setlistName) = 0;
    virtual void moveSetlist(SlotNumber oldSetlistSlot, SlotNumber newSetlistSlot) = 0;
    virtual void removeSetlist(SlotNumber setlistSlot) = 0;
    virtual void renameSetlist(SlotNumber setlistSlot, const QString& setlistName) = 0;
    virtual void getSetlistSongs(SlotNumber setlistSlot) = 0;
    virtual void addSetlistSong(SlotNumber setlistSlot, SlotNumber songSlot) = 0;
    virtual void moveSetlistSong(SlotNumber setlistSlot, SlotNumber oldSetlistSongSlot,
                                 SlotNumber newSetlistSongSlot) = 0;
    virtual void removeSetlistSong(SlotNumber setlistSlot, SlotNumber setlistSongSlot) = 0;

    virtual QMetaObject::Connection
    callOnSetlistsReceived(const QObject* context,
                           std::function<void(const std::vector<zorv::SetlistListEntry>&)> callback) = 0;
    virtual QMetaObject::Connection callOnSetlistAdded(const QObject* context,
                                                       std::function<void(const QString&)> callback) = 0;
    // The old slot, then the new one.
    virtual QMetaObject::Connection
    callOnSetlistMoved(const QObject* context, std::function<void(SlotNumber, SlotNumber)> callback) = 0;
    virtual QMetaObject::Connection callOnSetlistRemoved(const QObject* context,
                                                         std::function<void(SlotNumber)> callback) = 0;
    virtual QMetaObject::Connection
    callOnSetlistChanged(const QObject* context,
                         std::function<void(const std::vector<zorv::SetlistChangedListEntry>&)> callback) = 0;
    // The answer to getSetlistSongs: the setlist's slot and its songs.
    virtual QMetaObject::Connection callOnSetlistSongsReceived(
        const QObject* context,
        std::function<void(SlotNumber, const std::vector<zorv::SetlistSongListEntry>&)> callback) = 0;
    // The setlist's slot and the song's slot.
    virtual QMetaObject::Connection
    callOnSetlistSongAdded(const QObject* context, std::function<void(SlotNumber, SlotNumber)> callback) = 0;
    // The setlist's slot, the song's old position and its new one.
    virtual QMetaObject::Connection
    callOnSetlistSongMoved(const QObject* context,
                           std::function<void(SlotNumber, SlotNumber, SlotNumber)> callback) = 0;
    virtual QMetaObject::Connection callOnSetlistSongChanged(
        const QObject* context,
        std::function<void(const std::vector<zorv::SetlistSongChangedListEntry>&)> callback) = 0;
    virtual QMetaObject::Connection callOnSetlistSongRemoved(
        const QObject* context,
        std::function<void(const std::vector<zorv::SetlistSongRemovedListEntry>&)> callback) = 0;
};
