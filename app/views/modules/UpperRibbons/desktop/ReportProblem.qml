import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// "Report a problem": makes an error report with the log as it stands, then says in a popup below the
// ribbon what became of it (stored on this computer, sent, or kept to be sent later) with the identifier to
// quote to support, selectable and copyable. The popup stays inside the window and below the ribbon, so it
// never covers the device line.
Item {
    id: root
    objectName: "reportProblem"

    readonly property var report: backend.problemReport
    readonly property string reportId: report.reportId
    readonly property string reportState: report.state

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function stateText(reportState) {
        switch (reportState) {
        case "storing":
            return qsTr("Storing the report…")
        case "stored":
            return qsTr("Report stored on this computer. This build has no crash-report address, so nothing was sent.")
        case "sending":
            return qsTr("Sending the report…")
        case "sent":
            return qsTr("Report sent.")
        case "kept":
            return qsTr("The report could not be sent now. It is kept on this computer and sent at the next start.")
        case "refused":
            return qsTr("The report was refused and removed unsent.")
        case "notWritten":
            return qsTr("The report could not be written.")
        }
        return ""
    }

    FlatButton {
        id: button
        objectName: "reportProblemButton"
        anchors.fill: parent
        text: qsTr("Report a problem")
        onClicked: {
            backend.generateErrorReport()
            popup.open()
        }
    }

    Controls.Popup {
        id: popup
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
                text: root.stateText(root.reportState)
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
            }
            Text {
                objectName: "reportFolder"
                Layout.fillWidth: true
                visible: ["storing", "stored", "sending", "kept"].indexOf(root.reportState) >= 0
                text: qsTr("Reports wait in %1").arg(root.report.folder)
                wrapMode: Text.WrapAnywhere
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            RowLayout {
                visible: root.reportId !== "" && root.reportState !== "notWritten"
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
                    text: root.reportId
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
}
