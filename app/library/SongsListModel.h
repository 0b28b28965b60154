#pragma once

#include "library/SongDisplayInfo.h"
#include "library/VexaListModel.h"

#include "Shared/SongTypes.h"

#include <QList>
#include <QString>

#include <vector>

// The device's songs sorted by name. Slots are the songs' places in the device's list, so the model
// renumbers them when the device adds a song (it takes slot 1) or removes one. The instance owned by the
// songs manager follows the device; a second one holds the views' search results. GUI thread only.
class SongsListModel : public VexaListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    static constexpr unsigned long kListLimit = 200;

    enum SongRole
    {
        NameRole = Qt::DisplayRole,
        SlotRole = Qt::UserRole + 1,
        NotesRole,
    };
    Q_ENUM(SongRole)

    SongsListModel();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the rows with the views' own list, kept in the given order.
    Q_INVOKABLE void reset(QList<SongDisplayInfo> songs);
    Q_INVOKABLE bool getSongBpmActive(uint slot) const;
    // -1 for a slot no row holds.
    Q_INVOKABLE int getListIndexForSlot(uint slot) const;
    Q_INVOKABLE int getSongSlotAfter(uint slot) const;
    Q_INVOKABLE int getSongSlotBefore(uint slot) const;
    Q_INVOKABLE int getSongSlotForListIndex(int index) const;
    Q_INVOKABLE QString getListItemName(int index) const override;
    Q_INVOKABLE QString getSongNotes(int index) const;
    // The rows whose name holds every whitespace-separated part of the text, in any letter case.
    Q_INVOKABLE QList<SongDisplayInfo> getSongsForFilter(QString filterText) const;

    bool isEmpty() const;
    const QList<SongDisplayInfo>& getSongs() const;
    bool containsSongWithSlot(unsigned slot) const;

    // The device's reports.
    void reset(const std::vector<zorv::SongListEntry>& entries);
    void updateSongs(const std::vector<zorv::SongChangedListEntry>& entries);
    void addSong(const QString& name);
    void removeSong(unsigned slot);
    void sortByName();

signals:
    void isEmptyChanged(bool isEmpty);

private:
    void announceAllSlotsChanged();

    QList<SongDisplayInfo> mSongs;
};
