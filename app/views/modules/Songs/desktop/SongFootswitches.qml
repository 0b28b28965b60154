import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The loaded song's six footswitches: each names a user preset and one of its scenes (or the preset
// itself), with a label. A footswitch is assigned by typing the preset's number and, optionally, the
// scene's; the device's answer updates the row.
Rectangle {
    id: root
    objectName: "songFootswitches"
    property var song: null

    color: Theme.panel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: root.song && root.song.initialized ? qsTr("Song footswitches") : qsTr("No song loaded")
        }
        Repeater {
            model: root.song && root.song.initialized ? 6 : 0
            delegate: RowLayout {
                id: row
                objectName: "songFootswitch_" + index
                readonly property var footswitch: root.song.getAssignment(index)
                Layout.fillWidth: true
                spacing: Theme.spacing

                ListRow {
                    Layout.fillWidth: true
                    text: row.footswitch.isEmpty ? qsTr("%1: empty").arg(index + 1)
                                                 : qsTr("%1: %2").arg(index + 1).arg(row.footswitch.presetName)
                    secondaryText: row.footswitch.footswitchLabel
                    selected: row.footswitch.isActive
                    onClicked: root.song.loadSongPreset(index)
                }
                TextField {
                    id: presetField
                    objectName: "presetField_" + index
                    Layout.preferredWidth: Theme.buttonHeight * 2
                    placeholderText: qsTr("Preset")
                    validator: IntValidator { bottom: 1 }
                }
                TextField {
                    id: sceneField
                    objectName: "sceneField_" + index
                    Layout.preferredWidth: Theme.buttonHeight * 2
                    placeholderText: qsTr("Scene")
                    validator: IntValidator { bottom: 1; top: 8 }
                }
                FlatButton {
                    objectName: "assignButton_" + index
                    text: qsTr("Assign")
                    enabled: presetField.acceptableInput
                    // Scene numbers are shown from 1; no scene means the preset itself.
                    onClicked: row.footswitch.assignPresetToSong(
                                   Number(presetField.text),
                                   sceneField.text.length > 0 ? Number(sceneField.text) - 1 : PresetSceneSlot.BaseScene)
                }
                FlatButton {
                    objectName: "clearButton_" + index
                    text: qsTr("Clear")
                    enabled: !row.footswitch.isEmpty
                    onClicked: row.footswitch.clear()
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
