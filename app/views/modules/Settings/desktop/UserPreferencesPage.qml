import QtQuick 2.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The device's user preferences: loading presets, the signal path's look, the global EQ across presets,
// the display brightness, the looper's place, seamless delay and the tuner's style.
SettingsPageFrame {
    id: root
    objectName: "userPreferencesPage"
    property var preferences: backend.globalSettings ? backend.globalSettings.userPreferences : null

    title: qsTr("Preferences")
    unservedAction: "changeSettings"
    enabled: preferences !== null

    SettingsGroup {
        title: qsTr("Behaviour")
        OnOffSetting {
            objectName: "swipeSetting"
            label: qsTr("Swipe to load a preset")
            checked: root.preferences ? root.preferences.enableSwipeToLoadPreset : false
            refusals: root.preferences; setting: "enableSwipeToLoadPreset"
            onToggleRequested: root.preferences.enableSwipeToLoadPreset = checked
        }
        OnOffSetting {
            objectName: "wrapAroundSetting"
            label: qsTr("Wrap-around signal path")
            checked: root.preferences ? root.preferences.wrapAroundSignalPath : false
            refusals: root.preferences; setting: "wrapAroundSignalPath"
            onToggleRequested: root.preferences.wrapAroundSignalPath = checked
        }
        OnOffSetting {
            objectName: "retainEqSetting"
            label: qsTr("Retain global EQ")
            checked: root.preferences ? root.preferences.retainGlobalEQ : false
            refusals: root.preferences; setting: "retainGlobalEQ"
            onToggleRequested: root.preferences.retainGlobalEQ = checked
        }
        OnOffSetting {
            objectName: "seamlessDelaySetting"
            label: qsTr("Seamless delay")
            checked: root.preferences ? root.preferences.seamlessDelay : false
            refusals: root.preferences; setting: "seamlessDelay"
            onToggleRequested: root.preferences.seamlessDelay = checked
        }
        EnumSetting {
            objectName: "looperPositionSetting"
            label: qsTr("Looper position")
            options: [{ text: qsTr("Instrument, pre"), value: LooperPosition.InstrumentPre },
                      { text: qsTr("Instrument, post"), value: LooperPosition.InstrumentPost },
                      { text: qsTr("Mic/line, pre"), value: LooperPosition.MicLinePre },
                      { text: qsTr("Mic/line, post"), value: LooperPosition.MicLinePost }]
            value: root.preferences ? root.preferences.looperPosition : -1
            refusals: root.preferences; setting: "looperPosition"
            onValueRequested: root.preferences.looperPosition = value
        }
        EnumSetting {
            objectName: "tunerDisplaySetting"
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
        title: qsTr("Display")
        OnOffSetting {
            objectName: "brightnessAutoSetting"
            label: qsTr("Automatic brightness")
            checked: root.preferences ? root.preferences.brightnessAuto : false
            refusals: root.preferences; setting: "brightnessAuto"
            onToggleRequested: root.preferences.brightnessAuto = checked
        }
        Column {
            spacing: Theme.spacing / 2
            Slider {
                objectName: "brightnessSlider"
                label: qsTr("Brightness")
                // Until the device reports its level (the model holds -1) there is nothing to step from.
                enabled: root.preferences && root.preferences.brightnessLevel >= 0 && !root.preferences.brightnessAuto
                // The model's level runs from 0 to 100.
                normalizedValue: root.preferences ? Math.max(0, root.preferences.brightnessLevel) / 100 : 0
                // The model holds -1 until the device reports its level.
                valueText: root.preferences && root.preferences.brightnessLevel >= 0
                           ? root.preferences.brightnessLevel + "%" : "\u2014"
                function request(level) {
                    level = Math.max(0, Math.min(100, Math.round(level)))
                    brightnessNote.expect(level)
                    root.preferences.brightnessLevel = level
                }
                onNormalizedValueRequested: request(value * 100)
                onStepsRequested: request(Math.max(0, root.preferences.brightnessLevel) + steps)
            }
            UnconfirmedNote {
                id: brightnessNote
                objectName: "brightnessNote"
                refusals: root.preferences
                setting: "brightnessLevel"
                value: root.preferences ? root.preferences.brightnessLevel : -1
            }
        }
    }
}
