import QtQuick 2.15
import com.quarne.Enums 1.0
import SettingsComponents 1.0

// The tuner: on or off, muting, the inputs it listens to, its reference pitch and what it hears.
SettingsPageFrame {
    id: root
    objectName: "tunerSettingsPage"
    property var tuner: backend.globalSettings ? backend.globalSettings.tunerSettings : null

    title: qsTr("Tuner")
    unservedAction: "changeSettings"
    enabled: tuner !== null

    SettingsGroup {
        title: qsTr("Tuner")
        OnOffSetting {
            objectName: "tunerActiveSetting"
            label: qsTr("Tuner")
            checked: root.tuner ? root.tuner.active : false
            onToggleRequested: root.tuner.active = checked
        }
        OnOffSetting {
            objectName: "tunerMutedSetting"
            label: qsTr("Mute while tuning")
            checked: root.tuner ? root.tuner.muted : false
            onToggleRequested: root.tuner.muted = checked
        }
        StepperSetting {
            objectName: "referenceFrequencySetting"
            label: qsTr("Reference")
            valueText: root.tuner ? root.tuner.referenceFrequency + " Hz" : ""
            onStepRequested: root.tuner.referenceFrequency = root.tuner.referenceFrequency + step
        }
    }
    SettingsGroup {
        // The last input that listens cannot be switched off.
        title: qsTr("Inputs")
        OnOffSetting {
            objectName: "tunerInstrumentSetting"
            label: qsTr("Instrument")
            checked: root.tuner ? root.tuner.instrumentInputActive : false
            onToggleRequested: root.tuner.instrumentInputActive = checked
        }
        OnOffSetting {
            objectName: "tunerMicLineSetting"
            label: qsTr("Mic / line")
            checked: root.tuner ? root.tuner.micLineInputActive : false
            onToggleRequested: root.tuner.micLineInputActive = checked
        }
    }
    SettingsGroup {
        title: qsTr("Reading")
        InfoLine {
            objectName: "tunerNote"
            label: qsTr("Note")
            value: root.tuner && root.tuner.noteName.length > 0 ? root.tuner.noteName : "-"
        }
        InfoLine {
            objectName: "tunerCents"
            label: qsTr("Cents")
            value: root.tuner ? root.tuner.cents.toFixed(1) : ""
        }
    }
}
