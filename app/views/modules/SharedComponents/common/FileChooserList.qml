import QtQuick 2.15
import Singletones 1.0

// The rows of one folder in the editor's own file dialog, chosen with mouse and keyboard as in any list of
// the editor: a click chooses a row, Ctrl+click adds or drops one, Shift+click takes the range. Up and Down
// move and choose, Shift+Up/Down extend the choice, Ctrl+Up/Down move without choosing, Space or Ctrl+Space
// adds or drops the current row and Ctrl+A takes every file. Enter and a double-click are the owner's
// (`activated`), Backspace asks for the folder above (`upRequested`).
ListView {
    id: root
    // A FolderListModel.
    property bool multiple: false
    // The rows chosen, in the list's order.
    property var chosenRows: []
    // Where a Shift range starts.
    property int anchorRow: -1

    signal activated(int row)
    signal upRequested()

    function sizeText(bytes) {
        if (bytes < 1024)
            return qsTr("%1 bytes").arg(bytes)
        if (bytes < 1024 * 1024)
            return qsTr("%1 KB").arg(Math.round(bytes / 1024))
        return qsTr("%1 MB").arg((bytes / (1024 * 1024)).toFixed(1))
    }
    function isFolder(row) { return model.get(row, "fileIsDir") === true }
    function isChosen(row) { return chosenRows.indexOf(row) >= 0 }
    function clearChoice() { chosenRows = []; anchorRow = -1; currentIndex = -1 }

    function choose(rows) {
        var sorted = rows.slice().sort(function(a, b) { return a - b })
        chosenRows = root.multiple ? sorted : sorted.slice(-1)
    }
    function chooseOnly(row) { choose([row]); anchorRow = row }
    function toggle(row) {
        if (!root.multiple) { chooseOnly(row); return }
        var rows = chosenRows.slice()
        var at = rows.indexOf(row)
        if (at >= 0)
            rows.splice(at, 1)
        else
            rows.push(row)
        choose(rows)
        anchorRow = row
    }
    function extendTo(row) {
        if (!root.multiple || anchorRow < 0) { chooseOnly(row); return }
        var rows = []
        for (var r = Math.min(anchorRow, row); r <= Math.max(anchorRow, row); ++r)
            rows.push(r)
        choose(rows)
    }
    function chooseAllFiles() {
        var rows = []
        for (var r = 0; r < count; ++r) {
            if (!isFolder(r))
                rows.push(r)
        }
        choose(rows)
    }
    function moveTo(row, modifiers) {
        if (count === 0)
            return
        row = Math.max(0, Math.min(count - 1, row))
        currentIndex = row
        if (modifiers & Qt.ControlModifier)
            return
        if (modifiers & Qt.ShiftModifier)
            extendTo(row)
        else
            chooseOnly(row)
    }

    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: false
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    highlightMoveVelocity: -1
    highlightFollowsCurrentItem: true
    // Where the keyboard is, over the chosen look, while the list has the keyboard: the focus ring's look
    // (the accent marks what is loaded, never the keyboard).
    highlight: Rectangle {
        objectName: "fileListFocus"
        z: 2
        visible: root.activeFocus
        color: "transparent"
        border.color: Theme.focusRing
        border.width: Theme.focusWidth
        radius: Theme.radius
    }

    Keys.onPressed: {
        var page = Math.max(1, Math.floor(height / Theme.rowHeight) - 1)
        var step = { }
        step[Qt.Key_Up] = -1
        step[Qt.Key_Down] = 1
        step[Qt.Key_PageUp] = -page
        step[Qt.Key_PageDown] = page
        if (step[event.key] !== undefined) {
            moveTo(currentIndex < 0 ? (step[event.key] > 0 ? 0 : count - 1) : currentIndex + step[event.key],
                   event.modifiers)
        } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            moveTo(event.key === Qt.Key_Home ? 0 : count - 1, event.modifiers)
        } else if (event.key === Qt.Key_Space) {
            if (currentIndex >= 0)
                toggle(currentIndex)
        } else if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
            if (multiple)
                chooseAllFiles()
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.activated(currentIndex)
        } else if (event.key === Qt.Key_Backspace) {
            root.upRequested()
        } else {
            return
        }
        event.accepted = true
    }

    delegate: ListRow {
        objectName: "fileRow_" + index
        width: root.width - bar.width
        text: fileName
        secondaryText: fileIsDir ? qsTr("Folder") : root.sizeText(fileSize)
        selected: root.isChosen(index)
        onClicked: {
            root.forceActiveFocus()
            KeyboardReveal.setCurrentIndex(root, index)
            if (clickModifiers & Qt.ControlModifier)
                root.toggle(index)
            else if (clickModifiers & Qt.ShiftModifier)
                root.extendTo(index)
            else
                root.chooseOnly(index)
        }
        onDoubleClicked: { KeyboardReveal.setCurrentIndex(root, index); root.chooseOnly(index); root.activated(index) }
    }
    ScrollBar { id: bar; flickable: root }
}
