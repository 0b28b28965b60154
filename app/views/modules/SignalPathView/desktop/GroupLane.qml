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
    property Item dragSource: null

    signal addRequested(int position)
    signal blockDropped(QtObject node, real x, real y)

    implicitWidth: header.width + blocks.implicitWidth + 2 * Theme.spacing + addTile.width
    // A lane without blocks only holds its "+": it stays low so that the lanes in use fit on screen.
    implicitHeight: tiles.count > 0 ? Theme.laneHeight : Theme.emptyLaneHeight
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
                objectName: "block_" + (node ? node.nodeIdAsString : "")
                width: Theme.blockWidth
                height: Theme.blockHeight

                BlockTile {
                    id: tile
                    // Lifted out of the row while dragged, so it follows the mouse across lanes.
                    width: slot.width
                    height: slot.height
                    name: slot.node ? slot.node.shortNodeName || slot.node.nodeName : ""
                    // No unit artwork ships (only generic panel images): the tile draws its category's picture.
                    category: slot.node ? slot.node.nodeCategory : ""
                    hasBypass: slot.bypass !== null
                    // the bypass control is set while the block is bypassed
                    bypassed: slot.bypass !== null && slot.bypass.toggled
                    selected: slot.node !== null && BlockSelection.node === slot.node
                    onClicked: BlockSelection.node = slot.node
                    onBypassToggleRequested: if (slot.bypass) slot.bypass.setToggledState(!slot.bypass.toggled)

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
                        drag.target: tile
                        drag.threshold: Theme.spacing
                        // Where the pointer was while the block was dragged, in the lane's parent.
                        property point lastPoint
                        property bool dragged: false
                        onPressed: {
                            dragged = false
                            BlockSelection.node = slot.node
                        }
                        onPositionChanged: {
                            if (!drag.active)
                                return
                            dragged = true
                            lastPoint = mapToItem(root.parent, mouse.x, mouse.y)
                        }
                        onReleased: {
                            var wasDragged = dragged
                            dragged = false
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
        }
    }
    FlatButton {
        id: addTile
        objectName: "addBlockButton"
        visible: root.movable
        anchors { left: blocks.right; leftMargin: Theme.blockSpacing; verticalCenter: parent.verticalCenter }
        width: Theme.buttonHeight
        text: "+"
        onClicked: root.addRequested(tiles.count)
    }
}
