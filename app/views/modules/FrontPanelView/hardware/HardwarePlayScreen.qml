import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The device's own screen while playing: the loaded preset's name (renamed and saved here, typed on the
// virtual keyboard), the preset's scenes, and the ten footswitches with their names and lights, which the
// device's footswitch screens and light rings show as well. A tile tapped on the screen works as its
// footswitch does. Save, and Return in the name, ask first: the preset stored in the slot is replaced.
// A new name goes first and the preset is stored only once the device has taken it, so that a name the
// device refuses never leaves the preset saved under the old one; a name longer than the device keeps is
// not sent, and the screen says why before the click. A rename or a save the device leaves unanswered is
// said "Not confirmed by the device" under the name. A save whose new name the device leaves unanswered is
// not sent, then or later, and the screen says so until the next Save or preset: a name that lands late
// must not store, behind the player's back, a preset the screen had given up on.
Rectangle {
    id: root
    objectName: "hardwarePlayScreen"
    readonly property var scenes: backend.scenesManager
    readonly property var sceneNames: Array.prototype.slice.call(scenes.currentScenes)
    readonly property string sceneName: scenes.currentSceneSlot === PresetSceneSlot.BaseScene ? qsTr("Base scene")
                                      : scenes.currentSceneSlot < sceneNames.length ? sceneNames[scenes.currentSceneSlot]
                                      : ""
    readonly property bool userPresetLoaded: presetNavigator.loadedUserSlot > 0
    readonly property int nameBytes: presetListSelector.presetNameBytes(nameField.text)
    readonly property bool nameTooLong: nameBytes > presetListSelector.presetNameLimit
    // The save waiting for the device to take its new name: {slot, name}, or null.
    property var saveAfterRename: null
    // The last Save was given up because the device did not take its new name in time.
    property bool saveDropped: false

    color: Theme.background

    function save() {
        if (!root.userPresetLoaded || nameField.text.length === 0 || root.nameTooLong)
            return
        saveDialog.slot = presetNavigator.loadedUserSlot
        saveDialog.name = nameField.text
        saveDialog.stored = actionNote.storedName(saveDialog.slot)
        Qt.inputMethod.hide()
        saveDialog.ask()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * Theme.spacing
        spacing: 2 * Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            TextField {
                id: nameField
                objectName: "hardwarePresetNameField"
                Layout.fillWidth: true
                enabled: root.userPresetLoaded
                placeholderText: qsTr("Preset name")
                // Follows the loaded preset until the player types.
                text: backend.signalChain.presetName
                font.pixelSize: Theme.fontLarge
                onAccepted: root.save()
            }
            FlatButton {
                objectName: "hardwareSavePresetButton"
                text: qsTr("Save")
                accent: true
                enabled: root.userPresetLoaded && nameField.text.length > 0 && !root.nameTooLong
                onClicked: root.save()
            }
        }
        // The reason a name cannot be sent, or what became of the last Save; the line keeps its room so that
        // nothing below it moves.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(renameNote.implicitHeight, actionNote.implicitHeight, nameLimitNote.implicitHeight)
            UnconfirmedNote {
                id: renameNote
                objectName: "hardwarePresetRenameNote"
                width: parent.width
                visible: !nameLimitNote.shown && !root.saveDropped
                value: backend.signalChain.presetName
                // A name the device did not take in time is not saved under, and the Save says so itself:
                // its words stay when the name lands late, where this note's own go.
                onUnconfirmedChanged: {
                    if (!unconfirmed || !root.saveAfterRename)
                        return
                    root.saveAfterRename = null
                    root.saveDropped = true
                    actionNote.say(qsTr("Not saved: the device did not confirm the new name in time."))
                }
            }
            PresetSlotNote {
                id: actionNote
                objectName: "hardwarePresetActionNote"
                width: parent.width
                visible: !nameLimitNote.shown && (root.saveDropped || !renameNote.shown)
            }
            Text {
                id: nameLimitNote
                objectName: "hardwarePresetNameLimitNote"
                readonly property bool shown: root.nameTooLong
                width: parent.width
                opacity: shown ? 1 : 0
                text: qsTr("Too long: names hold at most %1 bytes, not %2.")
                      .arg(presetListSelector.presetNameLimit).arg(root.nameBytes)
                wrapMode: Text.WordWrap
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }

        Flow {
            objectName: "hardwareScenes"
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatButton {
                objectName: "hardwareBaseSceneButton"
                text: qsTr("Base")
                checkable: true
                checked: root.scenes.currentSceneSlot === PresetSceneSlot.BaseScene
                onClicked: root.scenes.loadBaseScene()
            }
            Repeater {
                model: root.sceneNames
                delegate: FlatButton {
                    objectName: "hardwareSceneButton_" + index
                    text: modelData
                    checkable: true
                    checked: root.scenes.currentSceneSlot === index
                    onClicked: root.scenes.loadSceneByIndex(index)
                }
            }
        }

        // The preset and the scene in large type, as a player reads them from the floor; they give way
        // first when the keyboard takes the lower part of the screen.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            Column {
                anchors.centerIn: parent
                visible: parent.height >= implicitHeight
                spacing: Theme.spacing
                Text {
                    objectName: "hardwareBigPresetName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: backend.signalChain.presetName
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 3 * Theme.fontLarge
                    font.bold: true
                }
                Text {
                    objectName: "hardwareBigSceneName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.sceneName
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: 2 * Theme.fontLarge
                }
            }
        }

        // The footswitches stay whole or go: while the keyboard is up there is no room for them.
        FootswitchStrip {
            id: strip
            Layout.alignment: Qt.AlignHCenter
            visible: root.height >= 2 * implicitHeight
        }
    }

    ConfirmDialog {
        id: saveDialog
        objectName: "hardwareSavePresetDialog"
        property int slot: -1
        property string name: ""
        property string stored: ""
        title: qsTr("Save over user preset %1?").arg(slot)
        text: qsTr("\u201c%1\u201d as stored on the device is replaced by the preset as it is now, named \u201c%2\u201d.")
              .arg(stored).arg(name)
        confirmText: qsTr("Save")
        destructive: false
        // The preset loaded may have changed while the question was open: only the one asked about is saved.
        onAccepted: {
            if (slot !== presetNavigator.loadedUserSlot || !backend.device.isConnected)
                return
            actionNote.refusal = ""
            root.saveDropped = false
            // Told before the rename, which the device reports as a change of the loaded preset.
            var answered = actionNote.saveAnswered(slot, name)
            if (name === backend.signalChain.presetName) {
                root.store(slot, name, answered)
                return
            }
            renameNote.expect(name)
            root.saveAfterRename = { slot: slot, name: name, answered: answered }
            backend.device.renameCurrentPreset(name)
        }
    }
    function store(slot, name, answered) {
        root.saveAfterRename = null
        root.awaitingSave = true
        actionNote.expectSave(slot, name, answered)
        backend.device.saveAsCurrentPreset(slot, name)
    }
    // Whether a save sent from here may still be refused.
    property bool awaitingSave: false
    Connections {
        target: backend.signalChain
        function onPresetNameChanged() {
            var pending = root.saveAfterRename
            if (pending && backend.signalChain.presetName === pending.name && pending.slot === presetNavigator.loadedUserSlot)
                root.store(pending.slot, pending.name, pending.answered)
        }
    }
    Connections {
        target: presetListSelector
        function onRenameRefused() {
            if (renameNote.refuse(qsTr("The device refused to rename the preset."))) {
                root.saveAfterRename = null
                nameField.text = backend.signalChain.presetName
            }
        }
        function onSaveRefused() {
            if (root.awaitingSave)
                actionNote.say(qsTr("The device refused to save the preset."))
        }
    }
    // Another preset loaded: what was asked concerned the one before.
    Connections {
        target: presetNavigator
        function onLoadedUserSlotChanged() {
            root.saveAfterRename = null
            root.saveDropped = false
            root.awaitingSave = false
            actionNote.refusal = ""
            renameNote.refusal = ""
        }
    }

    // What the footswitches show goes to the device's own footswitch screens and lights too, while this
    // screen has them.
    FootswitchPanelItems {
        enabled: root.visible
    }
}
