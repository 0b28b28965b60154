import QtQuick 2.15
import QtQuick.Controls 2.15
import Singletones 1.0

// The one question asked before anything overwrites or deletes the user's data. `text` says what will be
// lost; `confirmText` names the action ("Delete", "Restore"). Cancel, Escape or a click beside the dialog
// send nothing: only `accepted` acts. Call `ask()` to show it; the owner acts in its `onAccepted`.
Popup {
    id: root
    objectName: "confirmDialog"
    property string title: ""
    property string text: ""
    property string confirmText: qsTr("OK")
    property string cancelText: qsTr("Cancel")
    // Marks an action that cannot be undone: the confirm button takes the alarming look.
    property bool destructive: true

    signal accepted()
    signal rejected()

    // Set just before the dialog closes on the confirm button, so that every other way out rejects.
    property bool acceptedNow: false

    function ask() { open() }
    function accept() { acceptedNow = true; close(); root.accepted() }
    function reject() { close() }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Theme.spacing * 2
    width: Math.min(LayoutMetrics.dialogWidth, parent ? parent.width - 4 * Theme.spacing : LayoutMetrics.dialogWidth)

    onOpened: { acceptedNow = false; cancelButton.forceActiveFocus() }
    onClosed: if (!acceptedNow) root.rejected()

    Overlay.modal: Rectangle { color: Theme.scrim }
    background: Rectangle {
        color: Theme.panelRaised
        radius: Theme.radius
        border.color: Theme.border
        border.width: Theme.borderWidth
    }

    contentItem: FocusScope {
        implicitHeight: column.implicitHeight
        Column {
            id: column
            width: parent.width
            spacing: Theme.spacing * 1.5
            Text {
                objectName: "confirmDialogTitle"
                width: parent.width
                text: root.title
                visible: text.length > 0
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "confirmDialogText"
                width: parent.width
                text: root.text
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
                wrapMode: Text.WordWrap
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing
                FlatButton {
                    id: cancelButton
                    objectName: "confirmDialogCancel"
                    text: root.cancelText
                    onClicked: root.close()
                }
                FlatButton {
                    objectName: "confirmDialogAccept"
                    text: root.confirmText
                    accent: true
                    danger: root.destructive
                    onClicked: root.accept()
                }
            }
        }
    }
}
