import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// Asks for the block selected in the signal path to be taken as the choice beside it; it names that block,
// so that the user sees which one he hands over.
FlatButton {
    readonly property QtObject node: BlockSelection.node
    text: node ? qsTr("Use %1").arg(node.nodeName || node.shortNodeName) : qsTr("Selected block")
    enabled: node !== null
}
