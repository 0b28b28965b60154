import QtQuick 2.15
import com.quarne.Enums 1.0
import SettingsComponents 1.0

// How the footswitches are laid out in the preset, songs and effects modes, and how songs are labelled.
SettingsPageFrame {
    id: root
    objectName: "footswitchLayoutsPage"
    property var footswitches: backend.globalSettings ? backend.globalSettings.footswitchSettings : null

    title: qsTr("Footswitch layouts")
    unservedAction: "changeSettings"
    enabled: footswitches !== null

    SettingsGroup {
        title: qsTr("Preset mode")
        EnumSetting {
            objectName: "presetLayoutSetting"
            label: qsTr("Layout")
            options: [{ text: qsTr("6 presets"), value: PresetModeLayout.SixPresets },
                      { text: qsTr("3 effects / 3 presets"), value: PresetModeLayout.ThreeEffectsThreePresets },
                      { text: qsTr("3 presets / 3 effects"), value: PresetModeLayout.ThreePresetsThreeEffects },
                      { text: qsTr("Other (set on the device)"), value: PresetModeLayout.Unknown }]
            value: root.footswitches ? root.footswitches.presetModeLayout : -1
            refusals: root.footswitches; setting: "presetModeLayout"
            onValueRequested: root.footswitches.presetModeLayout = value
        }
    }
    SettingsGroup {
        title: qsTr("Songs mode")
        EnumSetting {
            objectName: "songsLayoutSetting"
            label: qsTr("Layout")
            options: [{ text: qsTr("6 presets"), value: SongsModeLayout.SixPresetsOff },
                      { text: qsTr("6 presets, song lower left"), value: SongsModeLayout.SixPresetsLowerLeft },
                      { text: qsTr("6 presets, song upper left"), value: SongsModeLayout.SixPresetsUpperLeft },
                      { text: qsTr("3 effects / 3 presets"), value: SongsModeLayout.ThreeEffectsThreePresetsOff },
                      { text: qsTr("3 effects / 3 presets, song lower left"), value: SongsModeLayout.ThreeEffectsThreePresetsLowerLeft },
                      { text: qsTr("3 presets / 3 effects"), value: SongsModeLayout.ThreePresetsThreeEffectsOff },
                      { text: qsTr("3 presets / 3 effects, song upper left"), value: SongsModeLayout.ThreePresetsThreeEffectsUpperLeft },
                      { text: qsTr("Other (set on the device)"), value: SongsModeLayout.Unknown }]
            value: root.footswitches ? root.footswitches.songsModeLayout : -1
            refusals: root.footswitches; setting: "songsModeLayout"
            onValueRequested: root.footswitches.songsModeLayout = value
        }
        EnumSetting {
            objectName: "songsLabelSetting"
            label: qsTr("Song footswitch label")
            options: [{ text: qsTr("Label and preset"), value: SongsLabelDisplay.LabelAndPreset },
                      { text: qsTr("Label only"), value: SongsLabelDisplay.LabelOnly },
                      { text: qsTr("Other (set on the device)"), value: SongsLabelDisplay.Unknown }]
            value: root.footswitches ? root.footswitches.songsLabelDisplay : -1
            refusals: root.footswitches; setting: "songsLabelDisplay"
            onValueRequested: root.footswitches.songsLabelDisplay = value
        }
    }
    SettingsGroup {
        title: qsTr("Effects mode")
        EnumSetting {
            objectName: "effectsLayoutSetting"
            label: qsTr("Layout")
            options: [{ text: qsTr("6 effects"), value: EffectsModeLayout.SixEffects },
                      { text: qsTr("8 effects"), value: EffectsModeLayout.EightEffects }]
            value: root.footswitches ? root.footswitches.effectsModeLayout : -1
            refusals: root.footswitches; setting: "effectsModeLayout"
            onValueRequested: root.footswitches.effectsModeLayout = value
        }
    }
}
