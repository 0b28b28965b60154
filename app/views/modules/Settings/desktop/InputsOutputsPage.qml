import QtQuick 2.15
import com.quarne.Enums 1.0
import SettingsComponents 1.0

// The device's inputs, outputs, effects loops, expression pedals, amp controls and sample rate.
SettingsPageFrame {
    id: root
    objectName: "inputsOutputsPage"
    property var io: backend.globalSettings ? backend.globalSettings.ioSettings : null
    readonly property var levelOptions: [{ text: qsTr("Instrument"), value: IOLevel.Instrument },
                                         { text: qsTr("Line"), value: IOLevel.Line }]
    readonly property var outputOptions: [{ text: qsTr("Stereo"), value: OutputType.Stereo },
                                          { text: qsTr("Mono"), value: OutputType.Mono }]
    readonly property var polarityOptions: [{ text: qsTr("Normal"), value: ExpPolarity.Normal },
                                            { text: qsTr("Reverse"), value: ExpPolarity.Reverse }]

    title: qsTr("Inputs and outputs")
    unservedAction: "changeSettings"
    enabled: io !== null

    SettingsGroup {
        title: qsTr("Inputs")
        OnOffSetting {
            objectName: "padSetting"
            label: qsTr("Instrument pad")
            checked: root.io ? root.io.instrumentInputPad : false
            refusals: root.io; setting: "instrumentInputPad"
            onToggleRequested: root.io.instrumentInputPad = checked
        }
        OnOffSetting {
            objectName: "phantomSetting"
            label: qsTr("+48 V phantom power")
            checked: root.io ? root.io.plus45PhantomPower : false
            refusals: root.io; setting: "plus45PhantomPower"
            onToggleRequested: root.io.plus45PhantomPower = checked
        }
        StepperSetting {
            objectName: "lineGainSetting"
            label: qsTr("Line gain")
            // A gain not known cannot be stepped from: the step would start from a placeholder.
            enabled: root.io !== null && root.io.lineInputGainKnown
            valueText: root.io && root.io.lineInputGainKnown ? String(root.io.lineInputGain) : "\u2014"
            refusals: root.io; setting: "lineInputGain"
            // The device's link shows a step at once; only the device's own report confirms it.
            reportedValueText: root.io ? String(root.io.reportedLineInputGain) : ""
            onStepRequested: root.io.lineInputGain = root.io.lineInputGain + step
        }
        StepperSetting {
            objectName: "micGainSetting"
            label: qsTr("Mic gain")
            enabled: root.io !== null && root.io.micInputGainKnown
            valueText: root.io && root.io.micInputGainKnown ? String(root.io.micInputGain) : "\u2014"
            refusals: root.io; setting: "micInputGain"
            // The device's link shows a step at once; only the device's own report confirms it.
            reportedValueText: root.io ? String(root.io.reportedMicInputGain) : ""
            onStepRequested: root.io.micInputGain = root.io.micInputGain + step
        }
        OnOffSetting {
            objectName: "reampSetting"
            label: qsTr("Re-amp mode")
            checked: root.io ? root.io.reampMode : false
            refusals: root.io; setting: "reampMode"
            onToggleRequested: root.io.reampMode = checked
        }
    }
    SettingsGroup {
        title: qsTr("Outputs and loops")
        EnumSetting { objectName: "output1Setting"; label: qsTr("Output 1"); options: root.outputOptions
            value: root.io ? root.io.output1 : -1; refusals: root.io; setting: "output1"; onValueRequested: root.io.output1 = value }
        EnumSetting { objectName: "output1LevelSetting"; label: qsTr("Output 1 level"); options: root.levelOptions
            value: root.io ? root.io.output1Level : -1; refusals: root.io; setting: "output1Level"; onValueRequested: root.io.output1Level = value }
        EnumSetting { objectName: "output2Setting"; label: qsTr("Output 2"); options: root.outputOptions
            value: root.io ? root.io.output2 : -1; refusals: root.io; setting: "output2"; onValueRequested: root.io.output2 = value }
        EnumSetting { objectName: "output2LevelSetting"; label: qsTr("Output 2 level"); options: root.levelOptions
            value: root.io ? root.io.output2Level : -1; refusals: root.io; setting: "output2Level"; onValueRequested: root.io.output2Level = value }
        EnumSetting { objectName: "loop3Setting"; label: qsTr("Loop 3 level"); options: root.levelOptions
            value: root.io ? root.io.loop3level : -1; refusals: root.io; setting: "loop3level"; onValueRequested: root.io.loop3level = value }
        EnumSetting { objectName: "loop4Setting"; label: qsTr("Loop 4 level"); options: root.levelOptions
            value: root.io ? root.io.loop4level : -1; refusals: root.io; setting: "loop4level"; onValueRequested: root.io.loop4level = value }
        EnumSetting {
            objectName: "sampleRateSetting"
            label: qsTr("Sample rate")
            options: [{ text: "44.1 kHz", value: SampleRate.Rate44100Hz }, { text: "48 kHz", value: SampleRate.Rate48000Hz },
                      { text: "88.2 kHz", value: SampleRate.Rate88200Hz }, { text: "96 kHz", value: SampleRate.Rate96000Hz },
                      { text: "176.4 kHz", value: SampleRate.Rate176400Hz }, { text: "192 kHz", value: SampleRate.Rate192000Hz }]
            value: root.io ? root.io.sampleRate : -1
            refusals: root.io; setting: "sampleRate"
            onValueRequested: root.io.sampleRate = value
        }
    }
    SettingsGroup {
        title: qsTr("Expression pedals and amp control")
        EnumSetting {
            objectName: "expVolumeSetting"
            label: qsTr("Global volume pedal")
            options: [{ text: qsTr("Off"), value: ExpGlobalVolume.Off },
                      { text: qsTr("Expression 1"), value: ExpGlobalVolume.ExpressionOne },
                      { text: qsTr("Expression 2"), value: ExpGlobalVolume.ExpressionTwo }]
            value: root.io ? root.io.expGlobalVolume : -1
            refusals: root.io; setting: "expGlobalVolume"
            onValueRequested: root.io.expGlobalVolume = value
        }
        EnumSetting { objectName: "exp1PolaritySetting"; label: qsTr("Expression 1 polarity"); options: root.polarityOptions
            value: root.io ? root.io.exp1Polarity : -1; refusals: root.io; setting: "exp1Polarity"; onValueRequested: root.io.exp1Polarity = value }
        EnumSetting { objectName: "exp2PolaritySetting"; label: qsTr("Expression 2 polarity"); options: root.polarityOptions
            value: root.io ? root.io.exp2Polarity : -1; refusals: root.io; setting: "exp2Polarity"; onValueRequested: root.io.exp2Polarity = value }
        EnumSetting {
            objectName: "toeSwitchSetting"
            label: qsTr("Toe switch")
            options: [{ text: qsTr("Momentary"), value: ExpToeSwitch.Momentary },
                      { text: qsTr("Latching"), value: ExpToeSwitch.Latching }]
            value: root.io ? root.io.expToeSwitch : -1
            refusals: root.io; setting: "expToeSwitch"
            onValueRequested: root.io.expToeSwitch = value
        }
        EnumSetting { objectName: "amp1PolaritySetting"; label: qsTr("Amp control 1 polarity"); options: root.polarityOptions
            value: root.io ? root.io.ampCtrl1Polarity : -1; refusals: root.io; setting: "ampCtrl1Polarity"; onValueRequested: root.io.ampCtrl1Polarity = value }
        EnumSetting { objectName: "amp2PolaritySetting"; label: qsTr("Amp control 2 polarity"); options: root.polarityOptions
            value: root.io ? root.io.ampCtrl2Polarity : -1; refusals: root.io; setting: "ampCtrl2Polarity"; onValueRequested: root.io.ampCtrl2Polarity = value }
    }
}
