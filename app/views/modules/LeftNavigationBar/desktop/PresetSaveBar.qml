import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// Renames the loaded user preset and saves it into its own slot, or clears that slot; both ask first, as
// they replace what the device stores. The device reports the new name back through the preset lists and
// the signal chain. A user preset loaded from the favourites is saved and cleared as one from the user list.
// `rename` names the loaded preset without storing it; a name the device does not confirm in time stays in
// the field, with a note. A name longer than the device keeps is not sent, and the bar says why before the
// click; a save, rename or clear the device refuses is said under the control that asked for it.
ColumnLayout {
    id: root
    objectName: "presetSaveBar"

    readonly property bool userPresetLoaded: presetNavigator.loadedUserSlot > 0
    readonly property var presets: presetListSelector.getPresetsModel(Selection.My)
    readonly property int nameBytes: presetListSelector.presetNameBytes(nameField.text)
    readonly property bool nameTooLong: nameBytes > presetListSelector.presetNameLimit
    // The command sent from the buttons whose refusal the bar still waits to hear of ("save", "clear").
    property string awaiting: ""

    spacing: Theme.spacing / 2

    function storedName(displayIndex) {
        var row = root.presets ? root.presets.getListIndexByDisplayIndex(displayIndex) : -1
        return row >= 0 ? root.presets.getListItemName(row) : ""
    }

    // Asks, then saves the loaded preset under `name` into its slot `displayIndex`.
    function save(displayIndex, name) {
        if (!root.userPresetLoaded || displayIndex !== presetNavigator.loadedUserSlot || name.length === 0
                || root.nameTooLong || !backend.device.isConnected)
            return
        saveDialog.slot = displayIndex
        saveDialog.name = name
        saveDialog.stored = root.storedName(displayIndex)
        saveDialog.ask()
    }

    // Renames the loaded preset on the device, keeping its edits; nothing is stored.
    function rename(name) {
        if (!root.userPresetLoaded || name.length === 0 || !backend.device.isConnected)
            return
        nameField.text = name
        if (name === backend.signalChain.presetName || root.nameTooLong)
            return
        renameNote.expect(name)
        backend.device.renameCurrentPreset(name)
    }

    TextField {
        id: nameField
        objectName: "presetNameField"
        Layout.fillWidth: true
        // A name is given to the preset on the device: without one there is nothing to name.
        enabled: root.userPresetLoaded && backend.device.isConnected
        opacity: renameNote.pending ? 0.6 : 1
        placeholderText: qsTr("Preset name")
        // Shows the loaded preset's name, again each time a preset is loaded or renamed, whatever was typed.
        text: backend.signalChain.presetName
        onAccepted: root.save(presetNavigator.loadedUserSlot, nameField.text)
        Connections {
            target: backend.signalChain
            function onPresetNameChanged() { nameField.text = backend.signalChain.presetName }
        }
        Connections {
            target: presetNavigator
            function onCurrentDisplayIndexChanged() { nameField.text = backend.signalChain.presetName }
            function onCurrentPresetTypeChanged() { nameField.text = backend.signalChain.presetName }
        }
    }
    // The name's note, the reason a name cannot be sent and the reason the loaded preset cannot be saved
    // share one line of room, right above Save.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(renameNote.implicitHeight, nameLimitNote.implicitHeight, saveReason.implicitHeight)
        UnconfirmedNote {
            id: renameNote
            objectName: "presetRenameNote"
            width: parent.width
            visible: !nameLimitNote.shown && !saveReason.shown
            value: backend.signalChain.presetName
        }
        // Save and Clear work on user presets only: said while another kind is loaded, as they are greyed.
        Text {
            id: saveReason
            objectName: "presetSaveReason"
            readonly property bool shown: !root.userPresetLoaded && backend.device.isConnected
                                          && backend.signalChain.presetName !== ""
            width: parent.width
            opacity: shown ? 1 : 0
            text: presetNavigator.currentPresetType === Selection.Factory
                  ? qsTr("A factory preset is not saved or cleared: only user presets are.")
                  : qsTr("Only user presets are saved or cleared; the loaded preset is not one.")
            wrapMode: Text.WordWrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Text {
            id: nameLimitNote
            objectName: "presetNameLimitNote"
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
    RowLayout {
        Layout.fillWidth: true
        FlatButton {
            objectName: "savePresetButton"
            Layout.fillWidth: true
            text: qsTr("Save\u2026")
            accent: true
            // Nothing to save into without a device.
            enabled: root.userPresetLoaded && nameField.text.length > 0 && !root.nameTooLong
                     && backend.device.isConnected
            onClicked: root.save(presetNavigator.loadedUserSlot, nameField.text)
        }
        FlatButton {
            objectName: "clearPresetButton"
            text: qsTr("Clear\u2026")
            enabled: root.userPresetLoaded && backend.device.isConnected
            onClicked: {
                clearDialog.slot = presetNavigator.loadedUserSlot
                clearDialog.name = root.storedName(clearDialog.slot)
                clearDialog.ask()
            }
        }
    }

    // What became of a save or a clear: confirmed by the lists and the chain themselves, said when the
    // device refuses it or leaves it unanswered.
    PresetSlotNote {
        id: actionNote
        objectName: "presetActionNote"
        Layout.fillWidth: true
    }

    ConfirmDialog {
        id: saveDialog
        objectName: "savePresetDialog"
        property int slot: -1
        property string name: ""
        property string stored: ""
        title: qsTr("Save over user preset %1?").arg(slot)
        text: qsTr("\u201c%1\u201d as stored on the device is replaced by the preset as it is now, named \u201c%2\u201d.")
              .arg(stored).arg(name)
        confirmText: qsTr("Save")
        destructive: false
        onAccepted: {
            // A device that went while the question was open is not answered for.
            if (!backend.device.isConnected)
                return
            // The name goes first, as a rename the device may refuse on its own.
            renameNote.expect(name)
            root.send("save")
            // The device answers the save of a changed or renamed preset; an unchanged one saved onto its own
            // slot it answers with nothing, and nothing waits for it.
            actionNote.expectSave(slot, name, actionNote.saveAnswered(slot, name))
            backend.device.saveAsCurrentPreset(slot, name)
        }
    }
    ConfirmDialog {
        id: clearDialog
        objectName: "clearPresetDialog"
        property int slot: -1
        property string name: ""
        title: qsTr("Clear user preset %1?").arg(slot)
        text: qsTr("\u201c%1\u201d is deleted from the device with its blocks, scenes and assignments; the slot is left empty. This cannot be undone.")
              .arg(name)
        confirmText: qsTr("Clear")
        onAccepted: {
            // A device that went while the question was open is not answered for.
            if (!backend.device.isConnected)
                return
            root.send("clear")
            actionNote.expectClear(slot)
            backend.device.clearPreset(slot)
        }
    }

    function send(command) {
        root.awaiting = command
        actionNote.refusal = ""
    }

    Connections {
        target: presetListSelector
        function onRenameRefused() { renameNote.refuse(qsTr("The device refused to rename the preset.")) }
        function onSaveRefused() {
            if (root.awaiting === "save")
                actionNote.say(qsTr("The device refused to save the preset."))
        }
        function onClearRefused() {
            if (root.awaiting === "clear")
                actionNote.say(qsTr("The device refused to clear the preset."))
        }
    }
    // Another preset loaded: what was refused concerned the one before.
    Connections {
        target: presetNavigator
        function onCurrentDisplayIndexChanged() {
            root.awaiting = ""
            actionNote.refusal = ""
            renameNote.refusal = ""
        }
    }
}
