import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The user impulse responses stored on the device: import files (chosen or dropped), reorder them (drag
// one onto another place, the selected ones move along as a block; or Up and Down) and remove them. A
// click chooses one, Ctrl+click adds or takes out one more, Shift+click selects a range; "Remove" removes
// exactly the selected ones after asking.
Rectangle {
    id: root
    objectName: "irManager"
    property var userIRs: backend.userIRs
    readonly property var model: userIRs ? userIRs.model : null
    readonly property var selectedRows: userIRs ? userIRs.indicesOfSelectedIRs : []
    readonly property int currentRow: userIRs ? userIRs.currentIndex : -1

    color: Theme.background

    function clickRow(row, modifiers) {
        if (modifiers & Qt.ShiftModifier)
            root.userIRs.addManyIRsToSelection(row)
        else if (modifiers & Qt.ControlModifier)
            root.userIRs.addIRToSelection(row)
        else
            root.userIRs.selectIR(row)
    }

    // The row a dragged impulse response would land on, -1 while nothing is dragged, and the dragged one's.
    property int dropRow: -1
    property int dragRow: -1

    function rowAt(x, y) {
        var row = list.indexAt(list.contentX + x, list.contentY + y)
        if (row < 0)
            row = y < 0 ? 0 : list.count - 1
        return row
    }

    // The impulse response of `fromRow` dropped on row `toRow` takes that row's place: the model takes the
    // row before which it lands, counted before the move.
    function dropIR(fromRow, x, y) {
        var toRow = rowAt(x, y)
        root.dropRow = -1
        root.dragRow = -1
        if (toRow < 0 || toRow === fromRow)
            return
        root.userIRs.move(fromRow + 1, toRow < fromRow ? toRow : toRow + 1)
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
            text: qsTr("Impulse responses")
        }
        IRImportBar {
            id: importBar
            Layout.fillWidth: true
            userIRs: root.userIRs
            hintReplaced: dropArea.hintShown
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
            KeptListPosition { listView: list; category: "irManager" }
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
                    marker: index === root.currentRow ? Theme.accent : "transparent"
                    draggable: !importBar.loading
                    dragSpace: list
                    onClicked: root.clickRow(index, clickModifiers)
                    onDragMoved: { root.dragRow = index; root.dropRow = root.rowAt(x, y) }
                    onDragDropped: root.dropIR(index, x, y)
                }
                DropMarker {
                    objectName: "irDropMarker"
                    list: list
                    row: root.dropRow
                    from: root.dragRow
                    after: root.dropRow > root.dragRow
                }
            }
            EmptyState {
                objectName: "noIRsState"
                anchors.centerIn: parent
                visible: list.count === 0
                // Nothing is said of the device's list before the device has sent it.
                readonly property bool known: root.model !== null && root.model.listReceived
                title: known ? qsTr("No impulse responses on the device")
                             : qsTr("Impulse responses on the device: \u2014")
                detail: known ? qsTr("Import .wav or .aif files, or drop them here.")
                              : qsTr("The device has not listed its impulse responses yet.")
            }
            FileDropArea {
                id: dropArea
                objectName: "irDropArea"
                anchors.fill: parent
                // In place of the import bar's own line, which says the same before any drag.
                hintPlace: importBar.hintLine
                hint: qsTr("Drop .wav or .aif files to import them")
                refusal: importBar.dropRefusal
                onFilesDropped: importBar.importFiles(urls)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            // A move drops the impulse response before the row named.
            FlatButton {
                objectName: "moveIRUpButton"
                text: qsTr("Up")
                enabled: root.currentRow > 0 && root.selectedRows.length <= 1
                onClicked: root.userIRs.move(root.currentRow + 1, root.currentRow - 1)
            }
            FlatButton {
                objectName: "moveIRDownButton"
                text: qsTr("Down")
                enabled: root.currentRow >= 0 && root.currentRow < list.count - 1 && root.selectedRows.length <= 1
                onClicked: root.userIRs.move(root.currentRow + 1, root.currentRow + 2)
            }
            Item { Layout.fillWidth: true }
            FlatButton {
                objectName: "removeIRsButton"
                text: qsTr("Remove (%1)\u2026").arg(root.selectedRows.length)
                danger: true
                enabled: root.selectedRows.length > 0 && root.selectedRows[0] >= 0 && !importBar.loading
                onClicked: {
                    removeDialog.names = root.selectedNames().join(", ")
                    removeDialog.ask()
                }
            }
        }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeIRsDialog"
        title: root.selectedRows.length === 1 ? qsTr("Remove 1 impulse response?")
                                              : qsTr("Remove %1 impulse responses?").arg(root.selectedRows.length)
        // Taken when the dialog opens: the names of what will be lost.
        property string names: ""
        text: qsTr("%1 will be deleted from the device. Presets that use them lose their impulse response. This cannot be undone.")
              .arg(names)
        confirmText: qsTr("Remove")
        onAccepted: root.userIRs.removeSelected()
    }
}
