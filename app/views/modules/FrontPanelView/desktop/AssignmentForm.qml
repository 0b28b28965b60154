import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// One kind of function to add: the fields it takes with its Add button beside them, and below them the
// note of what became of the last Add made here.
Rectangle {
    id: root
    default property alias fields: fieldRow.data
    property alias note: note.text

    color: Theme.panelRaised
    radius: Theme.radius
    implicitWidth: column.implicitWidth + 2 * Theme.spacing
    implicitHeight: column.implicitHeight + 2 * Theme.spacing

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing / 2
        RowLayout {
            id: fieldRow
            Layout.fillWidth: true
            spacing: Theme.spacing
        }
        ActionNote {
            id: note
            objectName: root.objectName + "Note"
        }
    }
}
