import QtQuick 2.15
import QtQuick.Window 2.15
import Singletones 1.0

// The window on a phone or tablet. The view modules of this layout are not written yet, so it shows only the loaded
// preset and the connection; every module it will use is bundled for it apart from the desktop's.
Window {
    id: root
    objectName: "mainWindow"
    width: LayoutMetrics.mainWindowMinimumWidth
    height: LayoutMetrics.mainWindowMinimumHeight
    visible: true
    title: qsTr("Calvex Vexa editor")
    color: Theme.background

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing
        Text {
            objectName: "presetTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: backend.signalChain.presetName
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
        }
        Text {
            objectName: "connectionStatusText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: backend.device.isConnected ? qsTr("Connected") : qsTr("Not connected")
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
        }
    }
}
