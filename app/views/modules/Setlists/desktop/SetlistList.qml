import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The setlists: create, rename, open, reorder and remove them. With "Select" on, clicks add setlists to the
// selection that "Remove selected" removes.
Rectangle {
    id: root
    objectName: "setlistList"
    property var manager: null
    readonly property var model: manager ? manager.setlistList : null
    readonly property var selection: manager ? manager.selectedSetlists : null
    readonly property var selectedRows: selection ? selection.selectedIndices : []
    readonly property int openRow: manager ? manager.currSetlistIndex : -1

    color: Theme.panel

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
                enabled: nameField.text.length > 0 && root.model !== null
                onClicked: {
                    root.model.requestEmptySlotsCheck()
                    root.model.add(nameField.text)
                    nameField.text = ""
                }
            }
            FlatButton {
                objectName: "renameSetlistButton"
                text: qsTr("Rename")
                enabled: nameField.text.length > 0 && root.openRow >= 0
                onClicked: root.model.rename(root.openRow + 1, nameField.text)
            }
        }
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
                onClicked: {
                    if (selectButton.checked)
                        root.selection.addIndexToSelection(index)
                    else
                        root.manager.currSetlistIndex = index
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            FlatButton {
                id: selectButton
                objectName: "selectSetlistsButton"
                text: qsTr("Select")
                checkable: true
                onClicked: checked = !checked
            }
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
                text: qsTr("Remove (%1)").arg(root.selectedRows.length)
                enabled: root.selectedRows.length > 0 && root.selectedRows[0] >= 0
                onClicked: root.model.removeSlots(root.selectedRows.map(function(row) { return row + 1 }))
            }
        }
    }
}
