#pragma once

#include "device-bridge/LoadedPresetInfo.h"
#include "library/SetlistListModel.h"
#include "library/SetlistModel.h"
#include "shell/IndicesSelection.h"

#include <QObject>

class ISetlistsManager;
class SongsManager;

// The views' entry to the setlists: the list of setlists, the open setlist and the user's selection of
// setlists. It decides which setlist is open: on the user's request, when setlists are added, moved,
// removed or renamed, when the device sends the list again and when the device loads a preset of a setlist
// song itself. The open setlist's index follows the device's answer. GUI thread only.
class SetlistsUiManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currSetlistIndex READ currSetlistIndex WRITE setCurrSetlistIndex NOTIFY currSetlistIndexChanged)
    Q_PROPERTY(IndicesSelection* selectedSetlists READ selectedSetlists CONSTANT)
    Q_PROPERTY(SetlistModel* currSetlist READ currSetlist NOTIFY currSetlistChanged)
    Q_PROPERTY(SetlistListModel* setlistList READ setlistList CONSTANT)

public:
    SetlistsUiManager(ISetlistsManager* manager, SongsManager* songsManager);

    int currSetlistIndex() const { return mCurrentSetlistIndex; }
    void setCurrSetlistIndex(int index);
    IndicesSelection* selectedSetlists() { return &mSelectedSetlists; }
    // Null while no setlist is open.
    SetlistModel* currSetlist() { return mCurrentSetlistIndex < 0 ? nullptr : &mCurrentSetlist; }
    SetlistListModel* setlistList() { return &mSetlistList; }
    // The setlist model whatever the index.
    SetlistModel* getSetlistModel() { return &mCurrentSetlist; }
    void initSetlist(int row);

    Q_INVOKABLE void loadSetlistAndSong(uint setlistSlot, uint songSlot, bool forceFirstSongPresetLoading = false);
    Q_INVOKABLE void loadSelectedSongAndItsFirstPreset();

public slots:
    void onPresetLoaded(LoadedPresetInfo loadedPresetInfo);
    // A lost device answers nothing: the open setlist stops waiting, so that it can be changed again.
    void onDeviceConnectedChanged(bool connected);

signals:
    void currSetlistChanged();
    void currSetlistIndexChanged(int index);
    void setlistMoved(int from, int to);

private:
    void subscribe();
    void setIndexSignalled(int index);
    void onSetlistMoved(unsigned from, unsigned to);
    void onSetlistRemoved(unsigned slot);

    ISetlistsManager* mManager;
    SetlistModel mCurrentSetlist;
    SetlistListModel mSetlistList;
    IndicesSelection mSelectedSetlists;
    int mCurrentSetlistIndex = -1;
    int mPendingRemovals = 0;
    // Across a removal sequence: whether the open setlist went, and the row it left.
    bool mOpenSetlistRemoved = false;
};
