import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// What became of the last error report: its state, where reports wait, and the identifier to quote to
// support, selectable and copyable. It stands in the window's lower right corner, clear of the ribbon and of
// the screens' own headers (a screen's Sign in stays a click away), and its × or Escape puts it away.
Controls.Popup {
    id: popup
    // The "Report a problem" item whose report this tells, and the button that opens it.
    property Item owner: null
    property Item button: null

    objectName: "reportProblemPopup"
    parent: Controls.Overlay.overlay
    // Kept inside the window whatever its width.
    margins: Theme.spacing
    width: Math.min(Theme.libraryWidth * 1.6, parent ? parent.width - 2 * Theme.spacing : 0)
    padding: Theme.spacing * 2
    closePolicy: Controls.Popup.CloseOnEscape | Controls.Popup.CloseOnPressOutside
    // Its right edge under the button's, its foot at the window's.
    x: {
        if (!button || !parent)
            return Theme.spacing
        var at = button.mapToItem(parent, button.width, 0)
        return Math.max(Theme.spacing, Math.min(at.x - width, parent.width - width - Theme.spacing))
    }
    y: parent ? Math.max(Theme.spacing, parent.height - height - Theme.spacing) : 0

    background: Rectangle {
        color: Theme.panelRaised
        border.color: Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius
        CloseButton {
            id: closeButton
            objectName: "reportProblemClose"
            anchors { top: parent.top; right: parent.right; margins: Theme.spacing }
            onClicked: popup.close()
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        Text {
            objectName: "reportIdCaption"
            Layout.fillWidth: true
            // Clear of the close control in the corner.
            Layout.rightMargin: closeButton.width
            text: popup.owner.stateText(popup.owner.reportState)
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
        }
        Text {
            objectName: "reportFolder"
            Layout.fillWidth: true
            visible: ["storing", "stored", "sending", "kept"].indexOf(popup.owner.reportState) >= 0
            // A long path breaks after a separator, never inside a folder's name.
            text: qsTr("Reports wait in %1").arg(String(popup.owner.report.folder).replace(/\//g, "/\u200b"))
            wrapMode: Text.Wrap
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        RowLayout {
            visible: popup.owner.reportId !== "" && popup.owner.reportState !== "notWritten"
            spacing: Theme.spacing
            Text {
                text: qsTr("Quote:")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            TextField {
                id: idField
                objectName: "reportIdField"
                readOnly: true
                text: popup.owner.reportId
                font.family: "DejaVu Sans Mono"
                Layout.preferredWidth: contentWidth + 2 * Theme.spacing + 4
            }
            FlatButton {
                objectName: "copyReportIdButton"
                text: qsTr("Copy")
                onClicked: {
                    idField.selectAll()
                    idField.copy()
                }
            }
        }
    }
}
