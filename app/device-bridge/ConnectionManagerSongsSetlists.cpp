// The songs and setlists the device stores: commands to its songs and setlists facades, the translation of
// their reports into this object's signals, and the subscriptions to those signals.
#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"

#include <string>
#include <utility>

using connection_manager_internal::fromUtf8;
using connection_manager_internal::toUtf8;

// Commands and reports run in opposite directions here. A command checks mDevice, turns Qt strings
// into UTF-8 and slot wrappers into plain numbers, and calls the device; without a device it does
// nothing and reports nothing. The two setup methods attach handlers to the device's events, and
// these re-emit them as this object's signals, with names turned back into QString. The callOn
// methods subscribe to the signals, not to the device, so a subscription can be made before a
// device is there.
void ConnectionManager::addSong(const QString& songName)
{
    if (mDevice) {
        mDevice->mSongsInterface.addSong(toUtf8(songName));
    }
}

// The return of this call says nothing about success. The device reports a removal through its
// SongRemoved event, which setupSongObservables re-emits as songRemoved with the slot.
void ConnectionManager::removeSong(unsigned songSlot)
{
    if (mDevice) {
        mDevice->mSongsInterface.removeSong(songSlot);
    }
}

void ConnectionManager::renameSong(unsigned songSlot, const QString& songName)
{
    if (mDevice) {
        mDevice->mSongsInterface.renameSong(songSlot, toUtf8(songName));
    }
}

void ConnectionManager::setSongNotes(unsigned songSlot, const QString& songNotes)
{
    if (mDevice) {
        mDevice->mSongsInterface.setSongNotes(songSlot, toUtf8(songNotes));
    }
}

// This switches a flag and carries no tempo. A song's tempo is asked for with getSongBpm and
// arrives as songBpmReceived.
void ConnectionManager::setSongBpmActive(unsigned songSlot, bool active)
{
    if (mDevice) {
        mDevice->mSongsInterface.setSongBpmActive(songSlot, active);
    }
}

// Nothing is returned despite the name. The list arrives as songPresetListReceived, together with
// the song slot that tells which song it belongs to.
void ConnectionManager::getSongPresetList(unsigned songSlot)
{
    if (mDevice) {
        mDevice->mSongsInterface.getSongPresetList(songSlot);
    }
}

void ConnectionManager::getSongBpm(unsigned songSlot)
{
    if (mDevice) {
        mDevice->mSongsInterface.getSongBpm(songSlot);
    }
}

// Three unsigned slots stand side by side: the song, the position within the song, and the user
// preset to put there. The compiler takes them in any order, so check calls by eye: 2, 3, 17 puts
// user preset 17 at position 3 of song 2.
void ConnectionManager::assignPresetToSong(unsigned songSlot, unsigned songPresetSlot,
                                           unsigned userPresetSlot, zorv::SceneSlot presetSceneSlot,
                                           const QString& footswitchLabel, zorv::RgbColor footswitchColor,
                                           zorv::RgbColor footswitchColorInactive)
{
    if (!mDevice) {
        return;
    }
    mDevice->mSongsInterface.assignSongPreset(songSlot, songPresetSlot, userPresetSlot, presetSceneSlot,
                                              toUtf8(footswitchLabel), footswitchColor,
                                              footswitchColorInactive);
}

// The position within the song is what gets addressed, so no user preset slot is needed.
void ConnectionManager::clearSongPreset(unsigned songSlot, unsigned songPresetSlot)
{
    if (mDevice) {
        mDevice->mSongsInterface.clearSongPreset(songSlot, songPresetSlot);
    }
}

// Both positions lie in the same song; presets cannot be exchanged between two songs with this
// call. The songPresetSwapped report keeps the same argument order.
void ConnectionManager::swapSongPreset(unsigned songSlot, unsigned songPresetSlotA, unsigned songPresetSlotB)
{
    if (mDevice) {
        mDevice->mSongsInterface.swapSongPreset(songSlot, songPresetSlotA, songPresetSlotB);
    }
}

// Loading goes through the preset interface, unlike the song commands above. The caller has to
// know the user preset slot as well as the position in the song, because nothing is looked up
// here.
void ConnectionManager::loadSongPreset(unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot)
{
    if (mDevice) {
        mDevice->mPresetInterface.loadSongPreset(songSlot, songPresetSlot, userPresetSlot);
    }
}

// The position in the setlist and the song's own slot are separate numbers, and both are needed.
// If position 2 of setlist 0 holds song 9, the call starts with 0, 2, 9.
void ConnectionManager::loadSetlistSongPreset(unsigned setlistSlot, unsigned setlistSongSlot,
                                              unsigned songSlot, unsigned songPresetSlot,
                                              unsigned userPresetSlot)
{
    if (mDevice) {
        mDevice->mPresetInterface.loadSetlistSongPreset(setlistSlot, setlistSongSlot, songSlot,
                                                        songPresetSlot, userPresetSlot);
    }
}

// The returned handle lets the caller end the subscription with QObject::disconnect. Otherwise it
// ends when the context or this object is destroyed. Qt refuses a null context and returns an
// invalid connection. The same holds for the other callOn methods.
QMetaObject::Connection ConnectionManager::callOnSongsListReceived(
    const QObject* context, std::function<void(const std::vector<zorv::SongListEntry>&)> callback)
{
    // Queued delivery copies the arguments and runs the callback from the event loop of the
    // context's thread, so that thread must run one. The reference the callback gets is to the
    // queued copy and ends with the call; a callback that needs the list later must copy it.
    return connect(this, &ConnectionManager::songsListReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The report carries the name but no slot. A subscriber that needs the slot has to learn it
// elsewhere, for example from a songs list.
QMetaObject::Connection ConnectionManager::callOnSongAdded(const QObject* context,
                                                           std::function<void(const QString&)> callback)
{
    return connect(this, &ConnectionManager::songAdded, context, std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnSongRemoved(const QObject* context,
                                                             std::function<void(unsigned)> callback)
{
    return connect(this, &ConnectionManager::songRemoved, context, std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnSongsChanged(
    const QObject* context, std::function<void(const std::vector<zorv::SongChangedListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::songsChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The array type fixes the count at six, so its length says nothing about how many positions are
// in use; that has to be read from the entries.
QMetaObject::Connection ConnectionManager::callOnSongPresetListReceived(
    const QObject* context,
    std::function<void(unsigned, const std::array<zorv::SongPresetListEntry, 6>&)> callback)
{
    return connect(this, &ConnectionManager::songPresetListReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The song slot comes first, so answers to several getSongBpm calls can be told apart.
QMetaObject::Connection
ConnectionManager::callOnSongBpmReceived(const QObject* context,
                                         std::function<void(unsigned, float)> callback)
{
    return connect(this, &ConnectionManager::songBpmReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The arguments are the song slot, the position in the song, the user preset slot, the scene slot,
// the scene name, the footswitch label, and the active and inactive colors. The two strings and
// the two colors can be mixed up without a compile error. The scene name has no counterpart in
// assignPresetToSong.
QMetaObject::Connection ConnectionManager::callOnSongPresetAssigned(
    const QObject* context, std::function<void(unsigned, unsigned, unsigned, zorv::SceneSlot, const QString&,
                                               const QString&, zorv::RgbColor, zorv::RgbColor)>
                                callback)
{
    return connect(this, &ConnectionManager::songPresetAssigned, context, std::move(callback),
                   Qt::QueuedConnection);
}

// One report can hold several entries, so the callback has to go through the whole list.
QMetaObject::Connection ConnectionManager::callOnSongPresetChanged(
    const QObject* context,
    std::function<void(const std::vector<zorv::SongPresetChangedListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::songPresetsChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The song slot comes first, then the two positions that changed places.
QMetaObject::Connection
ConnectionManager::callOnSongPresetSwapped(const QObject* context,
                                           std::function<void(unsigned, unsigned, unsigned)> callback)
{
    return connect(this, &ConnectionManager::songPresetSwapped, context, std::move(callback),
                   Qt::QueuedConnection);
}

// No slot comes with this request, so the subscriber has to work out from its own state which song
// is next. The same goes for the previous song below.
QMetaObject::Connection ConnectionManager::callOnLoadNextSongReceived(const QObject* context,
                                                                      std::function<void()> callback)
{
    return connect(this, &ConnectionManager::loadNextSongReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnLoadPrevSongReceived(const QObject* context,
                                                                      std::function<void()> callback)
{
    return connect(this, &ConnectionManager::loadPrevSongReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The answer arrives as setlistsReceived. Qt does not replay a signal to later subscribers, so
// subscribe before asking.
void ConnectionManager::getSetlists()
{
    if (mDevice) {
        mDevice->mSetlistsInterface.getSetlistList();
    }
}

// The caller does not choose a slot for the new setlist, and the setlistAdded report brings back
// just the name.
void ConnectionManager::addSetlist(const QString& setlistName)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.addSetlist(toUtf8(setlistName));
    }
}

// The setlist commands take SlotNumber where the song commands take plain unsigned, and unwrap it
// at the device call. Both arguments have the same type, so the order matters: 4, 1 moves the
// setlist in slot 4 to slot 1.
void ConnectionManager::moveSetlist(SlotNumber oldSetlistSlot, SlotNumber newSetlistSlot)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.moveSetlist(oldSetlistSlot.value, newSetlistSlot.value);
    }
}

void ConnectionManager::removeSetlist(SlotNumber setlistSlot)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.removeSetlist(setlistSlot.value);
    }
}

void ConnectionManager::renameSetlist(SlotNumber setlistSlot, const QString& setlistName)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.renameSetlist(setlistSlot.value, toUtf8(setlistName));
    }
}

// The answer arrives as setlistSongsReceived with the setlist's slot in front, which matches it to
// the request.
void ConnectionManager::getSetlistSongs(SlotNumber setlistSlot)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.getSetlistSongList(setlistSlot.value);
    }
}

// The second number is the song's own slot, not a position in the setlist. The caller does not
// choose the position.
void ConnectionManager::addSetlistSong(SlotNumber setlistSlot, SlotNumber songSlot)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.addSetlistSong(setlistSlot.value, songSlot.value);
    }
}

// Both song numbers are positions inside the one setlist. With 2, 5, 0 the entry at position 5 of
// setlist 2 moves to position 0.
void ConnectionManager::moveSetlistSong(SlotNumber setlistSlot, SlotNumber oldSetlistSongSlot,
                                        SlotNumber newSetlistSongSlot)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.moveSetlistSong(setlistSlot.value, oldSetlistSongSlot.value,
                                                    newSetlistSongSlot.value);
    }
}

// This takes the position in the setlist, while addSetlistSong takes the song's slot. Passing the
// song's slot here would address whatever entry sits at that position.
void ConnectionManager::removeSetlistSong(SlotNumber setlistSlot, SlotNumber setlistSongSlot)
{
    if (mDevice) {
        mDevice->mSetlistsInterface.removeSetlistSong(setlistSlot.value, setlistSongSlot.value);
    }
}

QMetaObject::Connection ConnectionManager::callOnSetlistsReceived(
    const QObject* context, std::function<void(const std::vector<zorv::SetlistListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::setlistsReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnSetlistAdded(const QObject* context,
                                                              std::function<void(const QString&)> callback)
{
    return connect(this, &ConnectionManager::setlistAdded, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The old slot comes first, then the new one. Queued reports reach one context in the order they
// were emitted, and a subscriber that keeps its own list should apply them in that order.
QMetaObject::Connection
ConnectionManager::callOnSetlistMoved(const QObject* context,
                                      std::function<void(SlotNumber, SlotNumber)> callback)
{
    return connect(this, &ConnectionManager::setlistMoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnSetlistRemoved(const QObject* context,
                                                                std::function<void(SlotNumber)> callback)
{
    return connect(this, &ConnectionManager::setlistRemoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

// These entries are about the setlists themselves; changes to the songs inside them come through
// callOnSetlistSongChanged.
QMetaObject::Connection ConnectionManager::callOnSetlistChanged(
    const QObject* context, std::function<void(const std::vector<zorv::SetlistChangedListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::setlistChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

// Lists for any setlist arrive here. A view that shows one setlist should compare the slot before
// it replaces its content.
QMetaObject::Connection ConnectionManager::callOnSetlistSongsReceived(
    const QObject* context,
    std::function<void(SlotNumber, const std::vector<zorv::SetlistSongListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::setlistSongsReceived, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnSetlistSongAdded(const QObject* context,
                                          std::function<void(SlotNumber, SlotNumber)> callback)
{
    return connect(this, &ConnectionManager::setlistSongAdded, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The order is the setlist, the old position, the new position. All three share a type, so a
// callback that mixes them up still compiles.
QMetaObject::Connection
ConnectionManager::callOnSetlistSongMoved(const QObject* context,
                                          std::function<void(SlotNumber, SlotNumber, SlotNumber)> callback)
{
    return connect(this, &ConnectionManager::setlistSongMoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnSetlistSongChanged(
    const QObject* context,
    std::function<void(const std::vector<zorv::SetlistSongChangedListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::setlistSongChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

// Where songRemoved and setlistRemoved carry a single slot, this report is a list, so one delivery
// can cover several removed entries.
QMetaObject::Connection ConnectionManager::callOnSetlistSongRemoved(
    const QObject* context,
    std::function<void(const std::vector<zorv::SetlistSongRemovedListEntry>&)> callback)
{
    return connect(this, &ConnectionManager::setlistSongRemoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The device is dereferenced without a check, so mDevice must be set before this runs. The
// handlers capture this and must not be called after this object is gone.
void ConnectionManager::setupSongObservables()
{
    zorv::SongsInterface& songs = mDevice->mSongsInterface;
    // The handlers do no work beyond converting and emitting. Callbacks made through the callOn
    // methods run later from their own event loop, not inside the device's event.
    attachEventSlot(songs.SongListReceived,
                    [this](const zorv::SongList& list) { emit songsListReceived(list); });
    attachEventSlot(songs.SongAdded, [this](const std::string& name) { emit songAdded(fromUtf8(name)); });
    attachEventSlot(songs.SongRemoved, [this](unsigned int songSlot) { emit songRemoved(songSlot); });
    attachEventSlot(songs.SongChanged,
                    [this](const zorv::SongChangedList& list) { emit songsChanged(list); });
    attachEventSlot(songs.SongPresetListReceived,
                    [this](unsigned int songSlot, const zorv::SongPresetList& list) {
                        emit songPresetListReceived(songSlot, list);
                    });
    // The scene name and the label are neighbouring strings, as are the two colors, so the order
    // here has to stay in step with both the event and the signal.
    attachEventSlot(
        songs.SongPresetAssigned,
        [this](unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
               zorv::SceneSlot sceneSlot, const std::string& sceneName, const std::string& footswitchLabel,
               const zorv::RgbColor& activeColor, const zorv::RgbColor& inactiveColor) {
            emit songPresetAssigned(songSlot, songPresetSlot, userPresetSlot, sceneSlot, fromUtf8(sceneName),
                                    fromUtf8(footswitchLabel), activeColor, inactiveColor);
        });
    // For a move the order has meaning, from and then to; for the swap below the two positions are
    // interchangeable.
    attachEventSlot(songs.SongPresetMoved, [this](unsigned int songSlot, unsigned int from, unsigned int to) {
        emit songPresetMoved(songSlot, from, to);
    });
    attachEventSlot(songs.SongPresetSwapped, [this](unsigned int songSlot, unsigned int a, unsigned int b) {
        emit songPresetSwapped(songSlot, a, b);
    });
    attachEventSlot(songs.SongPresetChanged,
                    [this](const zorv::SongPresetChangedList& list) { emit songPresetsChanged(list); });
    attachEventSlot(songs.SongBpmReceived,
                    [this](unsigned int songSlot, float bpm) { emit songBpmReceived(songSlot, bpm); });
    attachEventSlot(songs.LoadNextSongReceived, [this] { emit loadNextSongReceived(); });
    attachEventSlot(songs.LoadPrevSongReceived, [this] { emit loadPrevSongReceived(); });
}

// This too needs mDevice to be set first. Slots are wrapped into SlotNumber on the way out, the
// reverse of the unwrapping in the setlist commands, while the song signals keep plain numbers.
void ConnectionManager::setupSetlistObservables()
{
    zorv::SetlistsInterface& setlists = mDevice->mSetlistsInterface;
    attachEventSlot(setlists.SetlistListReceived,
                    [this](const zorv::SetlistList& list) { emit setlistsReceived(list); });
    attachEventSlot(setlists.SetlistAdded,
                    [this](const std::string& name) { emit setlistAdded(fromUtf8(name)); });
    attachEventSlot(setlists.SetlistMoved, [this](unsigned int oldSlot, unsigned int newSlot) {
        emit setlistMoved(SlotNumber(oldSlot), SlotNumber(newSlot));
    });
    attachEventSlot(setlists.SetlistRemoved,
                    [this](unsigned int slot) { emit setlistRemoved(SlotNumber(slot)); });
    attachEventSlot(setlists.SetlistChanged,
                    [this](const zorv::SetlistChangedList& list) { emit setlistChanged(list); });
    attachEventSlot(setlists.SetlistSongListReceived,
                    [this](unsigned int setlist, const zorv::SetlistSongList& songs) {
                        emit setlistSongsReceived(SlotNumber(setlist), songs);
                    });
    // The second number is the song's slot, whereas the move event below gives two positions
    // within the setlist.
    attachEventSlot(setlists.SetlistSongAdded, [this](unsigned int setlist, unsigned int songSlot) {
        emit setlistSongAdded(SlotNumber(setlist), SlotNumber(songSlot));
    });
    attachEventSlot(setlists.SetlistSongMoved,
                    [this](unsigned int setlist, unsigned int from, unsigned int to) {
                        emit setlistSongMoved(SlotNumber(setlist), SlotNumber(from), SlotNumber(to));
                    });
    attachEventSlot(setlists.SetlistSongChanged,
                    [this](const zorv::SetlistSongChangedList& list) { emit setlistSongChanged(list); });
    attachEventSlot(setlists.SetlistSongRemoved,
                    [this](const zorv::SetlistSongRemovedList& list) { emit setlistSongRemoved(list); });
}
