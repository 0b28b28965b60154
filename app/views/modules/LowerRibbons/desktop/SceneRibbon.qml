import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The scenes of the loaded preset, the base scene first. A click asks the device for the scene; the
// button lights only once the device reports the scene loaded. The loaded scene can be renamed in place
// (double-click, or "Rename"), moved one place left or right, and deleted after asking; the ribbon says
// when the preset holds as many scenes as it can. What is shown changes only when the device reports it.
Rectangle {
    id: root
    objectName: "sceneRibbon"

    readonly property var scenes: backend.scenesManager
    // The names arrive as a native sequence, which a Repeater takes only as a plain array.
    readonly property var names: Array.prototype.slice.call(scenes.currentScenes)
    readonly property int current: scenes.currentSceneSlot === PresetSceneSlot.BaseScene ? -1 : scenes.currentSceneSlot
    readonly property bool sceneLoaded: current >= 0 && current < names.length
    // The scene whose name is being edited, -1 when none.
    property int editing: -1

    implicitHeight: LayoutMetrics.sceneRibbonHeight
    color: Theme.panel

    function startRename(index) {
        if (index < 0 || index >= root.names.length)
            return
        root.editing = index
        nameEditor.text = root.names[index]
        nameEditor.selectAll()
        nameEditor.forceActiveFocus()
    }
    function finishRename() {
        var index = root.editing
        var name = nameEditor.text.trim()
        root.editing = -1
        if (index >= 0 && name.length > 0 && name !== root.names[index])
            root.scenes.renameScene(index, name)
    }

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
            model: root.names
            delegate: FlatButton {
                objectName: "sceneButton_" + index
                // Eight long names share the ribbon: the buttons give way down to a square. The scene being
                // renamed makes room for its name editor, which covers it and none of its neighbours.
                readonly property real renameWidth: Math.max(implicitWidth, Theme.blockWidth)
                Layout.fillWidth: true
                Layout.minimumWidth: root.editing === index ? renameWidth : Theme.buttonHeight
                Layout.maximumWidth: root.editing === index ? renameWidth : implicitWidth
                text: modelData
                checkable: true
                checked: root.current === index
                opacity: root.editing === index ? 0 : 1
                onClicked: root.scenes.loadSceneByIndex(index)
                onDoubleClicked: root.startRename(index)
            }
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "sceneLimitText"
            visible: root.names.length > 0 && root.scenes.scenesLimitReached()
            text: qsTr("All %1 scenes used").arg(root.names.length)
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        FlatButton {
            objectName: "moveSceneLeftButton"
            Layout.preferredWidth: Theme.buttonHeight
            text: "\u25c0"
            enabled: root.sceneLoaded && root.current > 0
            onClicked: root.scenes.moveScene(root.current, root.current - 1)
        }
        FlatButton {
            objectName: "moveSceneRightButton"
            Layout.preferredWidth: Theme.buttonHeight
            text: "\u25b6"
            enabled: root.sceneLoaded && root.current < root.names.length - 1
            onClicked: root.scenes.moveScene(root.current, root.current + 1)
        }
        FlatButton {
            objectName: "renameSceneButton"
            text: qsTr("Rename")
            enabled: root.sceneLoaded
            onClicked: root.startRename(root.current)
        }
        FlatButton {
            objectName: "deleteSceneButton"
            text: qsTr("Delete\u2026")
            enabled: root.sceneLoaded
            onClicked: {
                deleteDialog.slot = root.current
                deleteDialog.name = root.names[root.current]
                deleteDialog.ask()
            }
        }
    }
    // The loaded scene's name, edited where its button stands.
    TextField {
        id: nameEditor
        objectName: "sceneNameEditor"
        visible: root.editing >= 0
        readonly property var button: root.editing >= 0 ? sceneButtons.itemAt(root.editing) : null
        x: button ? button.parent.mapToItem(root, button.x, 0).x : 0
        y: button ? button.parent.mapToItem(root, 0, button.y).y : 0
        width: button ? button.width : 0
        height: Theme.buttonHeight
        onAccepted: root.finishRename()
        Keys.onEscapePressed: root.editing = -1
        onActiveFocusChanged: if (!activeFocus && root.editing >= 0) root.editing = -1
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.borderWidth
        color: Theme.border
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteSceneDialog"
        property int slot: -1
        property string name: ""
        title: qsTr("Delete scene \u201c%1\u201d?").arg(name)
        text: qsTr("The scene and what it changes in this preset are deleted on the device. This cannot be undone.")
        confirmText: qsTr("Delete")
        onAccepted: root.scenes.deleteScene(slot)
    }
}
