import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.PresetFootswitchAssignments 1.0
import Singletones 1.0
import SharedComponents 1.0

// The current preset's footswitch assignments: the page, the footswitch of the page, and that footswitch's
// functions in the device's order, each removable, or all at once; the functions without settings of their
// own (amp controls) and the MIDI messages can be added. Edits go to the device as requests; the
// lists follow the device's reports. Beside the list, the footswitch as it shows these functions, with its
// light; pressing it switches the functions on and off as the footswitch would.
Rectangle {
    id: root
    objectName: "footswitchAssignmentEditor"
    property var assignments: backend.signalChain.assignments
    property int footswitch: 0
    readonly property var pageLists: root.assignments.pageIndex === 0 ? root.assignments.page1
                                                                        : root.assignments.page2
    readonly property var functions: root.pageLists.length > root.footswitch ? root.pageLists[root.footswitch]
                                                                               : null
    property int assignedCount: 0

    function refreshAssignedCount() {
        root.assignedCount = root.functions ? root.functions.actualAssignmentsCount() : 0
    }
    onFunctionsChanged: {
        refreshAssignedCount()
        preview.switchedOn = false
    }
    Component.onCompleted: refreshAssignedCount()

    color: Theme.panel

    // What a removed function's row becomes, and the functions that can be added; the list copies them.
    PlaceholderFootswitchFunction { id: emptySlot }
    readonly property var addable: [
        { name: "ampControl1", text: qsTr("Amp control 1"), function: ampControl1 },
        { name: "ampControl2", text: qsTr("Amp control 2"), function: ampControl2 },
        { name: "midiCc", text: qsTr("MIDI CC"), function: midiCc },
        { name: "midiPc", text: qsTr("MIDI PC"), function: midiPc }
    ]
    FootswitchAmpControl1Function { id: ampControl1 }
    FootswitchAmpControl2Function { id: ampControl2 }
    FootswitchMidiFunction { id: midiCc }
    FootswitchMidiPCFunction { id: midiPc }

    // The next function goes into the first empty row.
    function add(newFunction) {
        var row = functionList.itemAtIndex(root.assignedCount)
        if (row && row.fn)
            root.functions.replace(row.fn, newFunction)
    }

    FootswitchDisplayData {
        id: displayData
        assignments: root.functions
        signalChain: backend.signalChain
        looperManager: backend.looperManager
    }
    EffectFootswitchLedData {
        id: ledData
        assignments: root.functions
        looperManager: backend.looperManager
        active: preview.switchedOn
    }
    PresetFootswitchAssignmentsExecutor {
        id: executor
        assignments: root.functions
        signalChain: backend.signalChain
        translator: backend.translator
        scenesManager: backend.scenesManager
        looperManager: backend.looperManager
    }

    Connections {
        target: root.functions
        function onModelReset() { root.refreshAssignedCount() }
        function onDataChanged() { root.refreshAssignedCount() }
        function onItemChanged() { root.refreshAssignedCount() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        RowLayout {
            spacing: Theme.spacing
            SectionHeader {
                Layout.fillWidth: true
                text: qsTr("Footswitch assignments")
            }
            Repeater {
                model: root.assignments.pagesCount
                delegate: FlatButton {
                    objectName: "assignmentPage_" + index
                    text: qsTr("Page %1").arg(index + 1)
                    checked: root.assignments.pageIndex === index
                    onClicked: root.assignments.pageIndex = index
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Repeater {
                model: root.pageLists.length
                delegate: FlatButton {
                    objectName: "assignmentFootswitch_" + index
                    text: qsTr("FS %1").arg(index + 1)
                    checked: root.footswitch === index
                    onClicked: root.footswitch = index
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing
            ListView {
                id: functionList
                objectName: "footswitchFunctionsList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.functions
                delegate: ListRow {
                    objectName: "footswitchFunction_" + index
                    readonly property var fn: model.footswitchFunctionModel
                    readonly property bool assigned: fn !== null && index < root.assignedCount
                    width: functionList.width
                    text: fn === null ? "" : assigned ? fn.name : qsTr("Empty")
                    secondaryText: assigned ? fn.label : ""
                    marker: Theme.footswitchLight(assigned ? fn.colorA : 0)
                    enabled: assigned
                    FlatButton {
                        objectName: "removeFunctionButton_" + index
                        visible: parent.assigned
                        anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                        height: Theme.rowHeight - Theme.spacing
                        text: qsTr("Remove")
                        onClicked: root.functions.replace(parent.fn, emptySlot)
                    }
                }
            }
            Column {
                Layout.alignment: Qt.AlignTop
                spacing: Theme.spacing / 2
                Text {
                    text: qsTr("On the footswitch")
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                FootswitchTile {
                    id: preview
                    objectName: "assignmentPreview"
                    // Whether the footswitch's functions are switched on from here.
                    property bool switchedOn: false
                    topText: displayData.topText
                    bottomText: displayData.bottomText
                    lightColor: ledData.color
                    enabled: root.assignedCount > 0
                    opacity: enabled ? 1 : Theme.disabledOpacity
                    onPressed: {
                        switchedOn = !switchedOn
                        executor.onFootswitchStateChanged(switchedOn)
                    }
                }
            }
        }
        RowLayout {
            spacing: Theme.spacing
            Repeater {
                model: root.addable
                delegate: FlatButton {
                    objectName: "add_" + modelData.name
                    text: qsTr("Add %1").arg(modelData.text)
                    enabled: root.functions !== null && root.assignedCount < functionList.count
                    onClicked: root.add(modelData.function)
                }
            }
            Text {
                Layout.fillWidth: true
                objectName: "assignedCountText"
                text: qsTr("%n function(s) assigned", "", root.assignedCount)
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            FlatButton {
                objectName: "clearFootswitchButton"
                text: qsTr("Clear footswitch")
                enabled: root.assignedCount > 0
                onClicked: root.functions.clear()
            }
        }
    }
}
