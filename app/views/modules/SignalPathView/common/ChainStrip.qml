import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0
import DetailedView 1.0

// The loaded preset's blocks in one scrolling row, group after group (guitar groups, then mic groups), for
// the small screens: a tap selects a block, whose parameters the screen shows beside it. Empty groups take
// no room.
Item {
    id: root
    objectName: "chainStrip"
    readonly property var chain: backend.signalChain
    // Raised on every chain load: the group models are replaced then.
    property int chainRevision: 0

    implicitHeight: Theme.blockHeight + 2 * Theme.spacing

    Connections {
        target: root.chain
        function onSignalChainLoaded(sceneLoaded) {
            if (!sceneLoaded)
                BlockSelection.node = null
            root.chainRevision++
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.panel
        border.color: Theme.border
    }

    EmptyState {
        anchors.centerIn: parent
        visible: row.width === 0
        title: qsTr("No blocks")
        detail: qsTr("The loaded preset has no blocks.")
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: Theme.spacing
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            spacing: Theme.blockSpacing
            Repeater {
                model: root.chainRevision >= 0 ? root.chain.numOfGuitarGroups + root.chain.numOfMicGroups : 0
                delegate: Row {
                    id: lane
                    readonly property bool mic: index >= root.chain.numOfGuitarGroups
                    readonly property int groupIndex: mic ? index - root.chain.numOfGuitarGroups : index
                    readonly property QtObject group: root.chainRevision >= 0
                                                      ? (mic ? root.chain.micGroupModelForIndex(groupIndex)
                                                             : root.chain.guitarGroupModelForIndex(groupIndex))
                                                      : null
                    visible: blocks.count > 0
                    spacing: Theme.spacing / 2
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: (lane.mic ? "M" : "G") + (lane.groupIndex + 1)
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                    Repeater {
                        id: blocks
                        model: lane.group
                        delegate: BlockTile {
                            id: tile
                            readonly property QtObject node: model.nodeModel
                            readonly property QtObject bypass: node && node.parametersModel
                                                               ? node.parametersModel.bypass : null
                            // A flip of the light asked here, and what the device did not take of it ("" when
                            // nothing), said on the tile until the light is tapped again.
                            property string bypassNote: ""
                            onBypassChanged: bypassNote = ""
                            BypassFlip {
                                id: bypassFlip
                                bypass: tile.bypass
                                onOutcome: tile.bypassNote = text
                            }
                            objectName: "chainBlock_" + (node ? node.nodeIdAsString : "")
                            width: Theme.blockWidth
                            height: Theme.blockHeight
                            name: node ? node.nodeName : ""
                            shortName: node ? node.shortNodeName : ""
                            // No unit artwork ships, only generic panel images: as in the desktop's lanes, the
                            // tile draws its category's picture.
                            category: node ? node.nodeCategory : ""
                            hasBypass: bypass !== null
                            // The light asks the device; a tap that selects the block asks nothing.
                            bypassEnabled: backend.device.isConnected
                            bypassed: bypass !== null && bypass.toggled
                            selected: node !== null && BlockSelection.node === node
                            onClicked: BlockSelection.node = node
                            onBypassToggleRequested: {
                                if (!bypass || !backend.device.isConnected)
                                    return
                                bypassNote = ""
                                bypassFlip.flip()
                            }
                            ParameterNote {
                                shown: tile.bypassNote !== ""
                                text: tile.bypassNote
                            }
                        }
                    }
                }
            }
        }
    }
}
