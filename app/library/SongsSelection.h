#pragma once

#include <QObject>

#include <vector>

class SongsListModel;

// The songs the user selected, by song slot, in the order they were selected, with the song loaded or
// chosen last and the anchor of a range selection. Song slots shift when the device removes a song, so the
// selection is renumbered with the list. GUI thread only.
class SongsSelection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::vector<uint> selectedSongSlots READ selectedSongSlots NOTIFY selectedSongSlotsChanged)

public:
    explicit SongsSelection(QObject* parent = nullptr);

    // Toggle: adds the song, or removes it unless it was selected first.
    Q_INVOKABLE void addSongToSelection(uint songSlot);
    // Range: from the anchor to the song, replacing the range selected last.
    Q_INVOKABLE void addManySongsToSelection(uint toSlot, SongsListModel* songsModel);
    // Back to the active song alone.
    Q_INVOKABLE void resetSelection();

    // The song becomes active, the anchor and the only selected one.
    void setActiveSongSlot(unsigned slot);
    // The device removed the song; the songs above it moved down one slot.
    void removeSongFromSelection(unsigned slot);
    unsigned activeSongSlot() const { return mActiveSongSlot; }
    std::vector<uint> selectedSongSlots() const { return mSelectedSongSlots; }

signals:
    void selectedSongSlotsChanged(std::vector<uint> selectedSongSlots);

private:
    bool isSelected(unsigned slot) const;
    void unselect(unsigned slot);

    unsigned mActiveSongSlot = 0;
    unsigned mAnchor = 0;
    std::vector<uint> mSelectedSongSlots;
};
