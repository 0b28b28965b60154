import QtQuick 2.15
import QtQuick.Window 2.15
import Singletones 1.0

// The one question asked before anything overwrites or deletes the user's data. `text` says what will be
// lost; `confirmText` names the action ("Delete", "Restore"). Cancel, Escape or a click beside the dialog
// send nothing: only `accepted` acts. Call `ask()` to show it; the owner acts in its `onAccepted`.
// While it is open it covers the whole window, so nothing behind it takes a click.
FocusScope {
    id: root
    objectName: "confirmDialog"
    property string title: ""
    property string text: ""
    property string confirmText: qsTr("OK")
    property string cancelText: qsTr("Cancel")
    // Marks an action that cannot be undone: the confirm button takes the alarming look.
    property bool destructive: true
    readonly property bool opened: visible
    // The panel that holds the question and its buttons.
    property alias contentItem: panel

    signal accepted()
    signal rejected()

    // Set just before the dialog closes on the confirm button, so that every other way out rejects.
    property bool acceptedNow: false
    // What had the keyboard before the question: it has it again afterwards.
    property Item focusBefore: null
    // Where the owner declared it: it goes back there when it closes.
    property Item declaredParent: null
    // Whether the question has been asked once: its panel is built then.
    property bool asked: false

    function ask() { open() }
    function open() {
        if (visible)
            return
        // Over everything else of the window, whichever view asks.
        var window = root.Window.window
        focusBefore = window ? window.activeFocusItem : null
        if (window && root.parent !== window.contentItem) {
            declaredParent = root.parent
            root.parent = window.contentItem
        }
        acceptedNow = false
        asked = true
        visible = true
        content.item.cancel.forceActiveFocus()
    }
    function close() {
        if (!visible)
            return
        visible = false
        if (declaredParent) {
            root.parent = declaredParent
            declaredParent = null
        }
        if (focusBefore)
            focusBefore.forceActiveFocus()
        focusBefore = null
        if (!acceptedNow)
            root.rejected()
    }
    function accept() { acceptedNow = true; close(); root.accepted() }
    function reject() { close() }

    visible: false
    z: 1000
    // Only once it is over the window: until then it sits, hidden, wherever its owner declared it.
    anchors.fill: visible ? parent : undefined
    Keys.onEscapePressed: root.close()

    Rectangle {
        objectName: "confirmDialogScrim"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onPressed: root.close()
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(LayoutMetrics.dialogWidth, root.width - 4 * Theme.spacing)
        height: (content.item ? content.item.implicitHeight : 0) + 4 * Theme.spacing
        color: Theme.panelRaised
        radius: Theme.radius
        border.color: Theme.border
        border.width: Theme.borderWidth
        // A press on the panel is not a press beside it.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        Loader {
            id: content
            x: Theme.spacing * 2
            y: Theme.spacing * 2
            width: parent.width - 4 * Theme.spacing
            // Built when the question is first asked: a dialog nobody opens costs the window nothing.
            active: root.asked
            sourceComponent: Component {
                Column {
                    id: column
                    // The first of the ways out: it has the keyboard when the question opens.
                    property alias cancel: cancelButton
                    spacing: Theme.spacing * 1.5
                    Text {
                        objectName: "confirmDialogTitle"
                        width: parent.width
                        text: root.title
                        visible: text.length > 0
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        // A name without spaces (a preset's may have 255 letters) breaks where the line ends.
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "confirmDialogText"
                        width: parent.width
                        text: root.text
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontNormal
                        wrapMode: Text.Wrap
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
    }
}
