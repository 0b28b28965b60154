import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import SharedComponents 1.0
import Singletones 1.0

// The current preset's signal chain: the split points, the guitar and mic groups as lanes of blocks and
// the mix points; the selected block's actions and the block library beside it; on request, the preset's
// template and outputs. Everything is read from
// and asked of backend.signalChain; the selection is shared with the detailed view through BlockSelection.
Rectangle {
    id: root
    objectName: "signalPathView"
    color: Theme.background

    readonly property var chain: backend.signalChain
    readonly property QtObject selectedNode: BlockSelection.node
    // The chain model gives its group counts when asked and announces no change of them; every chain it
    // loads brings new groups, so the lanes are rebuilt on each load (signalChainLoaded).
    property int chainRevision: 0

    // The height that shows every lane, and the least that still shows the toolbar and one lane of blocks,
    // for the layout to share the screen by.
    readonly property real wantedHeight: flick.y + lanes.height + 2 * Theme.spacing
    readonly property real leastHeight: flick.y + Theme.laneHeight + 2 * Theme.spacing

    // Where the library's choice goes: "add" into a lane at a place, or "replace" the selected block.
    property string libraryMode: ""
    property int targetGroupType: GroupType.Guitar
    property int targetGroupIndex: 0
    property int targetPosition: 0
    // The place an audition tries its blocks on, while one runs.
    property var auditionPlace: null
    // Whether the preset's template and outputs are shown above the lanes.
    property bool showRouting: false
    // Where an add was asked from: "toolbar", or the lane ("G" or "M" and its index) whose "+" was used.
    property string addOrigin: ""
    // The block the library is trying out, while it tries one: { quarneId, blockIndex, irIndex }. Every user
    // impulse response is the same unit: its file tells one from another.
    property var auditioned: null

    // What became of the block edits sent to the device, and the notes that say so.
    property alias outcome: outcome
    EditOutcome {
        id: outcome
        chain: root.chain
        // A try the device did not make ends the trying: nothing of it stands in the chain to keep or take
        // back, and the next try starts afresh at the place.
        onNotConfirmed: {
            if (place !== "library" || !libraryLoader.item || !libraryLoader.item.auditioning)
                return
            root.auditionPlace = null
            root.auditioned = null
            root.chain.applyAuditionedNode()
            libraryLoader.item.auditioning = false
        }
    }

    // The selected block is to be assigned to a footswitch or a pedal, on the front panel's editors.
    signal assignRequested()

    // Browsing the library asks nothing of the device, so it opens also where the device adds or replaces
    // no blocks (from a lane's "+"); there the library's own Add, Replace and Try are disabled beside the
    // reason, which the toolbar's line says as well, and a block chosen is not sent.
    function openLibraryForAdd(groupType, groupIndex, position, origin) {
        addOrigin = outcome.editsUnserved === "" ? origin : "toolbar"
        targetGroupType = groupType
        targetGroupIndex = groupIndex
        targetPosition = position
        libraryMode = "add"
    }
    function openLibraryForReplace() {
        if (!selectedNode)
            return
        libraryMode = "replace"
    }
    function closeLibrary() { libraryMode = "" }
    // Escape closes the library wherever the keyboard is in the view (on the "+" or the Replace that opened
    // it, in its search), as its × does: a block on trial goes back to what stood there.
    Keys.onEscapePressed: {
        if (libraryMode === "" || !libraryLoader.item) {
            event.accepted = false
            return
        }
        libraryLoader.item.cancelAudition()
        closeLibrary()
    }
    // Where the user opened the library from: the toolbar for a replace, the lane or toolbar for an add.
    function libraryOrigin() { return libraryMode === "replace" ? "toolbar" : addOrigin }
    onLibraryModeChanged: if (libraryMode !== "") libraryLoader.active = true
    onShowRoutingChanged: if (showRouting) routing.active = true

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing

            RowLayout {
                Layout.fillWidth: true
                SectionHeader {
                    Layout.fillWidth: true
                    text: root.chain.presetName.length > 0 ? root.chain.presetName : qsTr("Signal path")
                }
                FlatButton {
                    objectName: "routingButton"
                    text: qsTr("Routing")
                    checkable: true
                    checked: root.showRouting
                    onClicked: root.showRouting = !root.showRouting
                }
                ProcessorBudget {
                    objectName: "processorBudget"
                    provider: backend.processorUtilizationProvider
                }
            }
            // Built when first shown (the first frame has it closed) and kept from then on.
            Loader {
                id: routing
                Layout.fillWidth: true
                visible: root.showRouting
                active: false
                source: "PresetRouting.qml"
            }

            BlockToolbar {
                id: toolbar
                Layout.fillWidth: true
                node: root.selectedNode
                onAddRequested: {
                    var lane = laneFor(root.selectedNode)
                    if (lane)
                        root.openLibraryForAdd(lane.groupType, lane.groupIndex, lane.indexOf(root.selectedNode) + 1,
                                               "toolbar")
                }
                onReplaceRequested: root.openLibraryForReplace()
                onAssignRequested: root.assignRequested()
                onNoteRequested: outcome.say(text, "toolbar")
                onRemoveRequested: {
                    var node = root.selectedNode
                    if (!outcome.editsServed("toolbar"))
                        return
                    // The block stays, dimmed, until the device reports it gone.
                    outcome.startEdit({ kind: "remove", node: node }, "toolbar")
                    node.deleteFromSignalChain()
                }
            }
            // The outcome of an action of the toolbar, on a line of its own so that nothing moves when it shows;
            // otherwise why the connected device leaves the toolbar's disabled actions undone.
            Text {
                objectName: "toolbarNote"
                readonly property bool saysUnserved: !(outcome.noteAt === "toolbar" && outcome.noteText !== "")
                                                     && toolbar.unservedText !== ""
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.fontSmall + Theme.spacing
                verticalAlignment: Text.AlignVCenter
                text: saysUnserved ? toolbar.unservedText : outcome.noteAt === "toolbar" ? outcome.noteText : ""
                elide: Text.ElideRight
                color: saysUnserved ? Theme.warning : Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }

            // Above the lanes rather than in their place: their "+" stays the way to add a block.
            EmptyState {
                objectName: "emptyChainState"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                Layout.bottomMargin: Theme.spacing
                visible: root.chain.isEmpty
                title: qsTr("No blocks in this preset")
                detail: backend.device.isConnected ? qsTr("Add one with + on a line below.")
                                                   : qsTr("Connect a device to edit its presets.")
            }

            Flickable {
                id: flick
                objectName: "chainFlickable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: lanes.width
                contentHeight: lanes.height
                boundsBehavior: Flickable.StopAtBounds
                interactive: !lanes.dragging
                // The lanes past the bottom are there to scroll to.
                ScrollBar {
                    id: chainScrollBar
                    objectName: "chainScrollBar"
                    flickable: flick
                }
                // The selected block's lane stays in view as the lanes give room to the block's controls, once
                // the pointer lets go of the block it pressed: while held, the block stays under it.
                onHeightChanged: Qt.callLater(function () {
                    if (lanes.held)
                        lanes.revealWhenLetGo = true
                    else
                        root.revealSelected()
                })

                Column {
                    id: lanes
                    spacing: Theme.spacing / 2
                    width: Math.max(flick.width, implicitWidth)
                    property bool dragging: false
                    property bool held: false
                    property bool revealWhenLetGo: false
                    onHeldChanged: {
                        if (held || !revealWhenLetGo)
                            return
                        revealWhenLetGo = false
                        Qt.callLater(root.revealSelected)
                    }

                    // The split and mix lines are built for a preset that has them: most have neither.
                    Loader {
                        width: lanes.width
                        active: root.chain.splitterGroupModel !== null && root.chain.splitterGroupModel.size > 0
                        visible: active
                        sourceComponent: GroupLane {
                            objectName: "splitLane"
                            title: qsTr("Split")
                            group: root.chain.splitterGroupModel
                            connected: backend.device.isConnected
                            groupType: GroupType.Split
                            movable: false
                        }
                    }
                    Repeater {
                        id: guitarLanes
                        model: root.chainRevision >= 0 ? root.chain.numOfGuitarGroups : 0
                        GroupLane {
                            objectName: "guitarLane" + index
                            title: "G" + (index + 1)
                            group: root.chainRevision >= 0 ? root.chain.guitarGroupModelForIndex(index) : null
                            groupType: GroupType.Guitar
                            groupIndex: index
                            readonly property var pending: outcome.pendingIn(groupType, groupIndex)
                            pendingPosition: pending.position
                            pendingName: pending.name
                            pendingCategory: pending.category
                            pendingNode: outcome.pendingEdit && outcome.pendingEdit.kind !== "add" ? outcome.pendingEdit.node : null
                            note: outcome.noteAt === outcome.laneKey(groupType, groupIndex) ? outcome.noteText : ""
                            connected: backend.device.isConnected
                            editsServed: outcome.editsUnserved === ""
                            onDraggingChanged: lanes.dragging = dragging
                            onHeldChanged: lanes.held = held
                            onAddRequested: root.openLibraryForAdd(groupType, groupIndex, position,
                                                                   outcome.laneKey(groupType, groupIndex))
                            onBlockDropped: root.dropBlock(node, x, y)
                            onNoteRequested: outcome.say(text, outcome.laneKey(groupType, groupIndex))
                        }
                    }
                    Repeater {
                        id: micLanes
                        model: root.chainRevision >= 0 ? root.chain.numOfMicGroups : 0
                        GroupLane {
                            objectName: "micLane" + index
                            title: "M" + (index + 1)
                            group: root.chainRevision >= 0 ? root.chain.micGroupModelForIndex(index) : null
                            groupType: GroupType.Mic
                            groupIndex: index
                            readonly property var pending: outcome.pendingIn(groupType, groupIndex)
                            pendingPosition: pending.position
                            pendingName: pending.name
                            pendingCategory: pending.category
                            pendingNode: outcome.pendingEdit && outcome.pendingEdit.kind !== "add" ? outcome.pendingEdit.node : null
                            note: outcome.noteAt === outcome.laneKey(groupType, groupIndex) ? outcome.noteText : ""
                            connected: backend.device.isConnected
                            editsServed: outcome.editsUnserved === ""
                            onDraggingChanged: lanes.dragging = dragging
                            onHeldChanged: lanes.held = held
                            onAddRequested: root.openLibraryForAdd(groupType, groupIndex, position,
                                                                   outcome.laneKey(groupType, groupIndex))
                            onBlockDropped: root.dropBlock(node, x, y)
                            onNoteRequested: outcome.say(text, outcome.laneKey(groupType, groupIndex))
                        }
                    }
                    Loader {
                        width: lanes.width
                        active: root.chain.mixerGroupModel !== null && root.chain.mixerGroupModel.size > 0
                        visible: active
                        sourceComponent: GroupLane {
                            objectName: "mixLane"
                            title: qsTr("Mix")
                            group: root.chain.mixerGroupModel
                            connected: backend.device.isConnected
                            groupType: GroupType.Mix
                            movable: false
                        }
                    }
                }

            }
        }

        // Built when the library is first opened (the first frame has it closed) and kept from then on, so
        // that a search or an opened category stays as the user left it.
        Loader {
            id: libraryLoader
            // Room for the whole category names beside the blocks' names, as far as the view has it: the
            // lanes keep a library's width beside it, and the toolbar above them wraps to what is left.
            Layout.preferredWidth: Math.max(0, Math.min(Theme.libraryWidth * 1.25,
                                                        root.width - 3 * Theme.spacing - Theme.libraryWidth))
            Layout.fillHeight: true
            visible: root.libraryMode !== ""
            active: false
            source: "BlockLibrary.qml"
            onLoaded: {
                item.objectName = "blockLibrary"
                item.mode = Qt.binding(function () { return root.libraryMode })
                item.lineType = Qt.binding(function () {
                    return root.libraryMode === "replace" && root.selectedNode
                           ? laneFor(root.selectedNode) ? laneFor(root.selectedNode).groupType : GroupType.Guitar
                           : root.targetGroupType
                })
                item.nodeToReplace = Qt.binding(function () {
                    return root.libraryMode === "replace" ? root.selectedNode : null
                })
                item.tryPending = Qt.binding(function () {
                    return outcome.watch.pending && outcome.pendingEditPlace === "library"
                })
                item.tryNote = Qt.binding(function () { return outcome.noteAt === "library" ? outcome.noteText : "" })
                // Browsing stays open to all; what is chosen goes to the device only where it takes it.
                item.editReason = Qt.binding(function () { return outcome.editsUnserved })
                item.deviceConnected = Qt.binding(function () { return backend.device.isConnected })
            }
        }
        Connections {
            target: libraryLoader.item
            function onChosen(quarneId, name, irIndex, blockIndex) {
                var item = libraryLoader.item
                if (!outcome.editsServed(root.libraryOrigin())) {
                    root.closeLibrary()
                    return
                }
                if (item.auditioning) {
                    // A double-click on the block on trial keeps it; on another block, tries that one instead.
                    if (root.auditioned && root.auditioned.quarneId === quarneId
                            && root.auditioned.blockIndex === blockIndex && root.auditioned.irIndex === irIndex)
                        item.applyAudition()
                    else
                        item.auditionRequested(quarneId, name, irIndex, blockIndex)
                    return
                }
                if (root.libraryMode === "replace" && blockIndex >= 0) {
                    // A block preset goes onto the block as a try, which the user then keeps or not.
                    item.auditioning = true
                    item.auditionRequested(quarneId, name, irIndex, blockIndex)
                    return
                }
                if (root.libraryMode === "replace") {
                    outcome.startEdit({ kind: "replace", node: root.selectedNode, quarneId: quarneId }, "toolbar")
                    root.selectedNode.replaceWith(quarneId)
                } else {
                    var category = backend.device.categoryNodesLoader.getNodeCategoryName(quarneId)
                    outcome.startEdit({ kind: "add", groupType: root.targetGroupType, groupIndex: root.targetGroupIndex,
                                     position: root.targetPosition, name: name, category: category,
                                     quarneId: quarneId },
                                   root.addOrigin)
                    root.chain.auditionNode(root.targetGroupType, root.targetGroupIndex, root.targetPosition,
                                            quarneId, name, irIndex, true, blockIndex)
                    root.chain.applyAuditionedNode()
                }
                root.closeLibrary()
            }
            function onCloseRequested() { root.closeLibrary() }
            // Every try of one audition goes to the place of the first: the block tried before stands there.
            function onAuditionRequested(quarneId, name, irIndex, blockIndex) {
                if (!outcome.editsServed(root.libraryOrigin())) {
                    // Nothing was tried: the library does not offer to keep or take back a try.
                    if (!root.auditionPlace)
                        libraryLoader.item.auditioning = false
                    return
                }
                if (!root.auditionPlace) {
                    if (root.libraryMode === "replace") {
                        var lane = laneFor(root.selectedNode)
                        if (!lane)
                            return
                        root.auditionPlace = { type: lane.groupType, index: lane.groupIndex,
                                               position: lane.indexOf(root.selectedNode), add: false }
                    } else {
                        root.auditionPlace = { type: root.targetGroupType, index: root.targetGroupIndex,
                                               position: root.targetPosition, add: true }
                    }
                }
                var place = root.auditionPlace
                // Another user impulse response in the one on trial changes only its file.
                var onTrial = null
                if (root.auditioned && root.auditioned.quarneId === quarneId) {
                    var trialGroup = root.chain.groupModelForIndex(place.type, place.index)
                    onTrial = trialGroup ? trialGroup.nodeModelForIndex(place.position) : null
                }
                var file = onTrial && onTrial.isIR && onTrial.quarneId === quarneId && onTrial.parametersModel
                           ? onTrial.parametersModel.parameterById("file") : null
                root.auditioned = { quarneId: quarneId, blockIndex: blockIndex, irIndex: irIndex }
                // The try shows once the device reports the chain with it; the library says so otherwise.
                outcome.startEdit({ kind: "try", node: null, file: file }, "library")
                root.chain.auditionNode(place.type, place.index, place.position, quarneId, name, irIndex, place.add,
                                        blockIndex)
            }
            function onAuditionApplied() {
                root.auditionPlace = null
                root.auditioned = null
                root.chain.applyAuditionedNode()
                root.closeLibrary()
            }
            function onAuditionCancelled() {
                root.auditionPlace = null
                root.auditioned = null
                root.chain.cancelNodeAuditioning()
            }
        }
    }

    // A block let go at (x, y) of the lanes' column moves to the place under that point, unless that is
    // the place it already has or no movable lane lies there.
    function dropBlock(node, x, y) {
        var repeaters = [guitarLanes, micLanes]
        for (var r = 0; r < repeaters.length; ++r) {
            for (var i = 0; i < repeaters[r].count; ++i) {
                var lane = repeaters[r].itemAt(i)
                if (!lane || !lane.containsParentPoint(x, y))
                    continue
                var position = lane.dropPosition(x - lane.x)
                var from = lane.indexOf(node)
                if (from >= 0 && (position === from || position === from + 1))
                    return
                var place = outcome.laneKey(lane.groupType, lane.groupIndex)
                if (!outcome.editsServed(place))
                    return
                // One drag at a time: the chain model takes no other while the device has not answered one,
                // and the answer is said in the lane of the drag it answers.
                if (root.chain.pendingMoveNode !== "") {
                    outcome.say(outcome.waitingText, place)
                    return
                }
                outcome.say("", "")
                outcome.moveNoteAt = place
                root.chain.moveNodeTo(node.nodeId, lane.groupType, lane.groupIndex, position)
                return
            }
        }
    }

    function revealSelected() {
        var lane = laneFor(root.selectedNode)
        if (lane)
            chainScrollBar.reveal(lane)
    }
    // A block is selected by the press on its tile, which may show only in part: the lanes stay where they
    // are under the pointer.
    onSelectedNodeChanged: if (KeyboardReveal.allowed) Qt.callLater(revealSelected)
    // The lane that shows the node, or null.
    function laneFor(node) {
        if (!node)
            return null
        var repeaters = [guitarLanes, micLanes]
        for (var r = 0; r < repeaters.length; ++r) {
            for (var i = 0; i < repeaters[r].count; ++i) {
                var lane = repeaters[r].itemAt(i)
                if (lane && lane.indexOf(node) >= 0)
                    return lane
            }
        }
        return null
    }

    Connections {
        target: root.chain
        // A new chain replaces every node model; the selection would point at nothing.
        function onSignalChainLoaded(sceneLoaded) {
            if (!sceneLoaded)
                BlockSelection.node = null
            root.chainRevision++
        }
        function onNodeAboutToBeDeleted(nodeId) {
            if (BlockSelection.node && BlockSelection.node.nodeIdAsString === nodeId)
                BlockSelection.node = null
        }
    }
}
