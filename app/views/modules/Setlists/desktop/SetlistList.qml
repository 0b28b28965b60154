import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.Settings 1.0

// The setlists: create, rename, open, reorder and remove them. A click opens a setlist, Ctrl+click adds one
// to the selection or takes it out, Shift+click selects a range; "Remove" removes exactly the selected
// setlists after asking.
Rectangle {
    id: root
    objectName: "setlistList"
    property var manager: null
    readonly property var model: manager ? manager.setlistList : null
    readonly property var selection: manager ? manager.selectedSetlists : null
    readonly property var selectedRows: selection ? selection.selectedIndices : []
    readonly property int openRow: manager ? manager.currSetlistIndex : -1

    color: Theme.panel

    // Why the connected device keeps no setlists; empty when it does.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("setlists") : ""

    // A setlist asked for shows in the list once the device adds it; one that never shows is said so, and
    // its name stays in the field to add it again.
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
    ConfirmationWatch {
        id: addWatch
        value: root.listChanges
        refusals: root.model
        setting: "add"
    }

    function clickRow(row, modifiers) {
        if (modifiers & Qt.ShiftModifier)
            root.selection.addManyIndicesToSelection(row, root.model)
        else if (modifiers & Qt.ControlModifier)
            root.selection.addIndexToSelection(row)
        else
            root.manager.currSetlistIndex = row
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
            text: qsTr("Setlists")
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: nameField
                objectName: "setlistNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Setlist name")
            }
            FlatButton {
                objectName: "addSetlistButton"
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
                        root.model.add(nameField.text)
                    }
                }
            }
            FlatButton {
                objectName: "renameSetlistButton"
                text: qsTr("Rename")
                enabled: nameField.text.length > 0 && root.openRow >= 0 && root.unservedReason === ""
                         && backend.device.isConnected
                onClicked: root.model.rename(root.openRow + 1, nameField.text)
            }
        }
        // Why a setlist was not added, or cannot be: right below Add.
        NotAddedNote {
            Layout.fillWidth: true
            noteName: "setlistNotAdded"
            reason: root.unservedReason
            refused: addWatch.refused
            unconfirmed: addWatch.unconfirmed
            refusedText: qsTr("The device refused to add the setlist.")
            unconfirmedText: qsTr("The device did not add the setlist. Check that it is switched on and connected, then add it again.")
        }
        KeptListPosition { listView: list; category: "setlistLibrary" }
        ListView {
            id: list
            objectName: "setlistsListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model
            delegate: ListRow {
                objectName: "setlistRow_" + index
                width: list.width
                text: model.name
                secondaryText: String(model.displayIndex)
                selected: root.selectedRows.indexOf(index) >= 0
                marker: index === root.openRow ? Theme.accent : "transparent"
                onClicked: root.clickRow(index, clickModifiers)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            FlatButton {
                objectName: "moveSetlistUpButton"
                text: qsTr("Up")
                enabled: root.openRow > 0
                onClicked: root.model.move(root.openRow + 1, root.openRow)
            }
            FlatButton {
                objectName: "moveSetlistDownButton"
                text: qsTr("Down")
                enabled: root.openRow >= 0 && root.model && root.openRow < list.count - 1
                onClicked: root.model.move(root.openRow + 1, root.openRow + 2)
            }
            FlatButton {
                objectName: "removeSetlistsButton"
                Layout.fillWidth: true
                // Short enough for the narrow list beside its three other buttons.
                text: qsTr("Remove (%1)\u2026").arg(root.selectedRows.length)
                danger: true
                enabled: root.selectedRows.length > 0 && root.selectedRows[0] >= 0
                onClicked: {
                    removeDialog.names = root.selectedNames().join(", ")
                    removeDialog.rows = Array.prototype.slice.call(root.selectedRows)
                    removeDialog.ask()
                }
            }
        }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeSetlistsDialog"
        // Taken when the dialog opens: what will be lost, and exactly those rows are removed.
        property string names: ""
        property var rows: []
        title: rows.length === 1 ? qsTr("Remove 1 setlist?") : qsTr("Remove %1 setlists?").arg(rows.length)
        text: qsTr("%1 will be deleted from the device. The songs stay in the song library. This cannot be undone.")
              .arg(names)
        confirmText: qsTr("Remove")
        onAccepted: root.model.removeSlots(rows.map(function(row) { return row + 1 }))
    }
}
