#pragma once

#include "device-bridge/SlotNumber.h"
#include "library/VexaListModel.h"

#include <QList>
#include <QMetaObject>
#include <QString>

#include <vector>

class SongsManager;

// The songs of the open setlist in setlist order (row r is position r + 1), each naming a song of the song
// library by its slot. While a song load waits for its first preset, no other song is loaded. GUI thread.
class SetlistSongListModel : public VexaListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    static constexpr unsigned long kListLimit = 99;

    struct SongInfo
    {
        unsigned songSlot = 0;
        QString name;
        QString notes;
    };

    enum Roles
    {
        NameRole = 0,
        NotesRole = 1,
        DisplayIndexRole = 2,
        SongSlotRole = 3,
    };
    Q_ENUM(Roles)

    explicit SetlistSongListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QList<int> getSlots() const;
    Q_INVOKABLE QString getListItemName(int index) const override;
    Q_INVOKABLE int getListIndexForSlot(uint slot) const;

    bool isEmpty() const { return mRows.empty(); }
    bool indexIsValid(int index) const;
    bool songCanBeLoaded(int index) const;
    bool isWaitingForPresetLoad() const { return mWaitingForPresetLoad; }
    // Asks the songs manager to load the song of the row; false when nothing could be asked.
    bool loadSong(SongsManager* songsManager, int row, bool loadFirstPreset, bool forceFirstPreset);
    // Whether the songs manager took the last load asked of loadSong.
    bool lastLoadAccepted() const { return mLastLoadAccepted; }
    // Ends a wait for a preset load that will not come.
    void stopWaitingForPresetLoad();

    void reset(const std::vector<SongInfo>& rows);
    void add(const SongInfo& row);
    void move(SlotNumber from, SlotNumber to);
    void remove(SlotNumber position);
    void update(SlotNumber position, const SongInfo& row);
    void clear();

signals:
    void isEmptyChanged(bool isEmpty);

private:
    bool isPosition(SlotNumber position) const { return position.value >= 1 && position.value <= mRows.size(); }

    std::vector<SongInfo> mRows;
    bool mWaitingForPresetLoad = false;
    bool mLastLoadAccepted = false;
    QMetaObject::Connection mPresetWait;
};
