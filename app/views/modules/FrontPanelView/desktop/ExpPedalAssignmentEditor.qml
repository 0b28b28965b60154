import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0
import com.quarne.Settings 1.0

// The current preset's expression-pedal assignments: the input (the two pedals, the two MIDI expression
// controllers and the toe switch), its functions, each removable, a MIDI control change or a sweep of a
// block's parameter to add (a block to switch, on the toe switch), the chosen function's heel, toe and taper
// (and a MIDI function's channel and CC) to edit, and the input's live mode and its sweeps' auto-on. Edits go
// to the device as requests; the lists follow the device's reports, so an added or removed function shows as
// waiting until the device reports it, and goes back with a note where the user acted when it does not.
Rectangle {
    id: root
    // All the editor needs, so that a panel smaller than this scrolls instead of cutting its buttons.
    implicitHeight: editorColumn.implicitHeight + 2 * Theme.spacing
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
    // The row whose settings are edited; -1 for none.
    property int selectedRow: -1
    readonly property var selectedFunction: {
        var row = root.selectedRow >= 0 && root.selectedRow < functionList.count
                ? functionList.itemAtIndex(root.selectedRow) : null
        return row ? row.fn : null
    }
    readonly property bool selectedIsMidi: root.selectedFunction !== null && root.selectedFunction.cc !== undefined
    readonly property bool selectedIsParameter: root.selectedFunction !== null
                                                && root.selectedFunction.parameterId !== undefined
    // The parameter object a sweep names, from its block's parameters; null while the chain lacks it.
    readonly property var selectedParameter: {
        if (!root.selectedIsParameter)
            return null
        var node = backend.signalChain.nodeModelForId(root.selectedFunction.nodeId)
        return node && node.parametersModel ? node.parametersModel.parameterById(root.selectedFunction.parameterId)
                                            : null
    }
    onInputChanged: {
        root.selectedRow = -1
        root.forgetAction()
    }

    // Why the connected device leaves assignments undone; empty when it does them.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("editAssignments") : ""
    // The Adds, removals and settings ask the device: disabled, before any click, without one (the work area
    // says so) or where it changes no assignments (the line under the title says why).
    readonly property bool editable: backend.device.isConnected && root.unservedReason === ""

    // The last change of the input's list asked for here: where (an Add's name or "row"), the row it
    // concerns, and, for an Add, what the new row shows while the device has not reported it. The list
    // changes only by the device's reports, so its length tells whether the device did it.
    property string actionPlace: ""
    property int actionRow: -1
    property string actionText: ""
    property string actionRefusal: ""
    ConfirmationWatch {
        id: listWatch
        value: functionList.count
    }
    readonly property bool actionPending: listWatch.pending
    function startAction(place, row, text, wantedCount) {
        root.actionPlace = place
        root.actionRow = row
        root.actionText = text
        root.actionRefusal = root.unservedReason
        if (root.actionRefusal !== "") {
            listWatch.expect(listWatch.value)
            return false
        }
        listWatch.expect(wantedCount)
        return true
    }
    function forgetAction() {
        root.actionPlace = ""
        root.actionRow = -1
        root.actionRefusal = ""
        listWatch.expect(listWatch.value)
    }
    function noteAt(place) {
        if (root.actionPlace !== place)
            return ""
        if (root.actionRefusal !== "")
            return root.actionRefusal
        return listWatch.unconfirmed ? qsTr("Not confirmed by the device") : ""
    }
    // The chosen function's own numbers wait for the device's report of the function; unanswered in time,
    // the fields show the device's values again, with the note above them.
    property int fieldsRevision: 0
    // The MIDI numbers asked for and not yet reported, by their function's key: the fields show them dimmed
    // meanwhile, and the device's own once the watch ends.
    property var requestedNumbers: ({})
    function requestNumber(key, value) {
        var numbers = Object.assign({}, root.requestedNumbers)
        numbers[key] = value
        root.requestedNumbers = numbers
        root.selectedFunction[key] = value
        settingsWatch.expectChange()
    }
    function numberShown(key) {
        // The function may already be gone while the flag that says it is a MIDI one still stands.
        var fn = root.selectedFunction
        if (root.fieldsRevision < 0 || !root.selectedIsMidi || !fn)
            return ""
        return String(key in root.requestedNumbers ? root.requestedNumbers[key] : fn[key])
    }
    ConfirmationWatch {
        id: settingsWatch
        value: {
            var fn = root.selectedFunction
            return !fn ? "" : root.selectedIsMidi ? [fn.channel, fn.cc, fn.heel, fn.toe].join(" ")
                                                  : [fn.heel, fn.toe].join(" ")
        }
        onPendingChanged: if (!pending) root.requestedNumbers = ({})
        onUnconfirmedChanged: {
            if (!unconfirmed)
                return
            root.fieldsRevision++
            heelValue.showValue()
            toeValue.showValue()
        }
    }
    // The watch follows one function; a binding that only re-evaluates to the same one leaves it be.
    property var watchedFunction: null
    onSelectedFunctionChanged: {
        if (root.selectedFunction === root.watchedFunction)
            return
        root.watchedFunction = root.selectedFunction
        root.requestedNumbers = ({})
        settingsWatch.expect(settingsWatch.value)
    }
    readonly property bool settingsPending: settingsWatch.pending

    function addParameter() {
        if (root.startAction("addParameter", functionList.count, qsTr("Parameter sweep"), functionList.count + 1))
            root.pedals.addExpAssignment(root.input, root.block.nodeId, root.parameter)
    }
    function addMidiCc() {
        if (root.startAction("addMidiCc", functionList.count, qsTr("MIDI CC"), functionList.count + 1))
            root.pedals.addMidiCCMessageAssignment(root.input, root.midiChannel)
    }
    function addToeBlock() {
        if (root.startAction("addToeBlock", functionList.count, qsTr("On/off"), functionList.count + 1))
            root.pedals.addToeSwitchAssignment(root.block.nodeId)
    }
    function remove(row) {
        root.selectedRow = -1
        if (root.startAction("row", row, "", functionList.count - 1))
            root.pedals.removeAssignment(root.input, row)
    }

    // The sweeps' blocks: those with a parameter to sweep. The toe switch switches any block.
    ChainBlocks {
        id: chainBlocks
        filter: root.input === ExpPedalAssignmentType.ToeSwitch ? null : backend.nodesWithoutParamsAssignmentFilter
        onBlocksChanged: {
            root.blockIndex = 0
            root.parameterIndex = 0
        }
    }
    readonly property var blocks: chainBlocks.blocks
    property int blockIndex: 0
    readonly property var block: root.blocks.length > root.blockIndex ? root.blocks[root.blockIndex] : null
    readonly property var parameters: root.block && root.block.parametersModel
                                      ? root.block.parametersModel.expAssignmentParameters() : []
    property int parameterIndex: 0
    readonly property var parameter: root.parameters.length > root.parameterIndex
                                     ? root.parameters[root.parameterIndex] : null
    // Takes the block selected in the signal path as the block to add, when this input's filters let it.
    function pickSelectedBlock() {
        var index = chainBlocks.pick(BlockSelection.node)
        if (index >= 0 && index !== root.blockIndex) {
            root.blockIndex = index
            root.parameterIndex = 0
        }
    }


    color: Theme.panel

    ColumnLayout {
        id: editorColumn
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Expression pedals")
        }
        Text {
            objectName: "pedalsUnservedLine"
            Layout.fillWidth: true
            visible: root.unservedReason !== ""
            text: root.unservedReason
            wrapMode: Text.WordWrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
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
                id: pedalRow
                objectName: "expFunction_" + index
                readonly property var fn: model.assignmentFunction
                // A removal asked for here and not yet reported by the device.
                readonly property bool pending: root.actionPending && root.actionPlace === "row"
                                                && root.actionRow === index
                width: functionList.width
                text: !fn ? "" : fn.cc !== undefined ? qsTr("MIDI CC %1").arg(fn.cc)
                    : fn.parameterId !== undefined ? qsTr("Parameter sweep")
                    : qsTr("On/off")
                enabled: !pending
                selected: root.selectedRow === index
                onClicked: root.selectedRow = index
                // What the function drives (a MIDI channel, a block's parameter by their whole names), or
                // what became of the change asked for here.
                Text {
                    readonly property string note: root.actionRow === index ? root.noteAt("row") : ""
                    readonly property var node: pedalRow.fn && pedalRow.fn.nodeId !== undefined
                                                ? backend.signalChain.nodeModelForId(pedalRow.fn.nodeId) : null
                    readonly property var parameter: node && node.parametersModel && pedalRow.fn.parameterId !== undefined
                                                     ? node.parametersModel.parameterById(pedalRow.fn.parameterId) : null
                    objectName: "expFunctionDetail_" + index
                    anchors { left: parent.left; leftMargin: Theme.sliderLength + Theme.spacing * 2
                              right: removeExpButton.left; rightMargin: Theme.spacing
                              verticalCenter: parent.verticalCenter }
                    elide: Text.ElideRight
                    text: note !== "" ? note
                          : pedalRow.pending ? qsTr("Waiting for the device")
                          : !pedalRow.fn ? ""
                          : pedalRow.fn.cc !== undefined ? qsTr("Channel %1").arg(pedalRow.fn.channel)
                          : parameter && parameter.name ? qsTr("%1 / %2").arg(node.nodeName).arg(parameter.name)
                          : node ? node.nodeName : ""
                    color: note !== "" ? Theme.error : Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                FlatButton {
                    id: removeExpButton
                    objectName: "removeExpFunctionButton_" + index
                    anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                    height: Theme.rowHeight - Theme.spacing
                    text: qsTr("Remove")
                    enabled: root.editable
                    onClicked: root.remove(index)
                }
            }
            // An added function in its new place until the device reports it.
            footer: ListRow {
                objectName: "expPendingFunction"
                width: functionList.width
                height: visible ? Theme.rowHeight : 0
                visible: root.actionPending && root.actionPlace !== "row"
                enabled: false
                text: root.actionText
                secondaryText: qsTr("Waiting for the device")
            }
            EmptyState {
                anchors.centerIn: parent
                visible: functionList.count === 0 && !root.actionPending
                title: qsTr("Nothing assigned")
                detail: qsTr("Add a function to this input")
            }
        }
        ActionNote {
            objectName: "expSettingsNote"
            lines: 1
            visible: root.selectedIsMidi || root.selectedIsParameter
            text: settingsWatch.unconfirmed ? qsTr("Not confirmed by the device") : ""
        }
        // The chosen function's own settings.
        Flow {
            objectName: "expFunctionSettings"
            Layout.fillWidth: true
            spacing: Theme.spacing
            visible: root.selectedIsMidi || root.selectedIsParameter
            // The device that does not change assignments would leave these edits undone.
            enabled: root.editable
            opacity: enabled ? 1 : Theme.disabledOpacity
            NumberField {
                objectName: "expChannelField"
                visible: root.selectedIsMidi
                label: qsTr("Channel")
                from: 1
                to: 16
                text: root.numberShown("channel")
                pending: "channel" in root.requestedNumbers
                onValueRequested: root.requestNumber("channel", value)
            }
            NumberField {
                objectName: "expCcField"
                visible: root.selectedIsMidi
                label: qsTr("CC")
                from: 0
                to: 127
                text: root.numberShown("cc")
                pending: "cc" in root.requestedNumbers
                onValueRequested: root.requestNumber("cc", value)
            }
            NumberField {
                objectName: "expHeelField"
                visible: root.selectedIsMidi
                label: qsTr("Heel")
                from: 0
                to: 127
                text: root.numberShown("heel")
                pending: "heel" in root.requestedNumbers
                onValueRequested: root.requestNumber("heel", value)
            }
            NumberField {
                objectName: "expToeField"
                visible: root.selectedIsMidi
                label: qsTr("Toe")
                from: 0
                to: 127
                text: root.numberShown("toe")
                pending: "toe" in root.requestedNumbers
                onValueRequested: root.requestNumber("toe", value)
            }
            // A sweep's ends in the parameter's own unit, checked against its range.
            ParameterValueField {
                id: heelValue
                objectName: "expHeelValue"
                keepsProblemRoom: true
                visible: root.selectedIsParameter
                label: qsTr("Heel")
                parameter: root.selectedParameter
                value: root.selectedIsParameter ? root.selectedFunction.heel : undefined
                onValueRequested: { root.selectedFunction.heel = value; settingsWatch.expectChange() }
            }
            ParameterValueField {
                id: toeValue
                objectName: "expToeValue"
                keepsProblemRoom: true
                visible: root.selectedIsParameter
                label: qsTr("Toe")
                parameter: root.selectedParameter
                value: root.selectedIsParameter ? root.selectedFunction.toe : undefined
                onValueRequested: { root.selectedFunction.toe = value; settingsWatch.expectChange() }
            }
            EnumSetting {
                objectName: "expTaperChoice"
                label: qsTr("Taper")
                options: [{ text: qsTr("Slower"), value: Taper.Slower }, { text: qsTr("Slow"), value: Taper.Slow },
                          { text: qsTr("Normal"), value: Taper.Normal }, { text: qsTr("Fast"), value: Taper.Fast },
                          { text: qsTr("Faster"), value: Taper.Faster }]
                value: parent.visible ? root.selectedFunction.taper : undefined
                onValueRequested: root.selectedFunction.taper = value
            }
            // The functions of an input share one auto-on state and one live mode: the chosen function shows
            // them, and they are set for the whole input.
            EnumSetting {
                objectName: "expAutoOnChoice"
                visible: root.selectedIsParameter
                label: qsTr("Auto-on")
                options: [{ text: qsTr("Off"), value: ExpAutoOn.Off }, { text: qsTr("Heel"), value: ExpAutoOn.Heel },
                          { text: qsTr("Toe"), value: ExpAutoOn.Toe }]
                value: root.selectedIsParameter ? root.selectedFunction.autoOn : undefined
                onValueRequested: root.functions.setAutoOn(value)
            }
            OnOffSetting {
                objectName: "expLiveModeSetting"
                label: qsTr("Live mode")
                checked: parent.visible && root.selectedFunction.liveMode
                onToggleRequested: root.functions.setLiveMode(checked)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            // The toe switch switches blocks on and off; it sweeps no values.
            visible: root.input !== ExpPedalAssignmentType.ToeSwitch
            ChoiceList {
                objectName: "expBlockChoice"
                Layout.fillWidth: true
                label: qsTr("Block")
                placeholder: qsTr("No blocks in this preset")
                values: root.blocks.map(function(node) { return node.nodeName })
                currentIndex: root.blockIndex
                onChoiceRequested: {
                    root.blockIndex = index
                    root.parameterIndex = 0
                }
            }
            // The block selected in the signal path, if a sweep can take it.
            SelectedBlockButton {
                objectName: "pickSelectedBlockButton"
                Layout.alignment: Qt.AlignBottom
                onClicked: root.pickSelectedBlock()
            }
            ChoiceList {
                objectName: "expParameterChoice"
                Layout.fillWidth: true
                label: qsTr("Parameter")
                placeholder: qsTr("No parameter")
                values: root.parameters.map(function(parameter) { return parameter.name || "" })
                currentIndex: root.parameterIndex
                onChoiceRequested: root.parameterIndex = index
            }
            FlatButton {
                objectName: "addParameterButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Add parameter")
                enabled: root.editable && root.block !== null && root.parameter !== null
                onClicked: root.addParameter()
            }
            FlatButton {
                objectName: "addMidiCcButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Add MIDI CC")
                enabled: root.editable
                onClicked: root.addMidiCc()
            }
        }
        // The toe switch takes blocks to switch on and off.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            visible: root.input === ExpPedalAssignmentType.ToeSwitch
            ChoiceList {
                objectName: "toeBlockChoice"
                Layout.fillWidth: true
                label: qsTr("Block")
                placeholder: qsTr("No blocks in this preset")
                values: root.blocks.map(function(node) { return node.nodeName })
                currentIndex: root.blockIndex
                onChoiceRequested: root.blockIndex = index
            }
            SelectedBlockButton {
                objectName: "pickSelectedToeBlockButton"
                Layout.alignment: Qt.AlignBottom
                onClicked: root.pickSelectedBlock()
            }
            FlatButton {
                objectName: "addToeBlockButton"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Add block")
                enabled: root.editable && root.block !== null
                onClicked: root.addToeBlock()
            }
        }
        // What became of the last Add made here.
        ActionNote {
            objectName: "expAddNote"
            text: root.noteAt("addParameter") || root.noteAt("addMidiCc") || root.noteAt("addToeBlock")
        }
    }
}
