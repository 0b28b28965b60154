import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// A settings page: its title and a scrolling column that holds the page's groups.
Rectangle {
    id: root
    property string title: ""
    default property alias content: column.data

    color: Theme.background

    SectionHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        text: root.title
    }
    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.spacing }
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar { flickable: flick }
        ColumnLayout {
            id: column
            width: flick.width
            spacing: Theme.spacing * 2
        }
    }
}
