import QtQuick 2.15
import com.quarne.Enums 1.0
import com.quarne.Settings 1.0

// What became of the block edits the signal path sent to the device: the add, replace or remove on its way
// (drawn pending until the device reports a change of the chain), a drag the chain model waits on, and the
// note that says, where the user acted, that the device did not do it or why it does not.
QtObject {
    id: outcome
    property QtObject chain: null

    // Why the device leaves block edits undone (the simulated device does); empty when it makes them.
    readonly property string editsUnserved: backend.deviceManager.simulatedDeviceConnected
                                            ? backend.deviceManager.unservedReason("editBlocks") : ""
    // Grows with every change of the chain the device reports: what an add, replace or remove waits for.
    property int chainEdits: 0
    // The add, replace or remove on its way to the device: { kind, node } or { kind: "add", groupType,
    // groupIndex, position, name, category }; null when none is.
    property var pendingEdit: null
    property string pendingEditPlace: ""
    // The outcome of the last block edit the device did not make, and the place the user acted at.
    property string noteText: ""
    property string noteAt: ""
    property string moveNoteAt: ""

    // The device did not make the edit sent from `place` in its time.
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
    // An edit goes to the device: it shows as pending until the device reports a change of the chain.
    function startEdit(edit, place) {
        say("", "")
        pendingEdit = edit
        pendingEditPlace = place
        watch.expectChange()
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
        value: outcome.chainEdits
        onPendingChanged: if (!pending) outcome.pendingEdit = null
        onUnconfirmedChanged: {
            if (!unconfirmed)
                return
            outcome.say(qsTr("Not confirmed by the device"), outcome.pendingEditPlace)
            outcome.notConfirmed(outcome.pendingEditPlace)
        }
    }
    property Connections chainReports: Connections {
        target: outcome.chain
        function onSignalChainLoaded(sceneLoaded) {
            outcome.chainEdits++
            // What was said of the chain before is not about this one.
            outcome.say("", "")
        }
        function onUpdated() { outcome.chainEdits++ }
        function onMoveNotConfirmed(nodeId) { outcome.say(qsTr("Not confirmed by the device"), outcome.moveNoteAt) }
    }
}
