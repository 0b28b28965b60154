import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The top line of the device's own screen: the loaded preset's number and name, the scene it plays and
// whether the editor reaches the device.
Rectangle {
    id: root
    objectName: "hardwareStatusBar"
    readonly property var scenes: backend.scenesManager
    readonly property string sceneName: {
        if (!scenes || scenes.currentSceneSlot === PresetSceneSlot.BaseScene)
            return qsTr("Base scene")
        var names = Array.prototype.slice.call(scenes.currentScenes)
        var slot = scenes.currentSceneSlot
        return slot >= 0 && slot < names.length ? names[slot] : ""
    }

    implicitHeight: LayoutMetrics.ribbonHeight
    color: Theme.panel

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 2 * Theme.spacing
        anchors.rightMargin: 2 * Theme.spacing
        spacing: 2 * Theme.spacing

        Text {
            objectName: "hardwarePresetNumber"
            text: presetNavigator.currentDisplayIndex > 0 ? String(presetNavigator.currentDisplayIndex) : ""
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }
        Text {
            objectName: "hardwarePresetName"
            Layout.fillWidth: true
            text: backend.signalChain.presetName
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "hardwareSceneName"
            Layout.maximumWidth: root.width / 3
            text: root.sceneName
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
            elide: Text.ElideRight
        }
        StatusLight {
            objectName: "hardwareConnectionLight"
            lit: backend.device.isConnected
            litColor: Theme.ok
        }
        Text {
            objectName: "connectionStatusText"
            text: backend.device.isConnected ? qsTr("Connected") : qsTr("Not connected")
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.borderWidth
        color: Theme.border
    }
}
