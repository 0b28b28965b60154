import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// "Report a problem": sends an error report with the log as it stands and shows the identifier to quote
// to support, selectable and copyable.
RowLayout {
    id: root
    objectName: "reportProblem"

    property string reportId: ""

    spacing: Theme.spacing

    FlatButton {
        objectName: "reportProblemButton"
        text: qsTr("Report a problem")
        onClicked: root.reportId = backend.generateErrorReport()
    }
    Text {
        objectName: "reportIdCaption"
        visible: root.reportId !== ""
        text: qsTr("Report sent. Quote:")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    TextField {
        id: idField
        objectName: "reportIdField"
        visible: root.reportId !== ""
        readOnly: true
        selectByMouse: true
        text: root.reportId
        font.family: "DejaVu Sans Mono"
        Layout.preferredWidth: contentWidth + 2 * Theme.spacing + 4
    }
    FlatButton {
        objectName: "copyReportIdButton"
        visible: root.reportId !== ""
        text: qsTr("Copy")
        onClicked: {
            idField.selectAll()
            idField.copy()
        }
    }
}
