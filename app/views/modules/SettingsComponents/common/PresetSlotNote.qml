import QtQuick 2.15
import com.quarne.Enums 1.0
import com.quarne.Presets 1.0

// What became of a Save or a Clear of a user preset: confirmed by the device's user list and the loaded
// preset themselves, "Not confirmed by the device" when the device leaves it unanswered. The note follows
// the slot the action went to as the device shows it: "empty", or "kept:" and its name, then whether the
// loaded preset there has unsaved changes. A clear of a slot already shown empty changes none of that: it
// waits for the device's report of the slot itself. The view says a refusal with `say`.
UnconfirmedNote {
    id: note
    readonly property var presets: presetListSelector.getPresetsModel(Selection.My)
    property int slot: -1
    property string slotState: ""
    property bool awaitsSlotReport: false
    value: slotState

    function storedName(slot) {
        var row = note.presets ? note.presets.getListIndexByDisplayIndex(slot) : -1
        return row >= 0 ? note.presets.getListItemName(row) : ""
    }
    // Whether the device answers a save of the loaded preset under `name` into its slot `slot`: it does for
    // a changed or renamed preset; an unchanged one saved onto its own slot it answers with nothing.
    function saveAnswered(slot, name) {
        return backend.signalChain.isDirty || name !== note.storedName(slot)
    }
    // A save under `name` into `slot`; `answered` as saveAnswered told it before anything was sent (a
    // rename sent first changes what it tells). Nothing waits for a save the device does not answer.
    function expectSave(slot, name, answered) {
        note.watch(slot, false)
        note.expect(answered ? "kept:" + name + "|clean" : note.slotState)
    }
    function expectClear(slot) {
        note.watch(slot, true)
        note.expect("empty|clean")
    }

    function stateOf(slot) {
        var row = note.presets ? note.presets.getListIndexByDisplayIndex(slot) : -1
        if (row < 0)
            return ""
        var empty = note.presets.data(note.presets.index(row, 0), Presets.IsEmptyRole)
        var dirty = slot === presetNavigator.loadedUserSlot && backend.signalChain.isDirty
        return (empty ? "empty" : "kept:" + note.presets.getListItemName(row)) + (dirty ? "|dirty" : "|clean")
    }
    function readSlotState() {
        note.slotState = note.awaitsSlotReport ? "unreported" : note.stateOf(note.slot)
    }
    function watch(slot, untilReported) {
        note.slot = slot
        note.awaitsSlotReport = untilReported
        note.readSlotState()
    }
    Connections {
        target: note.presets
        function onDataChanged(topLeft, bottomRight) {
            var row = note.presets.getListIndexByDisplayIndex(note.slot)
            if (row >= topLeft.row && row <= bottomRight.row)
                note.awaitsSlotReport = false
            note.readSlotState()
        }
        function onModelReset() { note.readSlotState() }
        function onRowsInserted() { note.readSlotState() }
        function onRowsRemoved() { note.readSlotState() }
    }
    Connections {
        target: backend.signalChain
        function onIsDirtyChanged() { note.readSlotState() }
    }
}
