import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// What became of the last error report, below the ribbon: its state, where reports wait, and the identifier
// to quote to support, selectable and copyable.
Controls.Popup {
    id: popup
    // The "Report a problem" item whose report this tells, and the button it opens below.
    property Item owner: null
    property Item button: null

    objectName: "reportProblemPopup"
    parent: Controls.Overlay.overlay
    // Kept inside the window whatever its width.
    margins: Theme.spacing
    width: Math.min(Theme.libraryWidth * 1.6, parent ? parent.width - 2 * Theme.spacing : 0)
    padding: Theme.spacing * 2
    closePolicy: Controls.Popup.CloseOnEscape | Controls.Popup.CloseOnPressOutsideParent
    onAboutToShow: {
        // Under the button, its right edge at the button's, starting below the ribbon (the button sits
        // in the ribbon's middle).
        var below = button.mapToItem(parent, button.width, button.height + Theme.spacing * 1.5)
        x = Math.max(Theme.spacing, Math.min(below.x - width, parent.width - width - Theme.spacing))
        y = below.y + Theme.spacing / 2
    }

    background: Rectangle {
        color: Theme.panelRaised
        border.color: Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        Text {
            objectName: "reportIdCaption"
            Layout.fillWidth: true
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
            text: qsTr("Reports wait in %1").arg(popup.owner.report.folder)
            wrapMode: Text.WrapAnywhere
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
