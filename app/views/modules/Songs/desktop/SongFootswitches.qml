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

    // The user presets a footswitch can load, by name, in list order: the names shown and their slots.
    readonly property var userPresets: presetListSelector.getPresetsModel(Selection.My)
    property var presetChoices: ({ names: [], slots: [] })
    function listPresets() {
        var names = [], slots = [], seen = {}
        var model = root.userPresets
        for (var row = 0; model && row < model.size; ++row) {
            var slot = model.getDisplayIndex(row)
            if (slot <= 0 || seen[slot])
                continue
            seen[slot] = true
            names.push(qsTr("%1  %2").arg(slot).arg(model.getListItemName(row)))
            slots.push(slot)
        }
        root.presetChoices = { names: names, slots: slots }
    }
    Connections {
        target: root.userPresets
        function onSizeChanged() { root.listPresets() }
        function onDataChanged() { root.listPresets() }
        function onModelReset() { root.listPresets() }
    }
    // The scenes offered for a preset: the preset itself, then its eight scene slots, named as the device
    // names them when the preset is the loaded one.
    function sceneChoices(presetSlot) {
        var names = backend.scenesManager ? Array.prototype.slice.call(backend.scenesManager.currentScenes) : []
        var loaded = presetNavigator.currentPresetType === Selection.My && presetNavigator.currentDisplayIndex === presetSlot
        var choices = [qsTr("The preset itself")]
        for (var i = 0; i < 8; ++i)
            choices.push(loaded && i < names.length ? qsTr("Scene %1: %2").arg(i + 1).arg(names[i]) : qsTr("Scene %1").arg(i + 1))
        return choices
    }

    // Runs `action` at once, or after asking when it replaces what the user stored.
    function askFirst(title, text, confirmText, action) {
        confirm.title = title
        confirm.text = text
        confirm.confirmText = confirmText
        confirm.action = action
        confirm.ask()
    }
    // The assignment of footswitch `fromIndex` goes to footswitch `toIndex`; asks first when that one holds
    // an assignment of its own, which is then lost.
    function move(from, fromIndex, to, toIndex) {
        var act = function() { root.sendSwap(function() { to.replacedWith(from) }) }
        if (to.isEmpty)
            act()
        else
            askFirst(qsTr("Replace footswitch %1?").arg(toIndex + 1),
                     qsTr("Footswitch %1 takes the assignment of footswitch %2, which is left empty; \u201c%3\u201d on footswitch %1 is no longer assigned.")
                        .arg(toIndex + 1).arg(fromIndex + 1).arg(to.presetName),
                     qsTr("Replace"), act)
    }

    ConfirmDialog {
        id: confirm
        objectName: "songFootswitchConfirm"
        property var action: null
        onAccepted: if (action) action()
    }

    color: Theme.panel
    onSongChanged: currentIndex = 0
    // The edit fields show the device's values again whenever another song or footswitch is shown or the
    // device reports a change; what the user typed and did not send is dropped then.
    // An Assign waits only on the footswitch it was made on.
    onCurrentChanged: {
        labelField.text = current ? current.footswitchLabel : ""
        assignNote.expect(assignNote.value)
    }
    function showNotes() { notesField.text = ready ? song.notes : "" }
    Component.onCompleted: { showNotes(); listPresets() }
    Connections {
        target: root.song
        function onNotesChanged() { root.showNotes() }
        function onSlotChanged() { root.showNotes() }
        function onInitializedChanged() { root.showNotes() }
    }
    // The footswitch command whose refusal is still to be said where it was given ("swap", "clear").
    property string awaiting: ""
    Connections {
        target: root.song
        function onChangeRefused(setting) {
            if (setting === "setSongNotes")
                root.showNotes()
            else if (setting === "setSongBpm")
                tempoNote.refuse(qsTr("The device refused the song's tempo."))
            else if (setting === "swapSongPreset" && root.awaiting === "swap")
                swapNote.say(qsTr("The device refused to swap the footswitches."))
            else if (setting === "clearSongPreset" && root.awaiting === "clear")
                assignNote.say(qsTr("The device refused to clear the footswitch."))
            else if (setting === "clearSongPreset" && root.awaiting === "swap")
                swapNote.say(qsTr("The device refused to clear the footswitch."))
        }
    }
    // Swap, take over and move send a swap (and a clear behind it); a refusal of either is said there.
    function sendSwap(act) {
        root.awaiting = "swap"
        swapNote.refusal = ""
        act()
    }
    Connections {
        target: root.current
        function onFootswitchLabelChanged() { labelField.text = root.current.footswitchLabel }
    }

    // The footswitches and the chosen one's editor are taller than the screen at the window's smallest size:
    // they scroll.
    Flickable {
        id: flick
        objectName: "songFootswitchesFlick"
        anchors.fill: parent
        anchors.margins: Theme.spacing
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar { id: bar; flickable: flick }

        ColumnLayout {
            id: column
            width: flick.width - bar.width
            height: Math.max(implicitHeight, flick.height)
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
                    onClicked: {
                        notesNote.expect(notesField.text)
                        root.song.changeNotes(notesField.text)
                    }
                }
                FlatButton {
                    id: tempoButton
                    objectName: "songTempoButton"
                    text: root.ready && root.song.songBpmActive ? qsTr("Song tempo: %1 BPM").arg(root.song.songBpm.toFixed(1))
                                                                : qsTr("Song tempo: off")
                    checkable: true
                    checked: root.ready && root.song.songBpmActive
                    onClicked: {
                        var wanted = !root.song.songBpmActive
                        tempoNote.expect(wanted)
                        root.song.songBpmActive = wanted
                    }
                }
            }
            // What became of the notes and of the tempo switch, each under its own control; the line keeps its
            // room so that nothing below it moves.
            Item {
                Layout.fillWidth: true
                visible: root.ready
                Layout.preferredHeight: notesNote.font.pixelSize * 1.5
                UnconfirmedNote {
                    id: notesNote
                    objectName: "songNotesNote"
                    x: notesField.x
                    value: root.ready ? root.song.notes : ""
                    refusals: root.song
                    setting: "setSongNotes"
                }
                UnconfirmedNote {
                    id: tempoNote
                    objectName: "songTempoNote"
                    x: tempoButton.x
                    // Switching off shows at once; only the device's own report of the song confirms it.
                    value: root.ready && root.song.reportedSongBpmActive
                    refusals: root.song
                    setting: "setSongBpmActive"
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
                    // An Assign made here that the device has not reported yet.
                    readonly property bool pending: assignNote.pending && index === root.currentIndex
                    secondaryText: pending ? qsTr("Waiting for the device") : footswitch.footswitchLabel
                    opacity: pending ? Theme.disabledOpacity : 1
                    selected: index === root.currentIndex
                    indent: Theme.spacing * 2
                    onClicked: root.currentIndex = index
                    onDoubleClicked: root.song.loadSongPreset(index)
                    // The footswitch's light as the device shows it: the active colour while its preset plays.
                    Rectangle {
                        objectName: "songFootswitchLight_" + index
                        readonly property int colour: row.footswitch.isActive ? row.footswitch.activeFootswitchColor
                                                                               : row.footswitch.inactiveFootswitchColor
                        anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                        width: Theme.spacing * 1.5
                        height: width
                        radius: width / 2
                        color: row.footswitch.isEmpty ? Theme.footswitchLight(0) : Theme.footswitchLight(colour)
                        border.color: Theme.border
                        border.width: Theme.borderWidth
                    }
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
                // The preset takes what the scene and the buttons leave on the line; where that is less than
                // its names need, the scene and the buttons go below it.
                Flow {
                    id: assignRow
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    readonly property real besidePreset: sceneChoice.implicitWidth + assignButtons.width + 2 * spacing
                    ChoiceList {
                        id: presetChoice
                        objectName: "presetChoice"
                        width: Math.min(assignRow.width, Math.max(implicitWidth, assignRow.width - assignRow.besidePreset))
                        label: qsTr("Preset")
                        placeholder: qsTr("Choose a user preset")
                        values: root.presetChoices.names
                        property int chosen: -1
                        currentIndex: chosen
                        onChoiceRequested: { chosen = index; sceneChoice.chosen = 0 }
                    }
                    ChoiceList {
                        id: sceneChoice
                        objectName: "sceneChoice"
                        label: qsTr("Scene")
                        values: root.sceneChoices(presetChoice.chosen >= 0 ? root.presetChoices.slots[presetChoice.chosen] : 0)
                        property int chosen: 0
                        currentIndex: chosen
                        onChoiceRequested: chosen = index
                    }
                    // Level with the choices' boxes, below their captions.
                    Item {
                        width: assignButtons.width
                        height: sceneChoice.height
                        Row {
                            id: assignButtons
                            anchors.bottom: parent.bottom
                            spacing: Theme.spacing
                            FlatButton {
                                objectName: "assignButton"
                                text: qsTr("Assign")
                                accent: true
                                enabled: presetChoice.chosen >= 0
                                // The first scene choice is the preset itself.
                                onClicked: {
                                    var slot = root.presetChoices.slots[presetChoice.chosen]
                                    var scene = sceneChoice.chosen > 0 ? sceneChoice.chosen - 1 : PresetSceneSlot.BaseScene
                                    assignNote.expect(slot + ":" + scene)
                                    root.current.assignPresetToSong(slot, scene)
                                }
                            }
                            FlatButton {
                                objectName: "loadFootswitchButton"
                                text: qsTr("Load")
                                enabled: root.current !== null && !root.current.isEmpty
                                onClicked: root.song.loadSongPreset(root.currentIndex)
                            }
                            FlatButton {
                                objectName: "clearButton"
                                text: qsTr("Clear\u2026")
                                enabled: root.current !== null && !root.current.isEmpty
                                onClicked: {
                                    var footswitch = root.current
                                    root.askFirst(qsTr("Clear footswitch %1?").arg(root.currentIndex + 1),
                                                  qsTr("Its preset, label and colours in this song are deleted on the device."),
                                                  qsTr("Clear"), function() {
                                                      root.awaiting = "clear"
                                                      assignNote.refusal = ""
                                                      footswitch.clear()
                                                  })
                                }
                            }
                        }
                    }
                }
                // What became of the last Assign: the footswitch shows the device's word, and says so when the
                // device did not take the preset. The line keeps its room so that nothing below it moves.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: assignNote.font.pixelSize * 1.5
                    UnconfirmedNote {
                        id: assignNote
                        objectName: "assignNote"
                        refusals: root.song
                        setting: "assignSongPreset"
                        width: parent.width
                        value: root.current ? root.current.presetSlot + ":" + root.current.sceneSlot : ""
                    }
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
                // The two colours side by side where there is room, one above the other where there is not.
                Flow {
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
                        onClicked: root.sendSwap(function() { root.current.swappedWith(root.song.getAssignment(otherChoice.chosen)) })
                    }
                    FlatButton {
                        objectName: "replaceButton"
                        Layout.alignment: Qt.AlignBottom
                        text: qsTr("Take over")
                        enabled: otherChoice.chosen >= 0 && otherChoice.chosen !== root.currentIndex
                        // This footswitch takes the other's assignment, which leaves the other empty.
                        onClicked: root.move(root.song.getAssignment(otherChoice.chosen), otherChoice.chosen,
                                             root.current, root.currentIndex)
                    }
                    FlatButton {
                        objectName: "moveToButton"
                        Layout.alignment: Qt.AlignBottom
                        text: qsTr("Move to it")
                        enabled: otherChoice.chosen >= 0 && otherChoice.chosen !== root.currentIndex
                                 && root.current !== null && !root.current.isEmpty
                        // The other footswitch takes this one's assignment, which leaves this one empty.
                        onClicked: root.move(root.current, root.currentIndex, root.song.getAssignment(otherChoice.chosen),
                                             otherChoice.chosen)
                    }
                    Item { Layout.fillWidth: true }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: swapNote.font.pixelSize * 1.5
                    UnconfirmedNote {
                        id: swapNote
                        objectName: "swapNote"
                        width: parent.width
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
