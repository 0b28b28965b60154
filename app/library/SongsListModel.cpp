/*
 * Keeps two independent orders: rows run by name after a device report, while each song's slot is
 * its place in the device's list. Looking up a slot therefore scans the rows, and the neighbour
 * and tempo getters build on that scan. A full report numbers the slots by counting; additions and
 * removals only shift the stored numbers, so they must be applied one by one in the order the
 * device made them. Resets, additions and removals end with isEmptyChanged and updated, even when
 * emptiness stayed the same.
 */
#include "library/SongsListModel.h"

#include "library/LibraryQmlTypes.h"

#include <QRegularExpression>

#include <algorithm>

SongsListModel::SongsListModel() : VexaListModel(nullptr)
{
    registerLibraryMetaTypes();
    setNoEmptySlotsMessage(MailboxEventType::SongsFull);
    setListLimit(kListLimit);
}

int SongsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mSongs.size();
}

QVariant SongsListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, so this test covers it too.
    if (index.row() < 0 || index.row() >= mSongs.size()) {
        return {};
    }
    const SongDisplayInfo& song = mSongs[index.row()];
    switch (role) {
    case NameRole:
        return song.name;
    case SlotRole:
        return static_cast<unsigned int>(song.slot);
    case NotesRole:
        return song.notes;
    default:
        return {};
    }
}

QHash<int, QByteArray> SongsListModel::roleNames() const
{
    return {{NameRole, "name"}, {SlotRole, "songSlot"}, {NotesRole, "notes"}};
}

void SongsListModel::reset(QList<SongDisplayInfo> songs)
{
    beginResetModel();
    mSongs = std::move(songs);
    endResetModel();
    emit isEmptyChanged(isEmpty());
    emit updated();
}

bool SongsListModel::getSongBpmActive(uint slot) const
{
    const int row = getListIndexForSlot(slot);
    return row >= 0 && mSongs[row].bpmActive;
}

// A scan is needed because the rows are not ordered by slot.
int SongsListModel::getListIndexForSlot(uint slot) const
{
    for (int row = 0; row < mSongs.size(); ++row) {
        if (mSongs[row].slot == slot) {
            return row;
        }
    }
    return -1;
}

// The neighbour is the next row, not the next number: slot 2 may be followed by slot 7. The last
// row and an unknown slot both give -1.
int SongsListModel::getSongSlotAfter(uint slot) const
{
    const int row = getListIndexForSlot(slot);
    if (row < 0 || row + 1 >= mSongs.size()) {
        return -1;
    }
    return static_cast<int>(mSongs[row + 1].slot);
}

int SongsListModel::getSongSlotBefore(uint slot) const
{
    const int row = getListIndexForSlot(slot);
    // Catches the first row and the -1 of an unknown slot in one test.
    if (row <= 0) {
        return -1;
    }
    return static_cast<int>(mSongs[row - 1].slot);
}

int SongsListModel::getSongSlotForListIndex(int index) const
{
    if (index < 0 || index >= mSongs.size()) {
        return -1;
    }
    return static_cast<int>(mSongs[index].slot);
}

QString SongsListModel::getListItemName(int index) const
{
    return index >= 0 && index < mSongs.size() ? mSongs[index].name : QString();
}

QString SongsListModel::getSongNotes(int index) const
{
    return index >= 0 && index < mSongs.size() ? mSongs[index].notes : QString();
}

QList<SongDisplayInfo> SongsListModel::getSongsForFilter(QString filterText) const
{
    static const QRegularExpression kWhitespace(QStringLiteral("\\s+"));
    const QStringList parts = filterText.split(kWhitespace, Qt::SkipEmptyParts);
    QList<SongDisplayInfo> found;
    for (const SongDisplayInfo& song : mSongs) {
        // With no parts, as for blank text, all_of is true and the whole list is returned. "red
        // so" finds "Some Red Song", since the order of the parts does not matter.
        const bool matches = std::all_of(parts.begin(), parts.end(), [&song](const QString& part) {
            return song.name.contains(part, Qt::CaseInsensitive);
        });
        if (matches) {
            SongDisplayInfo copy;
            copy.name = song.name;
            copy.notes = song.notes;
            copy.slot = song.slot;
            found.append(copy);
        }
    }
    return found;
}

bool SongsListModel::isEmpty() const
{
    return mSongs.isEmpty();
}

const QList<SongDisplayInfo>& SongsListModel::getSongs() const
{
    return mSongs;
}

bool SongsListModel::containsSongWithSlot(unsigned slot) const
{
    return getListIndexForSlot(slot) >= 0;
}

void SongsListModel::reset(const std::vector<zorv::SongListEntry>& entries)
{
    beginResetModel();
    mSongs.clear();
    // Slots are counted in the order of the report, so this must happen before the sort. "Zebra",
    // "Alpha" become slots 1 and 2, and then "Alpha" with slot 2 moves to row 0.
    uint32_t slot = 1;
    for (const zorv::SongListEntry& entry : entries) {
        SongDisplayInfo song;
        song.name = QString::fromStdString(entry.songName);
        song.notes = QString::fromStdString(entry.songNotes);
        song.slot = slot++;
        song.bpmActive = entry.songBpmActive;
        song.bpm = entry.songBpm;
        mSongs.append(song);
    }
    sortByName();
    endResetModel();
    emit isEmptyChanged(isEmpty());
    emit updated();
}

void SongsListModel::updateSongs(const std::vector<zorv::SongChangedListEntry>& entries)
{
    beginResetModel();
    // Entries are matched by slot and unknown slots are skipped. A new name can move a row, hence
    // the model reset and a single sort once all entries are in; slots do not change here, so the
    // lookups stay right throughout.
    for (const zorv::SongChangedListEntry& entry : entries) {
        const int row = getListIndexForSlot(entry.songSlot);
        if (row < 0) {
            continue;
        }
        SongDisplayInfo& song = mSongs[row];
        song.name = QString::fromStdString(entry.songName);
        song.notes = QString::fromStdString(entry.songNotes);
        song.bpmActive = entry.songBpmActive;
        song.bpm = entry.songBpm;
    }
    sortByName();
    emit updated();
    endResetModel();
}

void SongsListModel::addSong(const QString& name)
{
    // Frees slot 1 before the new song takes it, so no two rows share a slot. With B in slot 1 and
    // D in slot 2, adding C gives B 2, D 3 and C 1, inserted at row 1.
    for (SongDisplayInfo& song : mSongs) {
        ++song.slot;
    }
    announceAllSlotsChanged();

    SongDisplayInfo added;
    added.name = name;
    added.slot = 1;
    // Must use the same comparison as sortByName to keep the rows sorted. A song with an equal
    // name goes before the existing ones; without a later name the position is the end.
    const auto position = std::find_if(mSongs.begin(), mSongs.end(),
                                       [&name](const SongDisplayInfo& song) { return !(song.name < name); });
    const int row = static_cast<int>(position - mSongs.begin());
    beginInsertRows(QModelIndex(), row, row);
    mSongs.insert(row, added);
    endInsertRows();
    emit isEmptyChanged(isEmpty());
    emit updated();
}

void SongsListModel::removeSong(unsigned slot)
{
    const int row = getListIndexForSlot(slot);
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        mSongs.removeAt(row);
        endRemoveRows();
    }
    // Closes the gap in the numbering: removing slot 2 of 1, 2, 3 turns 3 into 2. This also runs
    // when no row held the slot.
    for (SongDisplayInfo& song : mSongs) {
        if (song.slot > slot) {
            --song.slot;
        }
    }
    announceAllSlotsChanged();
    emit isEmptyChanged(isEmpty());
    emit updated();
}

// QString's < compares character codes, so "Zoo" comes before "apple". The sort is not stable:
// songs with equal names may change places.
void SongsListModel::sortByName()
{
    std::sort(mSongs.begin(), mSongs.end(),
              [](const SongDisplayInfo& left, const SongDisplayInfo& right) { return left.name < right.name; });
}

void SongsListModel::announceAllSlotsChanged()
{
    // Also when no slot changed: the views count on the signal after every addition and removal.
    if (!mSongs.isEmpty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {SlotRole});
    }
}
