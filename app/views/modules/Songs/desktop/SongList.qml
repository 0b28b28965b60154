import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.Settings 1.0

// The song library: create, rename, load and remove songs. A click loads a song, control-click adds it to
// the selection, shift-click selects a range; "Remove selected" removes exactly the selected songs.
Rectangle {
    id: root
    objectName: "songList"
    property var songsManager: null
    readonly property var model: songsManager ? songsManager.songsListModel : null
    readonly property var selection: songsManager ? songsManager.songsSelection : null
    readonly property var selectedSlots: selection ? selection.selectedSongSlots : []

    color: Theme.panel

    // A song asked for shows in the list once the device adds it; one that never shows is said so.
    ConfirmationWatch {
        id: addWatch
        value: list.count
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Songs")
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: nameField
                objectName: "songNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Song name")
            }
            FlatButton {
                objectName: "addSongButton"
                text: qsTr("Add")
                accent: true
                enabled: nameField.text.length > 0 && root.model !== null
                onClicked: {
                    root.model.requestEmptySlotsCheck()
                    if (root.model.hasEmptySlots) {
                        addWatch.expectChange()
                        root.songsManager.addSong(nameField.text)
                        nameField.text = ""
                    }
                }
            }
            FlatButton {
                objectName: "renameSongButton"
                text: qsTr("Rename")
                enabled: nameField.text.length > 0 && root.songsManager !== null
                         && root.songsManager.activeSongModel.initialized
                onClicked: root.songsManager.renameSong(root.songsManager.activeSongModel.slot, nameField.text)
            }
        }
        Text {
            objectName: "songNotAdded"
            Layout.fillWidth: true
            visible: addWatch.unconfirmed
            text: qsTr("The device did not add the song. Check that it is switched on and connected, then add it again.")
            color: Theme.error
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        ListView {
            id: list
            objectName: "songsListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model
            delegate: ListRow {
                objectName: "songRow_" + index
                width: list.width
                text: model.name
                secondaryText: String(model.songSlot)
                selected: root.selectedSlots.indexOf(model.songSlot) >= 0
                onClicked: {
                    if (selectButton.checked)
                        root.selection.addSongToSelection(model.songSlot)
                    else
                        root.songsManager.loadSong(model.songSlot)
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            FlatButton {
                id: selectButton
                objectName: "selectSongsButton"
                text: qsTr("Select")
                checkable: true
                onClicked: checked = !checked
            }
            FlatButton {
                objectName: "removeSongsButton"
                Layout.fillWidth: true
                text: qsTr("Remove selected (%1)").arg(root.selectedSlots.length)
                enabled: root.selectedSlots.length > 0 && root.selectedSlots[0] > 0
                onClicked: root.songsManager.removeSongs(root.selectedSlots)
            }
        }
    }
}
