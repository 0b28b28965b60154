import QtQuick 2.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SettingsComponents 1.0

// The device's global behaviour: tap LED and tempo, scene changes, the tuner on preset loads and the
// default footswitch colours.
SettingsPageFrame {
    id: root
    objectName: "globalSettingsPage"
    property var footswitches: backend.globalSettings ? backend.globalSettings.footswitchSettings : null
    readonly property var colorOptions: FootswitchColourNames.options(
        [FootswitchColors.Off, FootswitchColors.Dim].concat(FootswitchColourNames.fullColours))

    title: qsTr("Global settings")
    unservedAction: "changeSettings"
    enabled: footswitches !== null

    SettingsGroup {
        title: qsTr("Tap tempo")
        EnumSetting {
            objectName: "tapLedSetting"
            label: qsTr("Tap LED")
            options: [{ text: qsTr("On"), value: TapLed.On }, { text: qsTr("Momentary"), value: TapLed.Momentary },
                      { text: qsTr("Off"), value: TapLed.Off }]
            value: root.footswitches ? root.footswitches.tapLed : -1
            refusals: root.footswitches; setting: "tapLed"
            onValueRequested: root.footswitches.tapLed = value
        }
        EnumSetting {
            objectName: "tapTempoModeSetting"
            label: qsTr("Tempo")
            options: [{ text: qsTr("Global"), value: TapTempoMode.Global }, { text: qsTr("Preset"), value: TapTempoMode.Preset }]
            value: root.footswitches ? root.footswitches.tapTempoMode : -1
            refusals: root.footswitches; setting: "tapTempoMode"
            onValueRequested: root.footswitches.tapTempoMode = value
        }
    }
    SettingsGroup {
        title: qsTr("Presets and scenes")
        EnumSetting {
            objectName: "sceneChangeSetting"
            label: qsTr("Scene change")
            options: [{ text: qsTr("Retain"), value: SceneChangeBehavior.Retain },
                      { text: qsTr("Revert"), value: SceneChangeBehavior.Revert }]
            value: root.footswitches ? root.footswitches.sceneChangeBehavior : -1
            refusals: root.footswitches; setting: "sceneChangeBehavior"
            onValueRequested: root.footswitches.sceneChangeBehavior = value
        }
        OnOffSetting {
            objectName: "closeTunerSetting"
            label: qsTr("Close tuner on preset load")
            checked: root.footswitches ? root.footswitches.closeTunerOnPresetLoad : false
            refusals: root.footswitches; setting: "closeTunerOnPresetLoad"
            onToggleRequested: root.footswitches.closeTunerOnPresetLoad = checked
        }
    }
    SettingsGroup {
        title: qsTr("Default footswitch colours")
        EnumSetting {
            objectName: "defaultActiveColorSetting"
            label: qsTr("Effect on")
            options: root.colorOptions
            value: root.footswitches ? root.footswitches.defaultActiveColor : -1
            refusals: root.footswitches; setting: "defaultActiveColor"
            onValueRequested: root.footswitches.defaultActiveColor = value
        }
        EnumSetting {
            objectName: "defaultInactiveColorSetting"
            label: qsTr("Effect off")
            options: root.colorOptions
            value: root.footswitches ? root.footswitches.defaultInactiveColor : -1
            refusals: root.footswitches; setting: "defaultInactiveColor"
            onValueRequested: root.footswitches.defaultInactiveColor = value
        }
        EnumSetting {
            objectName: "defaultPresetColorSetting"
            label: qsTr("Preset active")
            options: root.colorOptions
            value: root.footswitches ? root.footswitches.defaultPresetColor : -1
            refusals: root.footswitches; setting: "defaultPresetColor"
            onValueRequested: root.footswitches.defaultPresetColor = value
        }
        EnumSetting {
            objectName: "defaultPresetColorInactiveSetting"
            label: qsTr("Preset inactive")
            options: root.colorOptions
            value: root.footswitches ? root.footswitches.defaultPresetColorInactive : -1
            refusals: root.footswitches; setting: "defaultPresetColorInactive"
            onValueRequested: root.footswitches.defaultPresetColorInactive = value
        }
    }
}
