import QtQuick 2.15
import com.quarne.Enums 1.0
import com.quarne.Settings 1.0

// What became of the block edits the signal path sent to the device: the add, replace or remove on its way
// (drawn pending until the device reports the chain with it made, or refuses it), a drag the chain model
// waits on, and the note that says, where the user acted, that the device did not do it or why it does not.
QtObject {
    id: outcome
    property QtObject chain: null

    // Why the device leaves block edits undone (the simulated device does); empty when it makes them.
    readonly property string editsUnserved: backend.deviceManager.simulatedDeviceConnected
                                            ? backend.deviceManager.unservedReason("editBlocks") : ""
    // Grows with every answer of the device to the edit on its way: a report of the chain that shows the
    // edit made (a try: any change of the chain), or the device's refusal. An unchanged chain, as after a
    // reconnection, is no answer.
    property int answers: 0
    // The add, replace or remove on its way to the device: { kind: "remove", node }, { kind: "replace", node,
    // quarneId }, { kind: "add", groupType, groupIndex, position, name, category, quarneId } or { kind: "try" },
    // a try of another file in the impulse response on trial with that block's `file` parameter; null when
    // none is. startEdit adds what the chain held before.
    property var pendingEdit: null
    property string pendingEditPlace: ""
    // The outcome of the last block edit the device did not make, and the place the user acted at.
    property string noteText: ""
    property string noteAt: ""
    property string moveNoteAt: ""
    // Said where a block is dropped while the device has not answered the drag before it.
    readonly property string waitingText: qsTr("Waiting for the device…")

    // The device did not make the edit sent from `place`: it refused it, or did not confirm it in time.
    signal notConfirmed(string place)

    function laneKey(groupType, groupIndex) { return (groupType === GroupType.Guitar ? "G" : "M") + groupIndex }
    function say(text, place) {
        noteText = text
        noteAt = place
    }
    // Whether the device takes block edits; otherwise says why at `place`.
    function editsServed(place) {
        if (editsUnserved === "")
            return true
        say(editsUnserved, place)
        return false
    }
    // An edit goes to the device: it shows as pending until the device reports the chain with it made.
    function startEdit(edit, place) {
        say("", "")
        if (edit.node) {
            edit.nodeId = edit.node.nodeIdAsString
            edit.fromQuarneId = edit.node.quarneId
            edit.place = chain.placeOfNode(edit.nodeId)
        }
        if (edit.kind === "add")
            edit.countBefore = chain.getNodesCount(edit.groupType)
        if (edit.file) {
            if (edit.file !== triedFile) {
                triedFile = edit.file
                fileChangesSent = 0
                fileEchoes = 0
            }
            edit.fileChange = ++fileChangesSent
        }
        pendingEdit = edit
        pendingEditPlace = place
        watch.expectChange()
    }
    // Whether the chain shows the edit made: the block gone, another unit in the replaced block's place, one
    // block more with the new unit at its place (where the device places the block itself, anywhere).
    function shows(edit) {
        switch (edit.kind) {
        case "remove":
            return chain.nodeModelForStringId(edit.nodeId) === null
        case "replace":
            var gone = chain.nodeModelForStringId(edit.nodeId) === null
            if (edit.place.groupType !== undefined
                    && chain.unitAt(edit.place.groupType, edit.place.groupIndex, edit.place.position) === edit.quarneId
                    && (edit.quarneId !== edit.fromQuarneId || gone))
                return true
            return gone && chain.containsNodeWithQuarneId(edit.quarneId)
                    && (placedByDevice(edit.quarneId) || placedByDevice(edit.fromQuarneId))
        case "add":
            if (chain.getNodesCount(edit.groupType) <= edit.countBefore)
                return false
            if (chain.unitAt(edit.groupType, edit.groupIndex, edit.position) === edit.quarneId)
                return true
            return chain.containsNodeWithQuarneId(edit.quarneId) && placedByDevice(edit.quarneId)
        default:
            return true
        }
    }
    // An effects loop stands where the device keeps it, at the front of the first line, wherever it was asked
    // for; a block that takes a loop's place goes in behind the loops.
    function placedByDevice(quarneId) { return chain.fxLoopQuarneIds.indexOf(quarneId) >= 0 }
    function chainReported() {
        if (watch.pending && pendingEdit && shows(pendingEdit))
            answers++
    }
    // A new chain brings new block models: the block waited on is drawn pending in the new one.
    function followNewChain() {
        var edit = pendingEdit
        if (!watch.pending || !edit || !edit.nodeId)
            return
        var copy = {}
        for (var key in edit)
            copy[key] = edit[key]
        copy.node = chain.nodeModelForStringId(edit.nodeId)
        pendingEdit = copy
    }
    // The device refused the edit on its way, if it is one of `kinds`: the wait ends with its words.
    function refused(kinds, text) {
        var edit = pendingEdit
        if (!watch.pending || !edit || kinds.indexOf(edit.kind) < 0)
            return
        var place = pendingEditPlace
        answers++
        say(text, place)
        notConfirmed(place)
    }
    // The pending place drawn in a lane: a dragged block the device has not moved, or a block being added.
    function pendingIn(groupType, groupIndex) {
        var chain = outcome.chain
        if (chain.pendingMoveNode !== "" && chain.pendingMoveGroupType === groupType
                && chain.pendingMoveGroupIndex === groupIndex) {
            var moved = chain.nodeModelForStringId(chain.pendingMoveNode)
            return { position: chain.pendingMovePosition, name: moved ? moved.nodeName : "",
                     category: moved ? moved.nodeCategory : "" }
        }
        var edit = outcome.pendingEdit
        if (edit && edit.kind === "add" && edit.groupType === groupType && edit.groupIndex === groupIndex)
            return { position: edit.position, name: edit.name, category: edit.category }
        return { position: -1, name: "", category: "" }
    }

    property ConfirmationWatch watch: ConfirmationWatch {
        value: outcome.answers
        onPendingChanged: if (!pending) outcome.pendingEdit = null
        onUnconfirmedChanged: {
            if (!unconfirmed)
                return
            outcome.say(qsTr("Not confirmed by the device"), outcome.pendingEditPlace)
            outcome.notConfirmed(outcome.pendingEditPlace)
        }
    }
    // Another file in the impulse response on trial is a parameter change: the device's echo of it says it
    // took the file; its refusal names no parameter, and its account of the preset, which the editor asks
    // for then, marks the file refused. The device echoes the file changes in the order they were sent, so
    // the echoes are counted: a try's wait ends with the echo of its own change, not with that of a try
    // before it whose echo was still on its way.
    property QtObject triedFile: null
    property int fileChangesSent: 0
    property int fileEchoes: 0
    property Connections fileOutcome: Connections {
        target: outcome.triedFile
        function onConfirmed() {
            outcome.fileEchoes++
            var edit = outcome.pendingEdit
            if (outcome.watch.pending && edit && edit.kind === "try" && edit.file === outcome.triedFile
                    && outcome.fileEchoes >= edit.fileChange)
                outcome.answers++
        }
        function onRefusedChanged(refused) {
            if (refused)
                outcome.refused(["try"], qsTr("The device refused the change"))
        }
    }
    property Connections chainReports: Connections {
        target: outcome.chain
        function onSignalChainLoaded(sceneLoaded) {
            outcome.followNewChain()
            outcome.chainReported()
            // What was said of the chain before is not about this one.
            outcome.say("", "")
        }
        function onUpdated() { outcome.chainReported() }
        function onInsertRefused() {
            outcome.refused(["add", "try"], qsTr("The device refused to add the block."))
        }
        function onReplaceRefused() {
            outcome.refused(["replace", "try"], qsTr("The device refused to replace the block."))
        }
        function onRemoveRefused() { outcome.refused(["remove"], qsTr("The device refused to remove the block.")) }
        function onMoveNotConfirmed(nodeId) { outcome.say(qsTr("Not confirmed by the device"), outcome.moveNoteAt) }
        function onMoveRefused(nodeId) {
            outcome.say(qsTr("The device refused to move the block."), outcome.moveNoteAt)
        }
        // The drag waited on is answered: a drop refused meanwhile is no longer waiting.
        function onPendingMoveChanged() {
            if (outcome.chain.pendingMoveNode === "" && outcome.noteText === outcome.waitingText)
                outcome.say("", "")
        }
    }
}
