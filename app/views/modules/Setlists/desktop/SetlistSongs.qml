import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The open setlist's songs: play, reorder (drag a song onto another place, or Up and Down) and remove them,
// and add songs of the library (listed below). A click plays a song, Ctrl+click adds one to the selection
// or takes it out, Shift+click selects a range; "Remove" removes exactly the selected songs after asking.
Rectangle {
    id: root
    objectName: "setlistSongs"
    property var setlist: null
    property var songsManager: null
    readonly property var model: setlist ? setlist.songsModel : null
    readonly property var selection: setlist ? setlist.songsSelection : null
    readonly property var selectedRows: selection ? selection.selectedIndices : []
    readonly property int currentRow: setlist ? setlist.currSongIndex : -1

    color: Theme.panel

    // The row a dragged song would land on, -1 while nothing is dragged, and the dragged one's row.
    property int dropRow: -1
    property int dragRow: -1

    function clickRow(row, modifiers) {
        if (modifiers & Qt.ShiftModifier)
            root.selection.addManyIndicesToSelection(row, root.model)
        else if (modifiers & Qt.ControlModifier)
            root.selection.addIndexToSelection(row)
        else
            root.setlist.currSongIndex = row
    }

    function rowAt(x, y) {
        var row = songs.indexAt(songs.contentX + x, songs.contentY + y)
        if (row < 0)
            row = y < 0 ? 0 : songs.count - 1
        return row
    }

    // A song dragged from `fromRow` and dropped on the row at (x, y) of the list takes that row's place.
    function dropSong(fromRow, x, y) {
        var toRow = rowAt(x, y)
        root.dropRow = -1
        root.dragRow = -1
        if (toRow >= 0 && toRow !== fromRow)
            root.setlist.move(fromRow + 1, toRow + 1)
    }

    function selectedNames() {
        var names = []
        var rows = Array.prototype.slice.call(root.selectedRows).sort(function(a, b) { return a - b })
        for (var i = 0; i < rows.length; ++i)
            names.push("\u201c" + root.model.getListItemName(rows[i]) + "\u201d")
        return names
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: root.setlist ? root.setlist.name : qsTr("No setlist open")
        }
        ListView {
            id: songs
            objectName: "setlistSongsListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model
            delegate: ListRow {
                objectName: "setlistSongRow_" + index
                width: songs.width
                text: model.name
                secondaryText: String(model.displayIndex)
                selected: root.selectedRows.indexOf(index) >= 0
                marker: index === root.currentRow ? Theme.accent : "transparent"
                draggable: true
                dragSpace: songs
                onClicked: root.clickRow(index, clickModifiers)
                onDragMoved: { root.dragRow = index; root.dropRow = root.rowAt(x, y) }
                onDragDropped: root.dropSong(index, x, y)
            }
            DropMarker {
                objectName: "setlistDropMarker"
                list: songs
                row: root.dropRow
                from: root.dragRow
                after: root.dropRow > root.dragRow
            }
        }
        RowLayout {
            Layout.fillWidth: true
            FlatButton {
                objectName: "moveSongUpButton"
                text: qsTr("Up")
                enabled: root.currentRow > 0
                onClicked: root.setlist.move(root.currentRow + 1, root.currentRow)
            }
            FlatButton {
                objectName: "moveSongDownButton"
                text: qsTr("Down")
                enabled: root.currentRow >= 0 && root.currentRow < songs.count - 1
                onClicked: root.setlist.move(root.currentRow + 1, root.currentRow + 2)
            }
            FlatButton {
                objectName: "removeSetlistSongsButton"
                Layout.fillWidth: true
                text: qsTr("Remove selected (%1)\u2026").arg(root.selectedRows.length)
                danger: true
                enabled: root.setlist !== null && root.selectedRows.length > 0 && root.selectedRows[0] >= 0
                onClicked: {
                    removeDialog.names = root.selectedNames().join(", ")
                    removeDialog.rows = Array.prototype.slice.call(root.selectedRows)
                    removeDialog.ask()
                }
            }
        }
        // The presets of the song being played: a click auditions one of them in the setlist's place.
        Flow {
            objectName: "setlistSongPresets"
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            visible: root.setlist !== null && root.currentRow >= 0 && root.songsManager !== null
                     && root.songsManager.activeSongModel.initialized
            Text {
                height: Theme.buttonHeight
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Audition")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Repeater {
                model: parent.visible ? 6 : 0
                delegate: FlatButton {
                    readonly property var footswitch: root.songsManager.activeSongModel.getAssignment(index)
                    objectName: "auditionPresetButton_" + index
                    visible: !footswitch.isEmpty
                    text: qsTr("%1: %2").arg(index + 1).arg(footswitch.presetName)
                    checkable: true
                    checked: footswitch.isActive
                    onClicked: root.setlist.auditionPreset(footswitch.presetSlot)
                }
            }
        }
        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Add from the song library")
        }
        ListView {
            id: library
            objectName: "setlistLibraryListView"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.rowHeight * 6
            clip: true
            model: root.songsManager ? root.songsManager.songsListModel : null
            delegate: ListRow {
                objectName: "librarySongRow_" + index
                width: library.width
                text: model.name
                enabled: root.setlist !== null
                onClicked: {
                    root.model.requestEmptySlotsCheck()
                    if (root.model.hasEmptySlots)
                        root.setlist.add(model.songSlot)
                }
            }
        }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeSetlistSongsDialog"
        // Taken when the dialog opens: what will be lost, and exactly those rows are removed.
        property string names: ""
        property var rows: []
        title: rows.length === 1 ? qsTr("Take 1 song out of the setlist?")
                                 : qsTr("Take %1 songs out of the setlist?").arg(rows.length)
        text: qsTr("%1 will be taken out of \u201c%2\u201d. The songs stay in the song library.")
              .arg(names).arg(root.setlist ? root.setlist.name : "")
        confirmText: qsTr("Take out")
        onAccepted: root.setlist.removeSlots(rows.map(function(row) { return row + 1 }))
    }
}
