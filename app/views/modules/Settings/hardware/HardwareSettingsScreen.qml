import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The settings a player changes on the device itself, between songs: the screen's brightness, how presets
// load, the footswitch layouts, the looper's place, the tuner's look and the name the device shows over
// Bluetooth (typed on the virtual keyboard). Each value shown is the device's.
SettingsPageFrame {
    id: root
    objectName: "hardwareSettingsScreen"
    readonly property var preferences: backend.globalSettings ? backend.globalSettings.userPreferences : null
    readonly property var footswitches: backend.globalSettings ? backend.globalSettings.footswitchSettings : null
    readonly property var bluetooth: backend.globalSettings ? backend.globalSettings.bluetoothSettings : null

    title: qsTr("Device settings")
    enabled: preferences !== null

    SettingsGroup {
        title: qsTr("Display")
        OnOffSetting {
            objectName: "hardwareBrightnessAuto"
            label: qsTr("Automatic brightness")
            checked: root.preferences ? root.preferences.brightnessAuto : false
            onToggleRequested: root.preferences.brightnessAuto = checked
        }
        Slider {
            objectName: "hardwareBrightness"
            label: qsTr("Brightness")
            enabled: root.preferences && !root.preferences.brightnessAuto
            // The model's level runs from 0 to 100.
            normalizedValue: root.preferences ? Math.max(0, root.preferences.brightnessLevel) / 100 : 0
            valueText: root.preferences ? Math.max(0, root.preferences.brightnessLevel) + "%" : ""
            onNormalizedValueRequested: root.preferences.brightnessLevel = Math.round(value * 100)
            onStepsRequested: root.preferences.brightnessLevel = root.preferences.brightnessLevel + steps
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
            onValueRequested: root.preferences.tunerDisplay = value
        }
    }
    SettingsGroup {
        title: qsTr("Playing")
        OnOffSetting {
            objectName: "hardwareSwipeToLoad"
            label: qsTr("Swipe to load a preset")
            checked: root.preferences ? root.preferences.enableSwipeToLoadPreset : false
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
            onValueRequested: root.preferences.looperPosition = value
        }
    }
    SettingsGroup {
        title: qsTr("Bluetooth")
        ColumnLayout {
            Text {
                text: qsTr("Device name")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            TextField {
                objectName: "hardwareBluetoothName"
                Layout.preferredWidth: Theme.libraryWidth
                enabled: root.bluetooth !== null
                text: root.bluetooth ? root.bluetooth.deviceName : ""
                // The typed name is only asked for: the field shows the device's name again until the
                // device confirms the new one.
                onEditingFinished: {
                    if (root.bluetooth && text !== root.bluetooth.deviceName)
                        root.bluetooth.deviceName = text
                    text = Qt.binding(function() { return root.bluetooth ? root.bluetooth.deviceName : "" })
                }
            }
        }
    }
}
