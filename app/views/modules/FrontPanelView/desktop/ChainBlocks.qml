import QtQuick 2.15
import com.quarne.NodesContainer 1.0

// The blocks of the current chain an assignment can name, guitar lanes then mic lanes, rebuilt on every
// load (the chain model announces no change of its groups). They are collected in a node container guarded
// by the assignment filters: the split and mix points never pass, and `filter` (for example the one that
// refuses blocks without a parameter to assign) may refuse more. Refused blocks are left out quietly: the
// user never named them.
QtObject {
    id: root
    property var chain: backend.signalChain
    property var filter: null
    property var blocks: []

    property NodesContainer splitMix: NodesContainer { filter: backend.splitMixAssignmentFilter }
    property NodesContainer collected: NodesContainer {}

    function acceptable(node) {
        return node !== null && splitMix.acceptable(node.nodeId) && collected.acceptable(node.nodeId)
    }
    function refresh() {
        var found = []
        var groups = []
        for (var g = 0; g < root.chain.numOfGuitarGroups; ++g)
            groups.push(root.chain.guitarGroupModelForIndex(g))
        for (var m = 0; m < root.chain.numOfMicGroups; ++m)
            groups.push(root.chain.micGroupModelForIndex(m))
        collected.filter = root.filter
        collected.clear()
        for (var i = 0; i < groups.length; ++i) {
            for (var n = 0; groups[i] && n < groups[i].size; ++n) {
                var node = groups[i].nodeModelForIndex(n)
                if (root.acceptable(node) && collected.canAddNode(node.nodeId)) {
                    collected.addNode(node.nodeId)
                    found.push(node)
                }
            }
        }
        root.blocks = found
    }

    onFilterChanged: refresh()
    property Connections loads: Connections {
        target: root.chain
        function onSignalChainLoaded() { root.refresh() }
    }
    Component.onCompleted: refresh()
}
