import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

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
    function showNotes() { notesField.text = ready ? song.notes : "" }
    Component.onCompleted: showNotes()
    Connections {
        target: root.song
        function onNotesChanged() { root.showNotes() }
        function onSlotChanged() { root.showNotes() }
        function onInitializedChanged() { root.showNotes() }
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
                Text {
                    text: qsTr("Preset")
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                TextField {
                    id: presetField
                    objectName: "presetField"
                    Layout.preferredWidth: Theme.buttonHeight * 3
                    placeholderText: qsTr("Preset")
                    validator: IntValidator { bottom: 1 }
                }
                Text {
                    text: qsTr("Scene")
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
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
                EnumSetting {
                    objectName: "activeColorChoice"
                    label: qsTr("Colour when active")
                    options: root.colorOptions
                    value: root.current ? root.current.activeFootswitchColor : undefined
                    onValueRequested: root.current.setFootswitchColors(value, root.current.inactiveFootswitchColor)
                }
                EnumSetting {
                    objectName: "inactiveColorChoice"
                    label: qsTr("Colour when inactive")
                    options: root.colorOptions
                    value: root.current ? root.current.inactiveFootswitchColor : undefined
                    onValueRequested: root.current.setFootswitchColors(root.current.activeFootswitchColor, value)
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
