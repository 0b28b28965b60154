import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The loaded song: its notes and tempo, and its six footswitches. Each footswitch names a user preset and
// one of its scenes (or the preset itself; the row shows the preset's name, or the scene's), with a label
// and two colours. A click chooses the footswitch
// that the editor below works on, a double click (or "Load") loads it. Every edit is a request: the
// device's answer updates the rows.
Rectangle {
    id: root
    objectName: "songFootswitches"
    property var song: null
    readonly property bool ready: song !== null && song.initialized
    property int currentIndex: 0
    readonly property var current: ready ? song.getAssignment(currentIndex) : null

    // The footswitch colours offered, with the device's numbers.
    readonly property var colorOptions: FootswitchColourNames.options(
        [FootswitchColors.Default, FootswitchColors.Off, FootswitchColors.Dim]
            .concat(FootswitchColourNames.fullColours, [FootswitchColors.WhiteFull]))
    readonly property var colorNames: colorOptions.map(function(option) { return option.text })
    function colorIndex(value) {
        for (var i = 0; i < colorOptions.length; ++i) {
            if (colorOptions[i].value === value)
                return i
        }
        return -1
    }
    // Where a footswitch goes: the user preset's number, and the scene's when it loads one.
    function targetText(footswitch) {
        return footswitch.sceneSlot === PresetSceneSlot.BaseScene
                ? qsTr("preset %1").arg(footswitch.presetSlot)
                : qsTr("preset %1, scene %2").arg(footswitch.presetSlot).arg(footswitch.sceneSlot + 1)
    }

    color: Theme.panel
    onSongChanged: currentIndex = 0
    // The edit fields show the device's values again whenever another song or footswitch is shown or the
    // device reports a change; what the user typed and did not send is dropped then.
    onCurrentChanged: labelField.text = current ? current.footswitchLabel : ""
    Component.onCompleted: notesField.text = ready ? song.notes : ""
    Connections {
        target: root.song
        function onNotesChanged() { notesField.text = root.ready ? root.song.notes : "" }
        function onSlotChanged() { notesField.text = root.ready ? root.song.notes : "" }
        function onInitializedChanged() { notesField.text = root.ready ? root.song.notes : "" }
    }
    Connections {
        target: root.current
        function onFootswitchLabelChanged() { labelField.text = root.current.footswitchLabel }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: root.ready ? qsTr("Song footswitches") : qsTr("No song loaded")
        }

        // The song's notes and tempo.
        RowLayout {
            Layout.fillWidth: true
            visible: root.ready
            spacing: Theme.spacing
            TextField {
                id: notesField
                objectName: "songNotesField"
                Layout.fillWidth: true
                placeholderText: qsTr("Notes")
            }
            FlatButton {
                objectName: "saveNotesButton"
                text: qsTr("Save notes")
                enabled: root.ready && notesField.text !== root.song.notes
                onClicked: root.song.changeNotes(notesField.text)
            }
            FlatButton {
                objectName: "songTempoButton"
                text: root.ready && root.song.songBpmActive ? qsTr("Song tempo: %1 BPM").arg(root.song.songBpm.toFixed(1))
                                                            : qsTr("Song tempo: off")
                checkable: true
                checked: root.ready && root.song.songBpmActive
                onClicked: root.song.songBpmActive = !root.song.songBpmActive
            }
        }

        Repeater {
            model: root.ready ? 6 : 0
            delegate: ListRow {
                id: row
                objectName: "songFootswitch_" + index
                readonly property var footswitch: root.song.getAssignment(index)
                Layout.fillWidth: true
                text: footswitch.isEmpty ? qsTr("%1: empty").arg(index + 1)
                                         : qsTr("%1: %2 (%3)").arg(index + 1).arg(footswitch.presetName)
                                                              .arg(root.targetText(footswitch))
                secondaryText: footswitch.footswitchLabel + (footswitch.isActive ? "  \u25cf" : "")
                selected: index === root.currentIndex
                onClicked: root.currentIndex = index
                onDoubleClicked: root.song.loadSongPreset(index)
            }
        }

        // The editor of the chosen footswitch.
        ColumnLayout {
            objectName: "footswitchEditor"
            Layout.fillWidth: true
            visible: root.current !== null
            spacing: Theme.spacing

            SectionHeader {
                Layout.fillWidth: true
                text: qsTr("Footswitch %1").arg(root.currentIndex + 1)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                TextField {
                    id: presetField
                    objectName: "presetField"
                    Layout.preferredWidth: Theme.buttonHeight * 3
                    placeholderText: qsTr("Preset")
                    validator: IntValidator { bottom: 1 }
                }
                TextField {
                    id: sceneField
                    objectName: "sceneField"
                    Layout.preferredWidth: Theme.buttonHeight * 3
                    placeholderText: qsTr("Scene")
                    validator: IntValidator { bottom: 1; top: 8 }
                }
                FlatButton {
                    objectName: "assignButton"
                    text: qsTr("Assign")
                    accent: true
                    enabled: presetField.acceptableInput && (sceneField.text.length === 0 || sceneField.acceptableInput)
                    // Scene numbers are shown from 1; no scene means the preset itself.
                    onClicked: root.current.assignPresetToSong(
                                   Number(presetField.text),
                                   sceneField.text.length > 0 ? Number(sceneField.text) - 1 : PresetSceneSlot.BaseScene)
                }
                FlatButton {
                    objectName: "loadFootswitchButton"
                    text: qsTr("Load")
                    enabled: root.current !== null && !root.current.isEmpty
                    onClicked: root.song.loadSongPreset(root.currentIndex)
                }
                FlatButton {
                    objectName: "clearButton"
                    text: qsTr("Clear")
                    enabled: root.current !== null && !root.current.isEmpty
                    onClicked: root.current.clear()
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                TextField {
                    id: labelField
                    objectName: "labelField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Label")
                }
                FlatButton {
                    objectName: "setLabelButton"
                    text: qsTr("Set label")
                    enabled: root.current !== null && labelField.text !== root.current.footswitchLabel
                    onClicked: root.current.footswitchLabel = labelField.text
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing * 2
                ChoiceList {
                    objectName: "activeColorChoice"
                    label: qsTr("Colour when active")
                    values: root.colorNames
                    currentIndex: root.current ? root.colorIndex(root.current.activeFootswitchColor) : -1
                    onChoiceRequested: root.current.setFootswitchColors(root.colorOptions[index].value,
                                                                        root.current.inactiveFootswitchColor)
                }
                ChoiceList {
                    objectName: "inactiveColorChoice"
                    label: qsTr("Colour when inactive")
                    values: root.colorNames
                    currentIndex: root.current ? root.colorIndex(root.current.inactiveFootswitchColor) : -1
                    onChoiceRequested: root.current.setFootswitchColors(root.current.activeFootswitchColor,
                                                                        root.colorOptions[index].value)
                }
            }
            // Swap exchanges the two footswitches; replace takes the other's preset and empties it.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                ChoiceList {
                    id: otherChoice
                    objectName: "otherFootswitchChoice"
                    label: qsTr("With footswitch")
                    values: ["1", "2", "3", "4", "5", "6"]
                    property int chosen: -1
                    currentIndex: chosen
                    onChoiceRequested: chosen = index
                }
                FlatButton {
                    objectName: "swapButton"
                    Layout.alignment: Qt.AlignBottom
                    text: qsTr("Swap")
                    enabled: otherChoice.chosen >= 0
                    onClicked: root.current.swappedWith(root.song.getAssignment(otherChoice.chosen))
                }
                FlatButton {
                    objectName: "replaceButton"
                    Layout.alignment: Qt.AlignBottom
                    text: qsTr("Take over")
                    enabled: otherChoice.chosen >= 0
                    onClicked: root.current.replacedWith(root.song.getAssignment(otherChoice.chosen))
                }
                Item { Layout.fillWidth: true }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
