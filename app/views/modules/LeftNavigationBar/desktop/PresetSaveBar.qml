import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// Renames the loaded user preset and saves it into its own slot. The device reports the new name back
// through the preset lists and the signal chain.
ColumnLayout {
    id: root
    objectName: "presetSaveBar"

    readonly property bool userPresetLoaded: presetNavigator.currentPresetType === Selection.My
                                             && presetNavigator.currentDisplayIndex > 0

    spacing: Theme.spacing / 2

    function save() {
        if (root.userPresetLoaded && nameField.text.length > 0 && backend.device.isConnected)
            backend.device.saveAsCurrentPreset(presetNavigator.currentDisplayIndex, nameField.text)
    }

    TextField {
        id: nameField
        objectName: "presetNameField"
        Layout.fillWidth: true
        enabled: root.userPresetLoaded
        placeholderText: qsTr("Preset name")
        // Shows the loaded preset's name, again each time a preset is loaded or renamed, whatever was typed.
        text: backend.signalChain.presetName
        onAccepted: root.save()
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
    FlatButton {
        objectName: "savePresetButton"
        Layout.fillWidth: true
        text: qsTr("Save")
        accent: true
        // Nothing to save into without a device.
        enabled: root.userPresetLoaded && nameField.text.length > 0 && backend.device.isConnected
        onClicked: root.save()
    }
}
