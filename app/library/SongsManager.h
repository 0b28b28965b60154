#pragma once

#include "device-bridge/LoadedPresetInfo.h"
#include "library/SongUiModel.h"
#include "library/SongsListModel.h"
#include "library/SongsSelection.h"

#include <QObject>
#include <QString>

#include <vector>

class IScenesManager;
class ISongsManager;
class PresetsProvider;
class SongsModeLayoutProvider;

// The song library's controller: owns the songs list, the active song and the song selection, routes the
// device's song events to them and runs the song loading protocol. A song is loaded by asking the device
// for its presets and tempo and, depending on the request and the songs footswitch layout, by then loading
// its first preset; while that preset load is outstanding no other song is loaded. Several songs are
// removed one device request at a time. GUI thread only.
class SongsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SongsListModel* songsListModel READ getSongsListModel CONSTANT)
    Q_PROPERTY(SongUiModel* activeSongModel READ getActiveSongModel CONSTANT)
    Q_PROPERTY(SongsSelection* songsSelection READ getSongsSelection CONSTANT)
    Q_PROPERTY(bool songPartiallyLoaded READ getSongPartiallyLoaded NOTIFY songPartiallyLoadedChanged)
    Q_PROPERTY(bool setlistActive READ getSetlistActive WRITE setSetlistActive NOTIFY setlistActiveChanged)

public:
    SongsManager(ISongsManager* songsManager, IScenesManager* scenesManager, PresetsProvider* presetsProvider,
                 const SongsModeLayoutProvider& layoutProvider);

    SongsListModel* getSongsListModel() { return &mSongsList; }
    SongUiModel* getActiveSongModel() { return &mActiveSong; }
    SongsSelection* getSongsSelection() { return &mSongsSelection; }
    bool getSongPartiallyLoaded() const { return mSongPartiallyLoaded; }
    bool getSetlistActive() const { return mSetlistActive; }
    void setSetlistActive(bool setlistActive);
    // False from a load request until the song's presets or tempo arrive.
    bool getSongPresetUpdated() const { return mSongPresetUpdated; }
    bool isWaitingForPresetLoad() const { return mWaitingForPresetLoad; }

    Q_INVOKABLE bool loadFirstSongWithFirstPreset();
    Q_INVOKABLE bool loadSong(uint slot, bool loadFirstSongPreset = true, bool forceFirstSongPresetLoading = false);
    // Makes the song the active one without loading it.
    Q_INVOKABLE bool loadSongPartially(uint slot);
    Q_INVOKABLE bool loadSongWithFirstPreset(uint slot);
    Q_INVOKABLE void addSong(QString name);
    Q_INVOKABLE void removeSong(uint slot);
    Q_INVOKABLE void removeSongs(std::vector<uint> chosenSlots);
    Q_INVOKABLE void renameSong(uint slot, QString name);
    Q_INVOKABLE void deselectActiveSong();

public slots:
    void onPresetLoaded(LoadedPresetInfo loadedPresetInfo);
    void onCurrSetlistIndexChanged(int index);
    void onCurrSetlistSongIndexChanged(int index);
    // A lost device answers nothing: a pending preset wait or removal sequence ends with the connection.
    void onDeviceConnectedChanged(bool connected);

signals:
    void songRemoved(uint slot);
    // The device refused `setting` (the name of the operation the views called): a watch waiting for it
    // ends at once.
    void changeRefused(const QString& setting);
    void songLoaded(uint slot, bool partially = false);
    void songBpmReceived(uint slot, float bpm);
    void setlistActiveChanged(bool setlistActive);
    void songPartiallyLoadedChanged(bool partiallyLoaded);
    void waitingForPresetLoadEnded();

private:
    void subscribe();
    bool requestSong(unsigned slot, bool firstPresetPending);
    bool layoutLoadsFirstPreset() const;
    void onSongPresetListReceived(unsigned slot, const std::array<zorv::SongPresetListEntry, 6>& entries);
    void onSongRemoved(unsigned slot);
    void followActiveSongThroughRemoval(unsigned slot, int row);
    void loadSongAfterRemoval(bool firstPresetPending);
    void sendNextRemoval();
    void endPresetWait();

    ISongsManager* mSongsManager;
    const SongsModeLayoutProvider& mLayoutProvider;
    SongsListModel mSongsList;
    SongUiModel mActiveSong;
    SongsSelection mSongsSelection;
    bool mSetlistActive = false;
    bool mSongPresetUpdated = true;
    bool mFirstPresetPending = false;
    // List rows of the songs still to remove, highest first; the back one is being removed.
    std::vector<int> mRemovalQueue;
    // The active song across a removal sequence: its slot while it stays, or the row it left.
    bool mTrackingActiveSong = false;
    unsigned mRemovalActiveSlot = 0;
    int mRemovalActiveRow = -1;
    bool mRemovalActiveRemoved = false;
    int mCurrentSetlistSlot = 1;
    int mCurrentSetlistSongSlot = 1;
    bool mLoadRequested = false;
    bool mSongPartiallyLoaded = false;
    bool mWaitingForPresetLoad = false;
};
