pragma Singleton
import QtQuick 2.15
import com.quarne.InputOrigin 1.0

// The one rule of every scrolling view: the keyboard's focus (Tab, the arrow keys) brings its item into view;
// a pointer's press, click or drag on an item never scrolls the item's view, for that would move the item
// from under the still pointer (and a control would take the scroll for a drag).
QtObject {
    // Whether a view follows a change of its focused, current or selected item now: only after the keyboard.
    readonly property bool allowed: InputOrigin.keyboard

    // Makes row `index` the current row of `view` (a ListView or GridView). A view scrolls to its current row
    // when the row changes: after a pointer it is put back where it stood, before anything is drawn.
    function setCurrentIndex(view, index) {
        var x = view.contentX
        var y = view.contentY
        view.currentIndex = index
        if (allowed)
            return
        view.contentX = x
        view.contentY = y
    }
}
