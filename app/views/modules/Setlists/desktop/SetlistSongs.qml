import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The open setlist's songs: play, reorder and remove them, and add songs of the library (listed below).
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
                onClicked: {
                    if (selectButton.checked)
                        root.selection.addIndexToSelection(index)
                    else
                        root.setlist.currSongIndex = index
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            FlatButton {
                id: selectButton
                objectName: "selectSetlistSongsButton"
                text: qsTr("Select")
                checkable: true
                onClicked: checked = !checked
            }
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
                text: qsTr("Remove selected (%1)").arg(root.selectedRows.length)
                enabled: root.setlist !== null && root.selectedRows.length > 0 && root.selectedRows[0] >= 0
                onClicked: root.setlist.removeSlots(root.selectedRows.map(function(row) { return row + 1 }))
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
}
