/*
 * Keeps the selected rows in a vector, in the order they were added, beside a current row and the
 * anchor from which a shift-click range grows. Clicks rebuild or edit that vector; the removal and
 * move methods renumber it after the list has changed. The list is not observed, so its owner has
 * to report removals and moves. Listeners receive the complete vector, not a difference.
 */
#include "shell/IndicesSelection.h"

#include "log/Logger.h"

#include <QAbstractListModel>

#include <algorithm>

IndicesSelection::IndicesSelection(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<std::vector<int>>("std::vector<int>");
}

void IndicesSelection::setCurrentIndex(int index)
{
    mCurrentIndex = index;
    mLastSelectedIndex = index;
    // For -1 the vector holds the single entry -1 and is not empty; the size limit is not
    // consulted here.
    mSelectedIndices = {index};
    emitChanged();
}

void IndicesSelection::addIndexToSelection(int index)
{
    bool changed = false;
    if (!isSelected(index)) {
        if (!isFull()) {
            mSelectedIndices.push_back(index);
            changed = true;
        }
    } else if (mSelectedIndices.front() != index) {
        // The first entry is the current row, which a control-click never deselects.
        removeEntry(index);
        changed = true;
    }
    // After an addition the anchor is the new row, otherwise the latest entry left: with {2, 5,
    // 7}, a control-click on 7 leaves {2, 5} and the anchor at 5.
    mLastSelectedIndex = mSelectedIndices.empty() ? -1 : mSelectedIndices.back();
    if (changed) {
        emitChanged();
    }
}

void IndicesSelection::addManyIndicesToSelection(int toIndex, QAbstractListModel* wholeModel)
{
    if (!wholeModel) {
        Logger::get().write(LogCategory::QML, spdlog::level::warn,
                            "Range selection requested without the list it selects from");
    }
    // Without a list the row count is 0, so no index is in range and the selection stays as it
    // was, though the signal is still sent.
    const int rows = wholeModel ? wholeModel->rowCount() : 0;
    const int anchor = mLastSelectedIndex;
    const auto inList = [rows](int index) { return index >= 0 && index < rows; };
    if (inList(anchor) && inList(toIndex)) {
        // Undo the previous range on either side of the anchor; the current row stays selected.
        for (int i = anchor + 1; i < rows && isSelected(i); ++i) {
            if (i != mCurrentIndex) {
                removeEntry(i);
            }
        }
        for (int i = anchor - 1; i >= 0 && isSelected(i); --i) {
            if (i != mCurrentIndex) {
                removeEntry(i);
            }
        }
        const auto add = [this](int index) {
            if (!isSelected(index)) {
                mSelectedIndices.push_back(index);
            }
        };
        // With anchor and current row 5, entries {5, 6, 7, 8} and toIndex 3, the loops above leave
        // {5} and this branch appends 4, then 3. Filling outward from the anchor means a size
        // limit cuts off the rows farthest from it. The anchor itself is not moved, so repeated
        // shift-clicks pivot on the same row.
        if (toIndex < anchor) {
            for (int i = anchor - 1; i >= toIndex && !isFull(); --i) {
                add(i);
            }
        } else {
            for (int i = anchor; i <= toIndex && !isFull(); ++i) {
                add(i);
            }
        }
    }
    emitChanged();
}

void IndicesSelection::removeIndexFromSelection(int index)
{
    if (!isSelected(index)) {
        return;
    }
    removeEntry(index);
    if (mSelectedIndices.empty()) {
        if (mLastSelectedIndex == index) {
            mLastSelectedIndex = -1;
        }
        if (mCurrentIndex == index) {
            mCurrentIndex = -1;
        }
    } else {
        // Entries are renumbered before back() is read, so a replacement is already in the
        // shortened list's numbering: removing current row 2 from {2, 5} gives {4} and current row
        // 4.
        for (int& entry : mSelectedIndices) {
            if (entry > index) {
                --entry;
            }
        }
        // The owner moves the current row itself when the removal shifted it; only a removed current
        // row or anchor is replaced here.
        if (mLastSelectedIndex == index) {
            mLastSelectedIndex = mSelectedIndices.back();
        }
        if (mCurrentIndex == index) {
            mCurrentIndex = mSelectedIndices.back();
        }
    }
    emitChanged();
}

void IndicesSelection::updateSelectedIndex(int prevIndex, int newIndex)
{
    const auto entry = std::find(mSelectedIndices.begin(), mSelectedIndices.end(), prevIndex);
    if (entry == mSelectedIndices.end()) {
        return;
    }
    *entry = newIndex;
    if (mLastSelectedIndex == prevIndex) {
        mLastSelectedIndex = newIndex;
    }
    emitChanged();
}

void IndicesSelection::updateSelectedIndicesAfterMovement(int fromIndex, int toIndex)
{
    for (int& entry : mSelectedIndices) {
        if (entry > fromIndex && entry <= toIndex) {
            --entry;
        } else if (entry >= toIndex && entry < fromIndex) {
            ++entry;
        }
    }
    emitChanged();
}

void IndicesSelection::rowRemoved(int index)
{
    removeEntry(index);
    for (int& entry : mSelectedIndices) {
        if (entry > index) {
            --entry;
        }
    }
    // Taken after the renumbering, so follow assigns it without shifting it again: removing row 3
    // from {1, 3, 6} leaves {1, 5}, and an anchor on 3 becomes 5.
    const int replacement = mSelectedIndices.empty() ? -1 : mSelectedIndices.back();
    const auto follow = [index, replacement](int& value) {
        if (value == index) {
            value = replacement;
        } else if (value > index) {
            --value;
        }
    };
    follow(mCurrentIndex);
    follow(mLastSelectedIndex);
    emitChanged();
}

void IndicesSelection::rowMoved(int fromIndex, int toIndex)
{
    if (fromIndex == toIndex) {
        return;
    }
    const auto follow = [fromIndex, toIndex](int& value) { value = rowAfterMove(value, fromIndex, toIndex); };
    for (int& entry : mSelectedIndices) {
        follow(entry);
    }
    follow(mCurrentIndex);
    follow(mLastSelectedIndex);
    emitChanged();
}

int IndicesSelection::rowAfterMove(int row, int fromIndex, int toIndex)
{
    if (row == fromIndex) {
        return toIndex;
    }
    // toIndex is the row's final position: moving 1 to 4 maps rows 2 to 4 onto 1 to 3, and moving
    // 4 to 1 maps rows 1 to 3 onto 2 to 4.
    if (fromIndex < row && row <= toIndex) {
        return row - 1;
    }
    if (toIndex <= row && row < fromIndex) {
        return row + 1;
    }
    return row;
}

void IndicesSelection::resetSelection()
{
    mLastSelectedIndex = mCurrentIndex;
    mSelectedIndices = {mCurrentIndex};
    emitChanged();
}

int IndicesSelection::currentIndex() const
{
    return mCurrentIndex;
}

bool IndicesSelection::isSelected(int index) const
{
    return std::find(mSelectedIndices.begin(), mSelectedIndices.end(), index) != mSelectedIndices.end();
}

std::vector<int> IndicesSelection::selectedIndices() const
{
    return mSelectedIndices;
}

void IndicesSelection::setMaxSelectionSize(std::optional<std::size_t> size)
{
    // A selection already larger than the new limit is not trimmed; the limit only stops later
    // additions.
    mMaxSelectionSize = size;
}

void IndicesSelection::emitChanged()
{
    emit selectedIndicesChanged(mSelectedIndices);
}

bool IndicesSelection::isFull() const
{
    return mMaxSelectionSize && mSelectedIndices.size() >= *mMaxSelectionSize;
}

void IndicesSelection::removeEntry(int index)
{
    // Keeps the order of the remaining entries; an absent index is a no-op, which rowRemoved
    // relies on.
    mSelectedIndices.erase(std::remove(mSelectedIndices.begin(), mSelectedIndices.end(), index),
                           mSelectedIndices.end());
}
