import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The user impulse responses stored on the device: import files, reorder and remove them. With "Select"
// on, clicks add impulse responses to the selection that "Remove selected" removes.
Rectangle {
    id: root
    objectName: "irManager"
    property var userIRs: backend.userIRs
    readonly property var model: userIRs ? userIRs.model : null
    readonly property var selectedRows: userIRs ? userIRs.indicesOfSelectedIRs : []
    readonly property int currentRow: userIRs ? userIRs.currentIndex : -1

    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Impulse responses")
        }
        IRImportBar {
            Layout.fillWidth: true
            userIRs: root.userIRs
        }
        // What went wrong in the last import, beside where it was started.
        Text {
            objectName: "irImportProblem"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.userIRs ? root.userIRs.problem : ""
            color: Theme.error
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: list
                objectName: "irListView"
                anchors.fill: parent
                clip: true
                model: root.model
                delegate: ListRow {
                    objectName: "irRow_" + index
                    width: list.width
                    text: model.name
                    secondaryText: String(model.slot)
                    selected: root.selectedRows.indexOf(index) >= 0
                    onClicked: selectButton.checked ? root.userIRs.addIRToSelection(index) : root.userIRs.selectIR(index)
                }
            }
            EmptyState {
                objectName: "noIRsState"
                anchors.centerIn: parent
                visible: list.count === 0
                title: qsTr("No impulse responses on the device")
                detail: qsTr("Import .wav or .aif files with the bar above.")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            FlatButton {
                id: selectButton
                objectName: "selectIRsButton"
                text: qsTr("Select")
                checkable: true
                onClicked: checked = !checked
            }
            // A move drops the impulse response before the row named.
            FlatButton {
                objectName: "moveIRUpButton"
                text: qsTr("Up")
                enabled: root.currentRow > 0
                onClicked: root.userIRs.move(root.currentRow + 1, root.currentRow - 1)
            }
            FlatButton {
                objectName: "moveIRDownButton"
                text: qsTr("Down")
                enabled: root.currentRow >= 0 && root.currentRow < list.count - 1
                onClicked: root.userIRs.move(root.currentRow + 1, root.currentRow + 2)
            }
            FlatButton {
                objectName: "removeIRsButton"
                Layout.fillWidth: true
                text: qsTr("Remove selected (%1)").arg(root.selectedRows.length)
                enabled: root.selectedRows.length > 0
                onClicked: root.userIRs.removeSelected()
            }
        }
    }
}
