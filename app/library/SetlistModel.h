#pragma once

#include "device-bridge/SlotNumber.h"
#include "library/SetlistSongListModel.h"
#include "shell/IndicesSelection.h"

#include "Shared/SetlistTypes.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <vector>

class ISetlistsManager;
class SongsManager;

// The open setlist: its name and slot, its songs, the user's selection among them and the current song.
// Edits of the setlist become device requests sent one at a time, each from the handler of the device's
// answer to the previous one: removals first, highest position first, then additions in the order given.
// One instance serves whichever setlist is open. GUI thread only.
class SetlistModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(uint slotNumber READ slotNumberValue NOTIFY slotNumberChanged)
    Q_PROPERTY(SetlistSongListModel* songsModel READ songsModel NOTIFY songsModelChanged)
    Q_PROPERTY(IndicesSelection* songsSelection READ songsSelection CONSTANT)
    Q_PROPERTY(int currSongIndex READ currSongIndex WRITE setCurrSongIndex NOTIFY currSongIndexChanged)
    Q_PROPERTY(bool songPartiallyLoaded READ songPartiallyLoaded NOTIFY songPartiallyLoadedChanged)

public:
    SetlistModel(ISetlistsManager* manager, SongsManager* songsManager);

    QString name() const { return mName; }
    void setName(const QString& name);
    // -1 when no setlist is open.
    int slotNumber() const { return mSlotNumber; }
    // Whether a report about this setlist slot is about the setlist shown (none is shown before one opens).
    bool isThisSetlist(unsigned setlistSlot) const;
    void setSlotNumber(int slot);
    int currSongIndex() const { return mCurrSongIndex; }
    SetlistSongListModel* songsModel() { return &mSongs; }
    IndicesSelection* songsSelection() { return &mSongsSelection; }
    bool songPartiallyLoaded() const { return mSongPartiallyLoaded; }

    // Makes the row current and selected and loads its song; whether a load was started.
    bool setCurrSongIndex(int index);
    bool loadSong(int position);
    // For the load that follows the next song list: the row to make current, and whether to force the
    // song's first preset.
    void saveCurrSongIndex(int index, bool forceFirstPreset);
    void skipFirstSetlistSongPresetLoading();
    // Asks the device for the songs of the setlist whose name and slot were set.
    void select();
    void deselect();
    bool waitingForSelectionToBeCompleted() const { return mWaitingForSelection; }
    // The device went away: no pending answer will come, so nothing may keep waiting for one.
    void onDeviceDisconnected();

    void addSlots(const std::vector<int>& songSlots);
    int nextSongSlotToAdd();
    int nextSongSlotToRemove();

    Q_INVOKABLE bool setCurrSongIndexPartial(int index);
    Q_INVOKABLE void add(uint songSlot);
    // The complete new set of song slots: songs no longer listed are removed, new ones added at the end.
    Q_INVOKABLE void modify(QList<int> modifiedSongSlots);
    Q_INVOKABLE void move(uint fromSlot, uint toSlot);
    Q_INVOKABLE void remove(uint slot);
    Q_INVOKABLE void removeSlots(std::vector<int> chosenSlots);
    Q_INVOKABLE void loadSetlistSongPreset(uint assignmentIndex);
    Q_INVOKABLE void auditionPreset(uint displayIndex);
    Q_INVOKABLE void reloadSelectedSong();

signals:
    void nameChanged(QString name);
    void slotNumberChanged(uint slotNumber);
    // Never emitted: the songs model is one object for the model's life.
    void songsModelChanged(SetlistSongListModel* songsModel);
    void currSongIndexChanged(int currSongIndex);
    void songMoved(int from, int to);
    void songPartiallyLoadedChanged(bool value);

private:
    void subscribe();
    SetlistSongListModel::SongInfo buildRow(unsigned songSlot) const;
    void setCurrentIndexSignalled(int index);
    void sendAdd(int songSlot);
    void sendRemove(int position);
    void waitForFirstPreset();
    void onSongsReceived(const std::vector<zorv::SetlistSongListEntry>& entries);
    void onSongAdded(unsigned songSlot);
    void onSongMoved(unsigned from, unsigned to);
    void onSongsRemoved(const std::vector<zorv::SetlistSongRemovedListEntry>& entries);
    uint slotNumberValue() const { return static_cast<uint>(mSlotNumber); }

    ISetlistsManager* mManager;
    SongsManager* mSongsManager;
    SetlistSongListModel mSongs;
    IndicesSelection mSongsSelection;
    QString mName;
    int mSlotNumber = -1;
    int mCurrSongIndex = -1;
    std::vector<int> mRemovalQueue;
    std::vector<int> mAddQueue;
    bool mAdding = false;
    bool mRemoving = false;
    bool mWaitingForSelection = false;
    bool mSkipFirstPreset = false;
    bool mForceFirstPreset = false;
    bool mSongPartiallyLoaded = false;
    // Whether the last setCurrSongIndex got a song load sent.
    bool mLastLoadSent = false;
    QMetaObject::Connection mSelectionWait;
};
