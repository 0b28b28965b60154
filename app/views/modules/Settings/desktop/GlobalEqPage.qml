import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Settings 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The global EQ: its response curve, the ten bands and the overall volume, the built-in curves, the four
// user slots with their names, and which outputs it acts on.
SettingsPageFrame {
    id: root
    objectName: "globalEqPage"
    property var eq: backend.globalSettings ? backend.globalSettings.globalEqSettings : null
    readonly property var bands: eq ? eq.bands : null
    readonly property var slots_: eq ? eq.userSlots : null
    // Band levels in band order, rebuilt whenever the rows change.
    property var levels: []

    function readLevels() {
        var list = []
        if (bands) {
            var subset = bands.getSubset(0, 9)
            for (var i = 0; i < subset.length; ++i)
                list.push(subset[i].level)
        }
        levels = list
    }

    // The bands' outcomes now, by row: their names and words; said in band order.
    property var bandWords: ({})
    function sayBand(row, frequency, words) {
        var all = root.bandWords
        if (words.length > 0)
            all[row] = qsTr("%1: %2").arg(frequency).arg(words)
        else
            delete all[row]
        root.bandWords = all
        var rows = Object.keys(all).map(Number).sort(function(a, b) { return a - b })
        bandNote.say(rows.map(function(r) { return all[r] }).join("; "))
    }

    title: qsTr("Global EQ")
    unservedAction: "changeSettings"
    enabled: eq !== null
    Component.onCompleted: readLevels()
    Connections {
        target: root.bands
        function onDataChanged() { root.readLevels() }
    }

    EqBandCurve {
        objectName: "eqCurve"
        Layout.fillWidth: true
        bands: root.bands
        levels: root.levels
        // Asked through the band's knob, whose watch follows the request as it does the knob's own.
        onLevelRequested: {
            for (var row = 0; row < bandKnobs.count; ++row) {
                var knob = bandKnobs.itemAt(row)
                if (knob && knob.band === band) {
                    knob.request(level)
                    return
                }
            }
        }
    }
    SettingsGroup {
        title: qsTr("Bands")
        Repeater {
            id: bandKnobs
            model: root.bands
            delegate: Knob {
                id: bandKnob
                objectName: "eqBand_" + model.name
                readonly property string band: model.name
                label: model.frequency
                hasDefault: true
                normalizedValue: model.level
                valueText: model.levelText
                function request(level) {
                    level = Math.max(0, Math.min(1, level))
                    bandWatch.expect(Math.round(level * 100))
                    root.sayBand(index, model.frequency, "")
                    root.bands.setBandLevel(model.name, level)
                }
                // The row shows the device's level once it reports it.
                onNormalizedValueRequested: request(value)
                onStepsRequested: request(model.level + steps / 100)
                onResetRequested: request(0.5)
                // Compared in whole percent, as the device reports its levels. The knob may show a move at
                // once (the device's link echoes it), but only the device's own report confirms it.
                ConfirmationWatch {
                    id: bandWatch
                    value: Math.round(model.reportedLevel * 100)
                    refusals: root.eq
                    setting: model.name === "VOL" ? "overallGain" : "bandLevel"
                    onRefusedChanged: if (refused) root.sayBand(index, model.frequency, refusalText)
                    onUnconfirmedChanged: if (unconfirmed) root.sayBand(index, model.frequency, bandNote.unconfirmedText)
                }
            }
        }
        // What became of the bands' last changes, each named by its band: a refusal names no band, so it is
        // said of each band still waiting for the device. One line, so that nothing below it moves.
        UnconfirmedNote {
            id: bandNote
            objectName: "eqBandNote"
            width: parent.width
        }
    }
    SettingsGroup {
        title: qsTr("Curve and outputs")
        EnumSetting {
            objectName: "eqPresetSetting"
            label: qsTr("Curve")
            options: [{ text: qsTr("Custom"), value: GlobalEqUiSettings.EqCustom },
                      { text: qsTr("Flat"), value: GlobalEqUiSettings.EqFlat },
                      { text: qsTr("High cut"), value: GlobalEqUiSettings.EqHighCut },
                      { text: qsTr("Low cut"), value: GlobalEqUiSettings.EqLowCut }]
            value: root.eq ? root.eq.presetType : -1
            // The device's link shows a chosen curve at once; only the device's own report confirms it.
            reportedValue: root.eq ? root.eq.reportedPresetType : -1
            refusals: root.eq; setting: "presetType"
            onValueRequested: root.eq.presetType = value
        }
        OnOffSetting {
            objectName: "eqOutput1Setting"
            label: qsTr("Output 1")
            checked: root.eq ? root.eq.output1 : false
            refusals: root.eq; setting: "output1"
            // The device's link shows a request at once; only the device's own report confirms it.
            reportedChecked: root.eq ? root.eq.reportedOutput1 : false
            onToggleRequested: root.eq.output1 = checked
        }
        OnOffSetting {
            objectName: "eqOutput2Setting"
            label: qsTr("Output 2")
            checked: root.eq ? root.eq.output2 : false
            refusals: root.eq; setting: "output2"
            // The device's link shows a request at once; only the device's own report confirms it.
            reportedChecked: root.eq ? root.eq.reportedOutput2 : false
            onToggleRequested: root.eq.output2 = checked
        }
    }
    SettingsGroup {
        title: qsTr("User EQs")
        Repeater {
            model: 4
            delegate: ColumnLayout {
                readonly property var names: root.eq ? [root.eq.userEq1Name, root.eq.userEq2Name, root.eq.userEq3Name, root.eq.userEq4Name] : ["", "", "", ""]
                readonly property bool active: root.slots_ ? [root.slots_.user1, root.slots_.user2, root.slots_.user3, root.slots_.user4][index] : false
                spacing: Theme.spacing / 2
                TextField {
                    objectName: "userEqName_" + index
                    Layout.preferredWidth: Theme.blockWidth * 1.5
                    text: names[index]
                    // Only asked for: the field shows the device's name until the device confirms the new one.
                    onEditingFinished: {
                        if (text !== names[index]) {
                            userEqNameNote.expect(text)
                            root.eq.setUserEqName(index, text)
                        }
                        text = Qt.binding(function() { return names[index] })
                    }
                }
                UnconfirmedNote {
                    id: userEqNameNote
                    objectName: "userEqNameNote_" + index
                    value: names[index]
                    Layout.maximumWidth: Theme.blockWidth * 1.5
                }
                RowLayout {
                    FlatButton {
                        objectName: "recallUserEq_" + index
                        text: qsTr("Recall")
                        checkable: true
                        checked: active
                        onClicked: root.slots_["user" + (index + 1)] = true
                    }
                    FlatButton {
                        objectName: "saveUserEq_" + index
                        text: qsTr("Save")
                        onClicked: root.slots_.saveToSlot(index)
                    }
                }
            }
        }
    }
}
