import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The settings a player changes on the device itself, between songs: the screen's brightness, how presets
// load, the footswitch layouts, the looper's place, the tuner's look and the name the device shows over
// Bluetooth (typed on the virtual keyboard). Each value shown is the device's: a name typed waits, dimmed,
// for the device to take it, and goes back to the device's own with a note when it does not. The built-in
// simulated device changes no settings, which the screen says above its controls instead of letting them
// wait.
SettingsPageFrame {
    id: root
    objectName: "hardwareSettingsScreen"
    readonly property var preferences: backend.globalSettings ? backend.globalSettings.userPreferences : null
    readonly property var footswitches: backend.globalSettings ? backend.globalSettings.footswitchSettings : null
    readonly property var bluetooth: backend.globalSettings ? backend.globalSettings.bluetoothSettings : null

    // Referenced so that the reason is asked again when another device connects.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("changeSettings") : ""

    title: qsTr("Device settings")
    enabled: preferences !== null

    Text {
        objectName: "hardwareSettingsUnserved"
        Layout.fillWidth: true
        visible: root.unservedReason !== ""
        text: root.unservedReason
        wrapMode: Text.WordWrap
        color: Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    SettingsGroup {
        enabled: root.unservedReason === ""
        title: qsTr("Display")
        OnOffSetting {
            objectName: "hardwareBrightnessAuto"
            label: qsTr("Automatic brightness")
            checked: root.preferences ? root.preferences.brightnessAuto : false
            refusals: root.preferences; setting: "brightnessAuto"
            onToggleRequested: root.preferences.brightnessAuto = checked
        }
        Column {
            spacing: Theme.spacing / 2
            Slider {
                objectName: "hardwareBrightness"
                label: qsTr("Brightness")
                // The model holds -1 until the device reports its level: nothing to show, nothing to step from.
                readonly property bool known: root.preferences !== null && root.preferences.brightnessLevel >= 0
                enabled: known && !root.preferences.brightnessAuto
                // The model's level runs from 0 to 100.
                normalizedValue: known ? root.preferences.brightnessLevel / 100 : 0
                valueText: known ? root.preferences.brightnessLevel + "%" : "\u2014"
                function request(level) {
                    level = Math.max(0, Math.min(100, Math.round(level)))
                    brightnessNote.expect(level)
                    root.preferences.brightnessLevel = level
                }
                onNormalizedValueRequested: request(value * 100)
                onStepsRequested: request(root.preferences.brightnessLevel + steps)
            }
            UnconfirmedNote {
                id: brightnessNote
                objectName: "hardwareBrightnessNote"
                refusals: root.preferences
                setting: "brightnessLevel"
                value: root.preferences ? root.preferences.brightnessLevel : -1
            }
        }
        EnumSetting {
            objectName: "hardwareTunerDisplay"
            label: qsTr("Tuner display")
            options: [{ text: qsTr("Needle"), value: TunerDisplay.Needle },
                      { text: qsTr("Strobe RGB"), value: TunerDisplay.StrobeRGB },
                      { text: qsTr("Strobe red"), value: TunerDisplay.StrobeRed },
                      { text: qsTr("Strobe green"), value: TunerDisplay.StrobeGreen },
                      { text: qsTr("Strobe blue"), value: TunerDisplay.StrobeBlue }]
            value: root.preferences ? root.preferences.tunerDisplay : -1
            refusals: root.preferences; setting: "tunerDisplay"
            onValueRequested: root.preferences.tunerDisplay = value
        }
    }
    SettingsGroup {
        enabled: root.unservedReason === ""
        title: qsTr("Playing")
        OnOffSetting {
            objectName: "hardwareSwipeToLoad"
            label: qsTr("Swipe to load a preset")
            checked: root.preferences ? root.preferences.enableSwipeToLoadPreset : false
            refusals: root.preferences; setting: "enableSwipeToLoadPreset"
            onToggleRequested: root.preferences.enableSwipeToLoadPreset = checked
        }
        EnumSetting {
            objectName: "hardwarePresetModeLayout"
            label: qsTr("Preset mode footswitches")
            enabled: root.footswitches !== null
            options: [{ text: qsTr("6 presets"), value: PresetModeLayout.SixPresets },
                      { text: qsTr("3 effects / 3 presets"), value: PresetModeLayout.ThreeEffectsThreePresets },
                      { text: qsTr("3 presets / 3 effects"), value: PresetModeLayout.ThreePresetsThreeEffects },
                      { text: qsTr("Other (set on the device)"), value: PresetModeLayout.Unknown }]
            value: root.footswitches ? root.footswitches.presetModeLayout : -1
            refusals: root.footswitches; setting: "presetModeLayout"
            onValueRequested: root.footswitches.presetModeLayout = value
        }
        EnumSetting {
            objectName: "hardwareLooperPosition"
            label: qsTr("Looper position")
            options: [{ text: qsTr("Instrument, pre"), value: LooperPosition.InstrumentPre },
                      { text: qsTr("Instrument, post"), value: LooperPosition.InstrumentPost },
                      { text: qsTr("Mic/line, pre"), value: LooperPosition.MicLinePre },
                      { text: qsTr("Mic/line, post"), value: LooperPosition.MicLinePost }]
            value: root.preferences ? root.preferences.looperPosition : -1
            refusals: root.preferences; setting: "looperPosition"
            onValueRequested: root.preferences.looperPosition = value
        }
    }
    SettingsGroup {
        enabled: root.unservedReason === ""
        title: qsTr("Bluetooth")
        ColumnLayout {
            Text {
                text: qsTr("Device name")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            TextField {
                id: nameField
                objectName: "hardwareBluetoothName"
                readonly property string deviceName: root.bluetooth ? root.bluetooth.deviceName : ""
                Layout.preferredWidth: Theme.libraryWidth
                enabled: root.bluetooth !== null
                text: deviceName
                // The typed name stays, dimmed, while the device has yet to take it.
                color: nameNote.pending ? Theme.textDim : Theme.text
                function showDeviceName() {
                    text = Qt.binding(function() { return nameField.deviceName })
                }
                onEditingFinished: {
                    if (root.bluetooth && text !== deviceName) {
                        nameNote.expect(text)
                        root.bluetooth.deviceName = text
                    } else {
                        showDeviceName()
                    }
                }
            }
            Text {
                objectName: "hardwareBluetoothNamePending"
                visible: nameNote.pending
                text: qsTr("Waiting for the device…")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            UnconfirmedNote {
                id: nameNote
                objectName: "hardwareBluetoothNameNote"
                refusals: root.bluetooth
                setting: "deviceName"
                Layout.preferredWidth: Theme.libraryWidth
                value: nameField.deviceName
                // Taken or not, the field shows the device's name once the wait is over.
                onPendingChanged: if (!pending) nameField.showDeviceName()
            }
        }
    }
}
