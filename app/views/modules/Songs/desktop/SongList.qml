import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.ListFilterModel 1.0
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.Settings 1.0

// The song library: create, rename, find, load and remove songs. A click loads a song, Ctrl+click adds it
// to the selection or takes it out, Shift+click selects a range; "Remove" removes exactly the selected
// songs after asking.
Rectangle {
    id: root
    objectName: "songList"
    property var songsManager: null
    readonly property var model: songsManager ? songsManager.songsListModel : null
    readonly property var selection: songsManager ? songsManager.songsSelection : null
    readonly property var selectedSlots: selection ? selection.selectedSongSlots : []

    color: Theme.panel

    // A song asked for shows in the list once the device adds it; one that never shows is said so.
    // The name stays in its field until then, to add it again.
    property int listChanges: 0
    property string addedName: ""
    Connections {
        target: root.model
        function onRowsInserted() { root.listChanged() }
        function onModelReset() { root.listChanged() }
    }
    // How often the name was listed when it was asked for: only one more of it confirms the add, not a list
    // reported unchanged (as after a reconnection).
    property int addedNameCount: 0
    function listChanged() {
        if (root.addedName === "" || root.model.nameCount(root.addedName) <= root.addedNameCount)
            return
        ++root.listChanges
        if (nameField.text === root.addedName)
            nameField.text = ""
        root.addedName = ""
    }
    // Why the connected device keeps no songs; empty when it does.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("songs") : ""
    ConfirmationWatch {
        id: addWatch
        value: root.listChanges
        refusals: root.songsManager
        setting: "addSong"
    }

    function clickSong(slot, modifiers) {
        if (modifiers & Qt.ShiftModifier)
            root.selection.addManySongsToSelection(slot, root.model)
        else if (modifiers & Qt.ControlModifier)
            root.selection.addSongToSelection(slot)
        else
            root.songsManager.loadSong(slot)
    }

    function selectedNames() {
        var names = []
        for (var i = 0; i < root.selectedSlots.length; ++i) {
            var row = root.model.getListIndexForSlot(root.selectedSlots[i])
            if (row >= 0)
                names.push("\u201c" + root.model.getListItemName(row) + "\u201d")
        }
        return names
    }

    ListFilterModel {
        id: filtered
        sourceModel: root.model
        filterCaseSensitivity: Qt.CaseInsensitive
        customFilter: search.text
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
                enabled: nameField.text.length > 0 && root.model !== null && !addWatch.pending
                         && root.unservedReason === ""
                         && backend.device.isConnected
                onClicked: {
                    root.model.requestEmptySlotsCheck()
                    if (root.model.hasEmptySlots) {
                        root.addedName = nameField.text
                        root.addedNameCount = root.model.nameCount(nameField.text)
                        addWatch.expectChange()
                        root.songsManager.addSong(nameField.text)
                    }
                }
            }
            FlatButton {
                objectName: "renameSongButton"
                text: qsTr("Rename")
                enabled: nameField.text.length > 0 && root.songsManager !== null
                         && root.songsManager.activeSongModel.initialized && root.unservedReason === ""
                         && backend.device.isConnected
                onClicked: root.songsManager.renameSong(root.songsManager.activeSongModel.slot, nameField.text)
            }
        }
        // Why a song was not added, or cannot be: right below Add.
        NotAddedNote {
            Layout.fillWidth: true
            noteName: "songNotAdded"
            reason: root.unservedReason
            refused: addWatch.refused
            unconfirmed: addWatch.unconfirmed
            refusedText: qsTr("The device refused to add the song.")
            unconfirmedText: qsTr("The device did not add the song. Check that it is switched on and connected, then add it again.")
        }
        SearchField {
            id: search
            objectName: "songSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Find songs")
        }
        KeptListPosition { listView: list; category: "songLibrary" }
        ListView {
            id: list
            objectName: "songsListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: filtered
            delegate: ListRow {
                objectName: "songRow_" + index
                width: list.width
                text: model.name
                secondaryText: String(model.songSlot)
                selected: root.selectedSlots.indexOf(model.songSlot) >= 0
                onClicked: root.clickSong(model.songSlot, clickModifiers)
            }
        }
        FlatButton {
            objectName: "removeSongsButton"
            Layout.fillWidth: true
            text: qsTr("Remove selected (%1)\u2026").arg(root.selectedSlots.length)
            danger: true
            enabled: root.selectedSlots.length > 0 && root.selectedSlots[0] > 0
            onClicked: {
                removeDialog.names = root.selectedNames().join(", ")
                removeDialog.ask()
            }
        }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeSongsDialog"
        // Taken when the dialog opens: the names of what will be lost.
        property string names: ""
        title: root.selectedSlots.length === 1 ? qsTr("Remove 1 song?") : qsTr("Remove %1 songs?").arg(root.selectedSlots.length)
        text: qsTr("%1 will be deleted from the device with their footswitch assignments and notes. This cannot be undone.")
              .arg(names)
        confirmText: qsTr("Remove")
        onAccepted: root.songsManager.removeSongs(root.selectedSlots)
    }
}
