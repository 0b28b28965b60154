import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The current preset's expression-pedal assignments: the input (the two pedals, the two MIDI expression
// controllers and the toe switch), its functions, each removable, and a MIDI control change to add. Edits go
// to the device as requests; the lists follow the device's reports.
Rectangle {
    id: root
    objectName: "expPedalAssignmentEditor"
    property var pedals: backend.signalChain.expPedalAssignments
    property int input: ExpPedalAssignmentType.Exp1
    readonly property var inputs: [
        { type: ExpPedalAssignmentType.Exp1, text: qsTr("Exp 1"), list: root.pedals.exp1Assignments },
        { type: ExpPedalAssignmentType.Exp2, text: qsTr("Exp 2"), list: root.pedals.exp2Assignments },
        { type: ExpPedalAssignmentType.MidiExp1, text: qsTr("MIDI Exp 1"), list: root.pedals.midiExp1Assignments },
        { type: ExpPedalAssignmentType.MidiExp2, text: qsTr("MIDI Exp 2"), list: root.pedals.midiExp2Assignments },
        { type: ExpPedalAssignmentType.ToeSwitch, text: qsTr("Toe switch"), list: root.pedals.toeSwitchAssignments }
    ]
    readonly property var functions: root.inputs[root.input].list
    // The MIDI channel a new control change is sent on.
    property int midiChannel: 1

    color: Theme.panel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Expression pedals")
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Repeater {
                model: root.inputs
                delegate: FlatButton {
                    objectName: "expInput_" + index
                    text: modelData.text
                    checked: root.input === modelData.type
                    onClicked: root.input = modelData.type
                }
            }
        }
        ListView {
            id: functionList
            objectName: "expFunctionsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.functions
            delegate: ListRow {
                objectName: "expFunction_" + index
                readonly property var fn: model.assignmentFunction
                width: functionList.width
                text: !fn ? "" : fn.cc !== undefined ? qsTr("MIDI CC %1").arg(fn.cc)
                    : fn.parameterId !== undefined ? qsTr("Parameter sweep")
                    : qsTr("On/off")
                secondaryText: fn && fn.cc !== undefined ? qsTr("Channel %1").arg(fn.channel) : ""
                FlatButton {
                    objectName: "removeExpFunctionButton_" + index
                    anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                    height: Theme.rowHeight - Theme.spacing
                    text: qsTr("Remove")
                    onClicked: root.pedals.removeAssignment(root.input, index)
                }
            }
            EmptyState {
                anchors.centerIn: parent
                visible: functionList.count === 0
                title: qsTr("Nothing assigned")
                detail: qsTr("Add a function to this input")
            }
        }
        RowLayout {
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            FlatButton {
                objectName: "addMidiCcButton"
                // The toe switch switches blocks on and off; it sweeps no values.
                visible: root.input !== ExpPedalAssignmentType.ToeSwitch
                text: qsTr("Add MIDI CC")
                onClicked: root.pedals.addMidiCCMessageAssignment(root.input, root.midiChannel)
            }
        }
    }
}
