import QtQuick 2.15
import Singletones 1.0

// Where a row dragged within a list will land: a line along the edge between two rows, centred on it. It is
// drawn in the list's content, from the place of the row it names, so that it stays on the edge however far
// the list is scrolled and whatever the rows' heights. `row` is the row under the pointer (-1 while nothing
// is dragged), `from` the dragged row itself (no line while over it), `after` whether the dragged row goes
// below `row` rather than above it.
Rectangle {
    id: root
    property Flickable list: null
    property int row: -1
    property int from: -1
    property bool after: false
    // The delegate at `row`; looked up again whenever the row changes.
    readonly property Item rowItem: list && row >= 0 && row !== from && list.itemAtIndex ? list.itemAtIndex(row) : null

    parent: list ? list.contentItem : null
    visible: rowItem !== null
    x: rowItem ? rowItem.x : 0
    width: rowItem ? rowItem.width : 0
    height: Theme.focusWidth
    y: rowItem ? Math.max(0, (after ? rowItem.y + rowItem.height : rowItem.y) - height / 2) : 0
    z: 10
    color: Theme.dropMarker
}
