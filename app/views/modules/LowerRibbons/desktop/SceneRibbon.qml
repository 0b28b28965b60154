import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The scenes of the loaded preset, the base scene first. A click asks the device for the scene; the
// button lights only once the device reports the scene loaded. The loaded scene can be renamed in place
// (double-click, or "Rename"), moved one place left or right, and deleted after asking; the ribbon says
// when the preset holds as many scenes as it can. "New scene" makes a scene from the preset as it is, "Copy"
// one from the loaded scene, each under the name typed in the field that opens at the end of the row; the
// new scene is shown only once the device reports it made, and until then its name waits dimmed beside the
// scenes. What is shown changes only when the device reports it.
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
    // A new scene being named (`creating`), the scene it copies (the base scene for none), and the name
    // last sent, kept until the device makes the scene.
    property bool creating: false
    property int creatingFrom: PresetSceneSlot.BaseScene
    property string pendingName: ""
    readonly property bool limitReached: root.names.length > 0 && root.scenes.scenesLimitReached()
    // Why the connected device makes no scenes, empty when it does.
    readonly property string editReason: backend.deviceManager.simulatedDeviceConnected
                                         ? backend.deviceManager.unservedReason("editScenes") : ""
    // The ribbon's actions ask the device; they are disabled, before any click, where none is connected
    // (the work area says so) or where the connected one makes no scenes (the ribbon says why).
    readonly property bool canEdit: backend.device.isConnected && editReason.length === 0

    color: Theme.panel

    function startRename(index) {
        if (index < 0 || index >= root.names.length)
            return
        root.creating = false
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

    function startCreate(source) {
        if (!root.canEdit || root.limitReached)
            return
        root.editing = -1
        root.creatingFrom = source
        // A name the device did not take is offered again.
        newSceneEditor.text = !createNote.pending && createNote.unconfirmed && root.pendingName.length > 0
                              ? root.pendingName
                              : source === PresetSceneSlot.BaseScene ? qsTr("Scene %1").arg(root.names.length + 1)
                              : qsTr("%1 copy").arg(root.names[source])
        root.creating = true
        newSceneEditor.selectAll()
        newSceneEditor.forceActiveFocus()
    }
    function finishCreate() {
        var name = newSceneEditor.text.trim()
        if (name.length === 0)
            return
        root.creating = false
        root.pendingName = name
        createNote.expect(root.names.length + 1)
        root.scenes.createSceneFrom(name, root.creatingFrom)
    }

    // The scenes, and the actions on them. Where one row has no room for both (eight scenes, or the device's
    // reason), the actions take a row of their own below the scenes, so that every control and the whole
    // reason stay in the window.
    readonly property real margin: Theme.spacing * 2
    // Decided after the rows have measured themselves, not in a binding: the rows' own sizes follow from it.
    property bool oneRow: true
    // The device's reason may take two lines beside the actions, in a smaller type where words do not break
    // evenly: one row holds it at half its one-line width.
    readonly property real reasonFold: reasonText.visible ? Math.floor(reasonText.Layout.preferredWidth / 2) : 0
    // What one row leaves the actions beside the scenes.
    readonly property real actionsRoom: width - 2 * margin - scenesRow.implicitWidth - Theme.spacing * 2
    // The actions' width is decided there too: bound to the row's own implicit width, it would be read while
    // the row lays itself out again for it.
    property real actionsWidth: 0
    function placeRows() {
        oneRow = actionsRow.implicitWidth - reasonFold <= actionsRoom
        actionsWidth = oneRow ? Math.min(actionsRow.implicitWidth, actionsRoom) : width - 2 * margin
    }
    onWidthChanged: Qt.callLater(placeRows)
    onActionsRoomChanged: Qt.callLater(placeRows)
    Component.onCompleted: placeRows()
    implicitHeight: oneRow ? LayoutMetrics.sceneRibbonHeight : 2 * Theme.buttonHeight + 3 * Theme.spacing

    RowLayout {
        id: scenesRow
        objectName: "sceneButtonsRow"
        onImplicitWidthChanged: Qt.callLater(root.placeRows)
        x: root.margin
        y: root.oneRow ? (root.height - height) / 2 : Theme.spacing
        width: root.oneRow ? implicitWidth : root.width - 2 * root.margin
        height: Theme.buttonHeight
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
            enabled: root.canEdit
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
                enabled: root.canEdit
                opacity: root.editing === index ? 0 : 1
                onClicked: root.scenes.loadSceneByIndex(index)
                onDoubleClicked: root.startRename(index)
            }
        }
        // The name of the scene the device is asked to make; the scene shows when the device reports it.
        Text {
            objectName: "pendingSceneText"
            visible: createNote.pending && !root.creating
            text: root.pendingName + "\u2026"
            color: Theme.textDim
            opacity: 0.6
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
            font.italic: true
        }
        TextField {
            id: newSceneEditor
            objectName: "newSceneNameEditor"
            visible: root.creating
            Layout.preferredWidth: Theme.blockWidth
            Layout.preferredHeight: Theme.buttonHeight
            placeholderText: qsTr("Scene name")
            onAccepted: root.finishCreate()
            Keys.onEscapePressed: root.creating = false
            onActiveFocusChanged: if (!activeFocus && root.creating) root.creating = false
        }
        // The buttons keep their own width; what room is left stays at the end.
        Item { Layout.fillWidth: true }
    }
    RowLayout {
        id: actionsRow
        objectName: "sceneActionsRow"
        onImplicitWidthChanged: Qt.callLater(root.placeRows)
        x: root.oneRow ? root.width - root.margin - width : root.margin
        y: root.oneRow ? (root.height - height) / 2 : scenesRow.y + scenesRow.height + Theme.spacing
        width: root.actionsWidth
        height: Theme.buttonHeight
        spacing: Theme.spacing

        FlatButton {
            objectName: "newSceneButton"
            text: qsTr("New scene")
            enabled: root.canEdit && !root.limitReached && !createNote.pending
            onClicked: root.startCreate(PresetSceneSlot.BaseScene)
        }
        FlatButton {
            objectName: "copySceneButton"
            text: qsTr("Copy")
            enabled: root.canEdit && root.sceneLoaded && !root.limitReached && !createNote.pending
            onClicked: root.startCreate(root.current)
        }
        UnconfirmedNote {
            id: createNote
            objectName: "sceneCreateNote"
            value: root.names.length
            // A reason shown means nothing was sent: the reason takes the note's room.
            visible: root.editReason.length === 0
        }
        TextMetrics { id: reasonMetrics; font: reasonText.font; text: root.editReason }
        Text {
            id: reasonText
            objectName: "sceneReasonText"
            // As wide as its words on one line where there is room, else two lines in what is left; the
            // room beside it is its own, so that it is never cut beside empty room.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(reasonMetrics.advanceWidth) + 1
            visible: root.editReason.length > 0
            text: root.editReason
            color: Theme.warning
            // Shown whole: on two short lines rather than one cut where the ribbon is narrow, in a smaller
            // type where two lines of the usual one do not hold it.
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSmall - 2
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        // The room left over, which the reason takes while it shows.
        Item { Layout.fillWidth: true; visible: !reasonText.visible }
        Text {
            objectName: "sceneLimitText"
            visible: root.limitReached
            text: qsTr("All %1 scenes used").arg(root.names.length)
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        FlatButton {
            objectName: "moveSceneLeftButton"
            Layout.preferredWidth: Theme.buttonHeight
            text: "\u25c0"
            enabled: root.canEdit && root.sceneLoaded && root.current > 0
            onClicked: root.scenes.moveScene(root.current, root.current - 1)
        }
        FlatButton {
            objectName: "moveSceneRightButton"
            Layout.preferredWidth: Theme.buttonHeight
            text: "\u25b6"
            enabled: root.canEdit && root.sceneLoaded && root.current < root.names.length - 1
            onClicked: root.scenes.moveScene(root.current, root.current + 1)
        }
        FlatButton {
            objectName: "renameSceneButton"
            text: qsTr("Rename")
            enabled: root.canEdit && root.sceneLoaded
            onClicked: root.startRename(root.current)
        }
        FlatButton {
            objectName: "deleteSceneButton"
            text: qsTr("Delete\u2026")
            enabled: root.canEdit && root.sceneLoaded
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
        onAccepted: if (root.canEdit) root.scenes.deleteScene(slot)
    }
}
