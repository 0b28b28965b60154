import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The scenes of the loaded preset, the base scene first. A click asks the device for the scene; the
// button lights only once the device reports the scene loaded.
Rectangle {
    id: root
    objectName: "sceneRibbon"

    readonly property var scenes: backend.scenesManager

    implicitHeight: LayoutMetrics.sceneRibbonHeight
    color: Theme.panel

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing * 2
        anchors.rightMargin: Theme.spacing * 2
        spacing: Theme.spacing

        Text {
            text: qsTr("Scenes")
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.capitalization: Font.AllUppercase
            font.bold: true
        }
        FlatButton {
            objectName: "baseSceneButton"
            text: qsTr("Base")
            checkable: true
            checked: root.scenes.currentSceneSlot === PresetSceneSlot.BaseScene
            onClicked: root.scenes.loadBaseScene()
        }
        Repeater {
            id: sceneButtons
            // The names arrive as a native sequence, which a Repeater takes only as a plain array.
            model: Array.prototype.slice.call(root.scenes.currentScenes)
            delegate: FlatButton {
                objectName: "sceneButton_" + index
                text: modelData
                checkable: true
                checked: root.scenes.currentSceneSlot === index
                onClicked: root.scenes.loadSceneByIndex(index)
            }
        }
        Item { Layout.fillWidth: true }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.borderWidth
        color: Theme.border
    }
}
