import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import com.quarne.PresetFootswitchAssignments 1.0
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.Settings 1.0

// The current preset's footswitch assignments: the page, the footswitch of the page, and that footswitch's
// functions in the device's order, each removable, or all at once. Every kind can be added: block on/off
// and parameter change over a block of the current chain, a scene, the looper, the amp controls and the
// MIDI messages, each kind from its own form; the chosen function's label, colours and own settings can be
// edited. Edits go to the device as requests; the lists follow the device's reports, so an added or removed
// function shows as waiting in its row until the device reports it, and goes back with a note where the
// user acted when the device does not. Beside the list, the footswitch as it shows these functions, with
// its light; pressing it switches the functions on and off as the footswitch would.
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
    readonly property alias chainBlocks: chainBlocks
    readonly property alias parameterBlocks: parameterBlocks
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
    // The scenes the preset has, by their names (one without a name by its number): a footswitch can only
    // call up a scene that exists, and a preset with its base scene alone offers none.
    readonly property var sceneNames: {
        var names = backend.scenesManager.currentScenes
        var out = []
        for (var i = 0; names && i < names.length && i < 8; ++i) {
            var name = String(names[i])
            out.push(name !== "" ? name : qsTr("Scene %1").arg(i + 1))
        }
        return out
    }
    onSceneNamesChanged: if (root.sceneIndex >= root.sceneNames.length) root.sceneIndex = 0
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
        root.forgetAction()
    }

    // Why the connected device leaves assignments undone; empty when it does them.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("editAssignments") : ""
    // The Adds, removals, clearing and settings ask the device: disabled, before any click, without one (the
    // work area says so) or where it changes no assignments (the line under the title says why).
    readonly property bool editable: backend.device.isConnected && root.unservedReason === ""

    // The last change of the list asked for here: where the user asked for it (a form's kind, "row" or
    // "clear"), the row it concerns, and what that row shows while the device has not answered. The list
    // changes only by the device's reports, so its count tells whether the device did it.
    property string actionPlace: ""
    property int actionRow: -1
    property string actionText: ""
    // The connected device's reason for not doing the last change at all.
    property string actionRefusal: ""
    ConfirmationWatch {
        id: listWatch
        value: root.assignedCount
    }
    readonly property bool actionPending: listWatch.pending
    // The chosen function shows an edit of its fields at once; the footswitch's list waits for the device's
    // report of it and, unreported in time, takes it back. The list keeps that wait while another footswitch
    // or page is shown here, so its outcome is there when the user comes back.
    readonly property bool settingsUnconfirmed: root.functions !== null && root.functions.settingsUnconfirmed

    // False, with the reason shown at `place`, when the connected device does not change assignments.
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
    function rowPending(row) {
        return root.actionPending && (root.actionRow === row || root.actionPlace === "clear")
    }

    // A function's blocks by their whole names (and a parameter change's parameter), as the list shows them.
    function blockName(nodeIdText) {
        for (var i = 0; i < root.blocks.length; ++i) {
            if (root.blocks[i].nodeIdAsString === nodeIdText)
                return root.blocks[i].nodeName
        }
        return ""
    }
    function detailOf(fn) {
        if (!fn)
            return ""
        if (fn.nodeTexts !== undefined) {
            var names = fn.nodeTexts.map(root.blockName).filter(function(name) { return name !== "" })
            if (names.length > 0)
                return names.join(", ")
        } else if (fn.parameter !== undefined && fn.node !== undefined) {
            var node = backend.signalChain.nodeModelForId(fn.node)
            if (node) {
                var parameter = node.parametersModel ? node.parametersModel.parameterById(fn.parameter) : null
                return parameter && parameter.name ? qsTr("%1 / %2").arg(node.nodeName).arg(parameter.name)
                                                   : node.nodeName
            }
        }
        return fn.label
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
        // A value still being typed is taken as it stands; one the parameter refuses adds nothing.
        if (!forms.commitValues())
            return false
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
        if (root.sceneIndex >= root.sceneNames.length)
            return false
        sceneFunction.selectScene(root.sceneIndex)
        return true
    }
    function prepareLooper() {
        looper.looperType = root.looperIndex
        return true
    }

    // A new change while one is waiting takes its place: the device answers in order, and the rows show
    // the latest request.
    readonly property bool canAdd: root.editable && root.functions !== null && root.assignedCount < functionList.count
    // The next function goes into the first empty row.
    function add(choice) {
        var row = functionList.itemAtIndex(root.assignedCount)
        if (!row || !row.fn || (choice.prepare && !choice.prepare()))
            return
        if (root.startAction(choice.name, root.assignedCount, choice.text, root.assignedCount + 1))
            root.functions.replace(row.fn, choice.function)
    }
    function addNamed(name) {
        for (var i = 0; i < root.addable.length; ++i) {
            if (root.addable[i].name === name)
                root.add(root.addable[i])
        }
    }
    function remove(row, fn) {
        if (root.startAction("row", row, "", root.assignedCount - 1))
            root.functions.replace(fn, emptySlot)
    }
    function clearAll() {
        if (root.startAction("clear", -1, "", 0))
            root.functions.clear()
    }

    // The device's screen names the first function's block by its short name; the preview names it in full
    // where the tile has room for the whole name.
    readonly property string wholeTopText: {
        var first = root.functions ? root.functions.firstFunction : null
        if (!first || root.assignedCount === 0)
            return ""
        var node = null
        if (first.nodeTexts !== undefined && first.nodeTexts.length === 1) {
            for (var i = 0; i < root.blocks.length; ++i) {
                if (root.blocks[i].nodeIdAsString === first.nodeTexts[0])
                    node = root.blocks[i]
            }
        } else if (first.parameter !== undefined && first.node !== undefined) {
            node = backend.signalChain.nodeModelForId(first.node)
        }
        return node && node.shortNodeName === displayData.topText ? node.nodeName : ""
    }
    TextMetrics {
        id: wholeTopMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        text: root.wholeTopText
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
        Text {
            objectName: "assignmentsUnservedLine"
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
            Layout.preferredHeight: Theme.rowHeight * 5 + Theme.buttonHeight + Theme.spacing / 2
            spacing: Theme.spacing
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spacing / 2
                ListView {
                    id: functionList
                    objectName: "footswitchFunctionsList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: Theme.rowHeight * 5
                    clip: true
                    model: root.functions
                    delegate: ListRow {
                        id: functionRow
                        objectName: "footswitchFunction_" + index
                        readonly property var fn: model.footswitchFunctionModel
                        readonly property bool assigned: fn !== null && index < root.assignedCount
                        // Asked for here and not yet reported by the device: an added function in its new
                        // place, or a removed one still in its old.
                        readonly property bool pending: root.rowPending(index)
                        readonly property bool pendingAdd: pending && !assigned && root.actionText !== ""
                        width: functionList.width
                        text: fn === null ? "" : pendingAdd ? root.actionText
                            : !assigned ? qsTr("Empty") : fn.name !== "" ? fn.name : qsTr("(no name)")
                        marker: Theme.footswitchLight(assigned ? fn.colorA : 0)
                        enabled: assigned && !pending
                        selected: root.selectedRow === index
                        onClicked: root.selectedRow = index
                        textMaximumWidth: Theme.sliderLength
                        // What the function does (its blocks by their whole names), or what became of the change
                        // asked for here.
                        Text {
                            readonly property string note: root.actionRow === index ? root.noteAt("row") : ""
                            objectName: "functionRowDetail_" + index
                            anchors { left: parent.left; leftMargin: functionRow.textEnd + Theme.spacing * 2
                                      right: removeButton.left; rightMargin: Theme.spacing
                                      verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            text: note !== "" ? note
                                  : functionRow.pending ? qsTr("Waiting for the device")
                                  : functionRow.assigned ? root.detailOf(functionRow.fn) : ""
                            color: note !== "" ? Theme.error : Theme.textDim
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                        FlatButton {
                            id: removeButton
                            objectName: "removeFunctionButton_" + index
                            visible: functionRow.assigned
                            enabled: root.editable && !functionRow.pending
                            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                            height: Theme.rowHeight - Theme.spacing
                            text: qsTr("Remove")
                            onClicked: root.remove(index, functionRow.fn)
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    Text {
                        objectName: "assignedCountText"
                        text: root.assignedCount === 1 ? qsTr("1 function assigned")
                                                       : qsTr("%1 functions assigned").arg(root.assignedCount)
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                    }
                    ActionNote {
                        objectName: "clearNote"
                        lines: 1
                        horizontalAlignment: Text.AlignRight
                        text: root.noteAt("clear")
                    }
                    FlatButton {
                        objectName: "clearFootswitchButton"
                        text: qsTr("Clear footswitch")
                        enabled: root.editable && root.assignedCount > 0
                        onClicked: root.clearAll()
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
                    topText: root.wholeTopText !== "" && wholeTopMetrics.advanceWidth <= width - 2 * Theme.spacing
                             ? root.wholeTopText : displayData.topText
                    bottomText: displayData.bottomText
                    lightColor: ledData.color
                    // Switching the functions on changes the blocks on the device.
                    enabled: backend.device.isConnected && root.assignedCount > 0
                    opacity: enabled ? 1 : Theme.disabledOpacity
                    onPressed: {
                        switchedOn = !switchedOn
                        executor.onFootswitchStateChanged(switchedOn)
                    }
                }
                ActionNote {
                    objectName: "settingsNote"
                    lines: 1
                    text: root.settingsUnconfirmed ? qsTr("Not confirmed by the device") : ""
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
                        // The device that does not change assignments would leave these edits undone.
                        enabled: root.editable
                        opacity: enabled ? 1 : Theme.disabledOpacity
                        // The footswitch shows and links by its first function, so all of them keep the same
                        // label, colours, switch type and link group.
                        onCommonFieldEdited: root.functions.setSharedData(root.selectedFunction)
                    }
                }
            }
        }
        FootswitchFunctionForms {
            id: forms
            Layout.fillWidth: true
            editor: root
        }
    }
}
