import QtQuick 2.15
import com.quarne.AppSettings 1.0

// Keeps the row a list was left scrolled to between runs, as "<category>/firstShownRow" of the settings
// store. A list fills when the device or the service reports it: the kept row is scrolled to once it
// exists, and the row is kept once the list rests, not at every step of a scroll.
Item {
    id: root
    objectName: "keptListPosition"
    property Flickable listView: null
    property string category: ""
    property bool restored: false

    visible: false

    AppSettings {
        id: kept
        category: root.category
        property int firstShownRow: 0
    }
    function restore() {
        if (restored || !listView || listView.count === 0)
            return
        restored = true
        if (kept.firstShownRow > 0 && kept.firstShownRow < listView.count)
            listView.positionViewAtIndex(kept.firstShownRow, ListView.Beginning)
    }
    Component.onCompleted: restore()
    onListViewChanged: restore()
    Connections {
        target: root.listView
        function onCountChanged() { root.restore() }
        function onContentYChanged() { if (root.restored) keepTimer.restart() }
    }
    Timer {
        id: keepTimer
        interval: 250
        onTriggered: kept.firstShownRow = Math.max(0, root.listView.indexAt(0, root.listView.contentY + 1))
    }
}
