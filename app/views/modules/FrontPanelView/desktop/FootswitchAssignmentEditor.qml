import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import com.quarne.PresetFootswitchAssignments 1.0
import Singletones 1.0
import SharedComponents 1.0

// The current preset's footswitch assignments: the page, the footswitch of the page, and that footswitch's
// functions in the device's order, each removable, or all at once. Every kind can be added: block on/off
// and parameter change over a block of the current chain, a scene, the looper, the amp controls and the
// MIDI messages; the chosen function's label, colours and own settings can be edited. Edits go to the
// device as requests; the lists follow the device's reports. Beside the list, the footswitch as it shows these functions, with its
// light; pressing it switches the functions on and off as the footswitch would.
Rectangle {
    id: root
    // All the editor needs, so that a panel smaller than this scrolls instead of cutting its buttons.
    implicitHeight: editorColumn.implicitHeight + 2 * Theme.spacing
    objectName: "footswitchAssignmentEditor"
    property var assignments: backend.signalChain.assignments
    property int footswitch: 0
    readonly property var pageLists: root.assignments.pageIndex === 0 ? root.assignments.page1
                                                                        : root.assignments.page2
    readonly property var functions: root.pageLists.length > root.footswitch ? root.pageLists[root.footswitch]
                                                                               : null
    property int assignedCount: 0
    // The row whose settings are edited; -1 for none.
    property int selectedRow: -1
    readonly property var selectedFunction: {
        var row = root.selectedRow >= 0 && root.selectedRow < root.assignedCount
                ? functionList.itemAtIndex(root.selectedRow) : null
        return row ? row.fn : null
    }

    // An on/off function switches any block; a parameter change names a block with a parameter to change.
    ChainBlocks {
        id: chainBlocks
        onBlocksChanged: root.blockIndex = 0
    }
    ChainBlocks {
        id: parameterBlocks
        filter: backend.nodesWithoutParamsAssignmentFilter
        onBlocksChanged: {
            root.parameterBlockIndex = 0
            root.parameterIndex = 0
        }
    }
    readonly property var blocks: chainBlocks.blocks
    property int blockIndex: 0
    readonly property var block: root.blocks.length > root.blockIndex ? root.blocks[root.blockIndex] : null
    property int parameterBlockIndex: 0
    readonly property var parameterBlock: parameterBlocks.blocks.length > root.parameterBlockIndex
                                          ? parameterBlocks.blocks[root.parameterBlockIndex] : null
    readonly property var parameters: root.parameterBlock && root.parameterBlock.parametersModel
                                      ? root.parameterBlock.parametersModel.paramChangeAssignmentParameters() : []
    property int parameterIndex: 0
    readonly property var parameter: root.parameters.length > root.parameterIndex
                                     ? root.parameters[root.parameterIndex] : null
    // The off and on values the next parameter change takes, as wire values (positions for a switch or a
    // list): the ends of the parameter's range until the user types others.
    property var newOffValue: undefined
    property var newOnValue: undefined
    function rangeEnd(parameter, high) {
        if (!parameter)
            return undefined
        if (parameter.wireValueOfTypedValue !== undefined)
            return parameter.wireValueOfTypedValue(String(high ? parameter.maxPosition : parameter.minPosition))
        return high ? Math.max(0, (parameter.values ? parameter.values.length : 2) - 1) : 0
    }
    onParameterChanged: {
        root.newOffValue = rangeEnd(root.parameter, false)
        root.newOnValue = rangeEnd(root.parameter, true)
    }
    property int sceneIndex: 0
    property int looperIndex: 0
    // The preset's scenes by their names; a scene without one by its number.
    readonly property var sceneNames: {
        var names = backend.scenesManager.currentScenes
        var out = []
        for (var i = 0; i < 8; ++i) {
            var name = names && i < names.length ? String(names[i]) : ""
            out.push(name !== "" ? name : qsTr("Scene %1").arg(i + 1))
        }
        return out
    }
    readonly property var looperNames: [qsTr("Single"), qsTr("Play/stop"), qsTr("Rec/dub"), qsTr("One shot"),
                                        qsTr("Undo"), qsTr("Half speed"), qsTr("Reverse")]
    // The function's colours are the device's numbers from off to white dimmed, each its own index.
    readonly property var colourNames: {
        var names = []
        for (var value = FootswitchColors.Off; value <= FootswitchColors.WhiteDimmed; ++value)
            names.push(FootswitchColourNames.names[value])
        return names
    }


    function refreshAssignedCount() {
        root.assignedCount = root.functions ? root.functions.actualAssignmentsCount() : 0
    }
    onFunctionsChanged: {
        refreshAssignedCount()
        preview.switchedOn = false
        root.selectedRow = -1
    }
    Component.onCompleted: {
        refreshAssignedCount()
    }

    color: Theme.panel

    // What a removed function's row becomes, and the functions that can be added; the list copies them.
    PlaceholderFootswitchFunction { id: emptySlot }
    readonly property var addable: [
        { name: "onOff", text: qsTr("Block on/off"), function: onOff, prepare: prepareOnOff },
        { name: "paramChange", text: qsTr("Parameter"), function: paramChange, prepare: prepareParamChange },
        { name: "scene", text: qsTr("Scene"), function: sceneFunction, prepare: prepareScene },
        { name: "looper", text: qsTr("Looper"), function: looper, prepare: prepareLooper },
        { name: "ampControl1", text: qsTr("Amp control 1"), function: ampControl1 },
        { name: "ampControl2", text: qsTr("Amp control 2"), function: ampControl2 },
        { name: "midiCc", text: qsTr("MIDI CC"), function: midiCc },
        { name: "midiPc", text: qsTr("MIDI PC"), function: midiPc }
    ]
    FootswitchAmpControl1Function { id: ampControl1 }
    FootswitchAmpControl2Function { id: ampControl2 }
    FootswitchMidiFunction { id: midiCc }
    FootswitchMidiPCFunction { id: midiPc }
    FootswitchOnOffFunction { id: onOff }
    FootswitchParamChangeFunction { id: paramChange }
    FootswitchSceneFunction { id: sceneFunction }
    FootswitchLooperFunction { id: looper }

    // Each readies its template from the choices below; false when there is nothing to add.
    function prepareOnOff() {
        if (!root.block)
            return false
        onOff.nodes = [root.block.nodeId]
        onOff.label = root.block.shortNodeName || root.block.nodeName
        return true
    }
    function prepareParamChange() {
        if (!root.parameterBlock || !root.parameter || root.newOffValue === undefined
                || root.newOnValue === undefined)
            return false
        paramChange.node = root.parameterBlock.nodeId
        paramChange.parameter = root.parameter.id
        paramChange.inactiveValue = root.newOffValue
        paramChange.activeValue = root.newOnValue
        return true
    }
    function prepareScene() {
        sceneFunction.selectScene(root.sceneIndex)
        return true
    }
    function prepareLooper() {
        looper.looperType = root.looperIndex
        return true
    }

    // The next function goes into the first empty row.
    function add(choice) {
        var row = functionList.itemAtIndex(root.assignedCount)
        if (!row || !row.fn || (choice.prepare && !choice.prepare()))
            return
        root.functions.replace(row.fn, choice.function)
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
        id: editorColumn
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
            // Room for a few functions and their preview before the panel scrolls.
            Layout.preferredHeight: Theme.buttonHeight * 5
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
                    text: fn === null ? "" : !assigned ? qsTr("Empty") : fn.name !== "" ? fn.name : qsTr("(no name)")
                    secondaryText: assigned ? fn.label : ""
                    marker: Theme.footswitchLight(assigned ? fn.colorA : 0)
                    enabled: assigned
                    selected: root.selectedRow === index
                    onClicked: root.selectedRow = index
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
            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: false
                // The settings' width and room for the scroll bar beside them.
                Layout.preferredWidth: Theme.footswitchWidth * 3 + Theme.spacing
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
                // The settings scroll when a function has more of them than the editor's height shows.
                Flickable {
                    id: settingsFlick
                    objectName: "functionSettingsFlick"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: settings.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar { flickable: settingsFlick }
                    FootswitchFunctionSettings {
                        id: settings
                        objectName: "functionSettings"
                        width: settingsFlick.width - Theme.spacing
                        fn: root.selectedFunction
                        colourNames: root.colourNames
                        blocks: root.blocks
                        // The footswitch shows and links by its first function, so all of them keep the same
                        // label, colours, switch type and link group.
                        onCommonFieldEdited: root.functions.setSharedData(root.selectedFunction)
                    }
                }
            }
        }
        // What the next block on/off, scene or looper function takes.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ChoiceList {
                objectName: "newBlockChoice"
                Layout.fillWidth: true
                label: qsTr("Block to switch")
                placeholder: qsTr("No blocks in this preset")
                values: root.blocks.map(function(node) { return node.nodeName })
                currentIndex: root.blockIndex
                onChoiceRequested: root.blockIndex = index
            }
            // The block selected in the signal path, if the assignment can take it.
            SelectedBlockButton {
                objectName: "pickSelectedBlockButton"
                Layout.alignment: Qt.AlignBottom
                onClicked: {
                    var index = chainBlocks.pick(BlockSelection.node)
                    if (index >= 0)
                        root.blockIndex = index
                }
            }
            ChoiceList {
                objectName: "newSceneChoice"
                Layout.fillWidth: true
                label: qsTr("Scene")
                values: root.sceneNames
                currentIndex: root.sceneIndex
                onChoiceRequested: root.sceneIndex = index
            }
            ChoiceList {
                objectName: "newLooperChoice"
                label: qsTr("Looper")
                values: root.looperNames
                currentIndex: root.looperIndex
                onChoiceRequested: root.looperIndex = index
            }
        }
        // What the next parameter change takes, its values in the parameter's unit.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ChoiceList {
                objectName: "newParameterBlockChoice"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                label: qsTr("Block")
                placeholder: qsTr("No block with a parameter")
                values: parameterBlocks.blocks.map(function(node) { return node.nodeName })
                currentIndex: root.parameterBlockIndex
                onChoiceRequested: {
                    root.parameterBlockIndex = index
                    root.parameterIndex = 0
                }
            }
            SelectedBlockButton {
                objectName: "pickSelectedParameterBlockButton"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: Theme.fontSmall + Theme.spacing / 2
                onClicked: {
                    var index = parameterBlocks.pick(BlockSelection.node)
                    if (index >= 0 && index !== root.parameterBlockIndex) {
                        root.parameterBlockIndex = index
                        root.parameterIndex = 0
                    }
                }
            }
            ChoiceList {
                objectName: "newParameterChoice"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                label: qsTr("Parameter")
                placeholder: qsTr("No parameter")
                values: root.parameters.map(function(parameter) { return parameter.name || "" })
                currentIndex: root.parameterIndex
                onChoiceRequested: root.parameterIndex = index
            }
            ParameterValueField {
                objectName: "newOffValue"
                Layout.alignment: Qt.AlignTop
                label: qsTr("Off value")
                parameter: root.parameter
                value: root.newOffValue
                onValueRequested: root.newOffValue = value
            }
            ParameterValueField {
                objectName: "newOnValue"
                Layout.alignment: Qt.AlignTop
                label: qsTr("On value")
                parameter: root.parameter
                value: root.newOnValue
                onValueRequested: root.newOnValue = value
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Flow {
                Layout.fillWidth: true
                spacing: Theme.spacing / 2
                Repeater {
                    model: root.addable
                    delegate: FlatButton {
                        objectName: "add_" + modelData.name
                        text: qsTr("Add %1").arg(modelData.text)
                        enabled: root.functions !== null && root.assignedCount < functionList.count
                        onClicked: root.add(root.addable[index])
                    }
                }
            }
            Text {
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
