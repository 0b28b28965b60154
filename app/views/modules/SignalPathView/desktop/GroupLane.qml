import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// One line of the chain: its blocks in signal order. A block is selected by a click, switched on or off
// by its light and dragged onto a place in this or another lane: the lane reports where the block was let
// go (in its parent's coordinates) and the signal path asks the chain model for the move. The "+" at the
// end asks for a block to be added there.
Item {
    id: root
    property QtObject group: null
    property int groupType: 0
    property int groupIndex: 0
    property string title: ""
    property bool movable: true
    readonly property bool dragging: dragSource !== null
    // Whether the pointer holds one of the lane's blocks pressed.
    property bool held: false
    property Item dragSource: null
    // A block on its way to this lane that the device has not placed yet: drawn dimmed in front of row
    // `pendingPosition` (or at the end), -1 when none is.
    property int pendingPosition: -1
    property string pendingName: ""
    property string pendingCategory: ""
    // A block of this lane the device was asked to take away or replace: dimmed until it answers.
    property QtObject pendingNode: null
    // The outcome of the last action on this lane when the device did not do it; takes room of its own at the
    // right end, so nothing beside it moves.
    property string note: ""
    // Whether a device is connected, and whether it takes block edits: a block is dragged, and its light
    // flipped, only where the device would take it; the "+" opens the library also where the device adds
    // nothing, to browse it.
    property bool connected: true
    property bool editsServed: true

    signal addRequested(int position)
    signal blockDropped(QtObject node, real x, real y)
    // The outcome of an action on a block of this lane that the device did not take.
    signal noteRequested(string text)

    implicitWidth: header.width + blocks.implicitWidth + 3 * Theme.spacing + addTile.width + noteText.implicitWidth
    // A lane without blocks only holds its "+": a thin row, so that the lanes in use and the selected block's
    // controls fit on screen.
    readonly property bool thin: tiles.count === 0 && pendingPosition < 0
    implicitHeight: thin ? Theme.buttonHeight : Theme.laneHeight
    width: parent ? parent.width : implicitWidth
    height: implicitHeight

    // The row of `node` in this lane, or -1.
    function indexOf(node) {
        for (var i = 0; i < tiles.count; ++i) {
            var tile = tiles.itemAt(i)
            if (tile && tile.node === node)
                return i
        }
        return -1
    }

    // Whether a point of the lane's parent lies on this lane.
    function containsParentPoint(x, y) {
        return visible && y >= root.y && y < root.y + root.height
    }

    // The place a drop at lane x lands on: in front of the first block whose middle lies right of it.
    function dropPosition(x) {
        var local = x - blocks.x
        for (var i = 0; i < tiles.count; ++i) {
            var tile = tiles.itemAt(i)
            if (tile && local < tile.x + tile.width / 2)
                return i
        }
        return tiles.count
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.dragging ? Theme.panelRaised : Theme.panel
        border.color: Theme.border
    }
    Text {
        id: header
        width: Theme.blockWidth / 2
        anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: root.title
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        font.bold: true
    }
    Rectangle {
        // the signal line behind the blocks
        anchors { left: header.right; right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.spacing }
        height: 2
        color: Theme.border
    }
    Row {
        id: blocks
        anchors { left: header.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.blockSpacing
        Repeater {
            id: tiles
            model: root.group
            delegate: Item {
                id: slot
                readonly property QtObject node: model.nodeModel
                readonly property QtObject bypass: node && node.parametersModel ? node.parametersModel.bypass : null
                readonly property bool pendingInFront: root.pendingPosition === index
                // A flip of the block's bypass asked by its light here, whose outcome the lane says.
                BypassFlip {
                    id: bypassFlip
                    bypass: slot.bypass
                    onOutcome: root.noteRequested(text)
                }
                objectName: "block_" + (node ? node.nodeIdAsString : "")
                width: Theme.blockWidth + (pendingInFront ? Theme.blockWidth + Theme.blockSpacing : 0)
                height: Theme.blockHeight

                Item {
                    objectName: "blockPlace"
                    x: slot.pendingInFront ? Theme.blockWidth + Theme.blockSpacing : 0
                    width: Theme.blockWidth
                    height: Theme.blockHeight
                    opacity: slot.node !== null && slot.node === root.pendingNode ? Theme.disabledOpacity : 1

                    BlockTile {
                        id: tile
                        // Lifted out of the row while dragged, so it follows the mouse across lanes.
                        width: Theme.blockWidth
                        height: Theme.blockHeight
                        name: slot.node ? slot.node.nodeName : ""
                        shortName: slot.node ? slot.node.shortNodeName : ""
                        // No unit artwork ships (only generic panel images): the tile draws its category's picture.
                        category: slot.node ? slot.node.nodeCategory : ""
                        hasBypass: slot.bypass !== null
                        bypassEnabled: root.connected
                        // the bypass control is set while the block is bypassed
                        bypassed: slot.bypass !== null && slot.bypass.toggled
                        selected: slot.node !== null && BlockSelection.node === slot.node
                        onClicked: BlockSelection.node = slot.node
                        onBypassToggleRequested: {
                            if (!slot.bypass)
                                return
                            root.noteRequested("")
                            bypassFlip.flip()
                        }

                        states: State {
                            when: dragArea.drag.active
                            ParentChange { target: tile; parent: root.parent ? root.parent : root }
                            PropertyChanges { target: tile; opacity: 0.8; z: 100 }
                        }

                        MouseArea {
                            id: dragArea
                            objectName: "blockDragArea"
                            anchors.fill: parent
                            anchors.topMargin: Theme.spacing * 2 // the light stays clickable
                            enabled: root.movable
                            // A press still selects the block; it moves only where the device can move it.
                            drag.target: root.connected && root.editsServed ? tile : null
                            // The editor's one drag distance; past it the drag moves the block and never
                            // scrolls the lanes.
                            drag.threshold: Qt.styleHints.startDragDistance
                            preventStealing: true
                            // Where the pointer was while the block was dragged, in the lane's parent.
                            property point lastPoint
                            property bool dragged: false
                            onPressed: {
                                dragged = false
                                root.held = true
                                BlockSelection.node = slot.node
                            }
                            onCanceled: root.held = false
                            onPositionChanged: {
                                if (!drag.active)
                                    return
                                dragged = true
                                lastPoint = mapToItem(root.parent, mouse.x, mouse.y)
                            }
                            onReleased: {
                                var wasDragged = dragged
                                dragged = false
                                root.held = false
                                root.dragSource = null
                                tile.x = 0
                                tile.y = 0
                                if (wasDragged)
                                    root.blockDropped(slot.node, lastPoint.x, lastPoint.y)
                            }
                            drag.onActiveChanged: if (drag.active) root.dragSource = slot
                        }
                    }
                }
                // After the block, so that a search of the slot finds the block's own parts first.
                PendingBlock {
                    visible: slot.pendingInFront
                }
            }
        }
        PendingBlock {
            visible: root.pendingPosition >= tiles.count
        }
    }
    FlatButton {
        id: addTile
        objectName: "addBlockButton"
        visible: root.movable
        anchors { left: blocks.right; leftMargin: Theme.blockSpacing; verticalCenter: parent.verticalCenter }
        width: Theme.buttonHeight
        height: root.thin ? Theme.buttonHeight - Theme.spacing / 2 : Theme.buttonHeight
        text: "+"
        enabled: root.connected
        onClicked: root.addRequested(tiles.count)
    }
    Text {
        id: noteText
        objectName: "laneNote"
        anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, Math.max(0, root.width - addTile.x - addTile.width - 2 * Theme.spacing))
        visible: root.note !== ""
        text: root.note
        elide: Text.ElideRight
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    component PendingBlock: BlockTile {
        objectName: "pendingBlock"
        width: Theme.blockWidth
        height: Theme.blockHeight
        opacity: Theme.disabledOpacity
        name: root.pendingName
        category: root.pendingCategory
        hasBypass: false
    }
}
