import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// "Report a problem": makes an error report with the log as it stands, then says in a popup what became of
// it (stored on this computer, sent, or kept to be sent later) with the identifier to quote to support,
// selectable and copyable. The popup stands in the window's lower right corner, inside the window and clear
// of the ribbon, so it never covers the device line.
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
            if (!popup.item)
                popup.setSource("ReportProblemPopup.qml", { owner: root, button: button })
            popup.item.open()
        }
    }

    // Built with the first report: the ribbon's first frame needs none of Qt Quick Controls.
    Loader {
        id: popup
    }
}
