#pragma once

#include <QObject>

#include <cstddef>
#include <optional>
#include <vector>

class QAbstractListModel;

// A multiple selection of a list's rows with a current row: click, control-click and shift-click, and the
// index arithmetic for rows removed or moved. The list's owner keeps it in step with the list. GUI thread
// only.
class IndicesSelection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::vector<int> selectedIndices READ selectedIndices NOTIFY selectedIndicesChanged)

public:
    explicit IndicesSelection(QObject* parent = nullptr);

    // Click: the row becomes current, the shift-click anchor and the whole selection (-1 included).
    void setCurrentIndex(int index);
    // Control-click: adds the row, or removes it unless it is the first (current) entry.
    Q_INVOKABLE void addIndexToSelection(int index);
    // Shift-click: selects the rows from the anchor to toIndex, replacing the previous range.
    Q_INVOKABLE void addManyIndicesToSelection(int toIndex, QAbstractListModel* wholeModel);
    // The row at index was removed from the list.
    void removeIndexFromSelection(int index);
    // The selected row prevIndex is now at newIndex.
    Q_INVOKABLE void updateSelectedIndex(int prevIndex, int newIndex);
    // The row at fromIndex moved to toIndex; the rows in between shifted by one.
    Q_INVOKABLE void updateSelectedIndicesAfterMovement(int fromIndex, int toIndex);
    // The row left the list: it leaves the selection, and every selected row, the current row and the
    // anchor after it move up one, so that the selection keeps naming the same items whether or not the
    // removed row was selected. A removed current row or anchor becomes the last selected row (-1 when none).
    void rowRemoved(int index);
    // The row moved from fromIndex to toIndex: the selection, the current row and the anchor follow their
    // items, the moved one included.
    void rowMoved(int fromIndex, int toIndex);
    // Where a row of the list stands once the row at fromIndex has moved to toIndex.
    static int rowAfterMove(int row, int fromIndex, int toIndex);
    // Back to the current row alone.
    Q_INVOKABLE void resetSelection();

    int currentIndex() const;
    bool isSelected(int index) const;
    // In the order the rows were added.
    std::vector<int> selectedIndices() const;

    // Unlimited unless set; the system's own lists never set it.
    void setMaxSelectionSize(std::optional<std::size_t> size);

signals:
    void selectedIndicesChanged(std::vector<int> indices);

private:
    void emitChanged();
    bool isFull() const;
    void removeEntry(int index);

    int mCurrentIndex = -1;
    int mLastSelectedIndex = -1;
    std::vector<int> mSelectedIndices;
    std::optional<std::size_t> mMaxSelectionSize;
};
