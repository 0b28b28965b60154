import QtQuick 2.15
import QtQuick.Window 2.15
import Singletones 1.0

// The editor's window on a desktop.
Window {
    id: root
    objectName: "mainWindow"
    width: LayoutMetrics.mainWindowWidth
    height: LayoutMetrics.mainWindowHeight
    minimumWidth: LayoutMetrics.mainWindowMinimumWidth
    minimumHeight: LayoutMetrics.mainWindowMinimumHeight
    visible: true
    title: qsTr("Calvex Vexa editor")
    color: Theme.background

    DesktopLayout {
        anchors.fill: parent
    }
}
