import QtQuick 2.15
import com.quarne.NodesContainer 1.0

// The blocks of the current chain an assignment can name, guitar lanes then mic lanes, rebuilt on every
// load (the chain model announces no change of its groups). They are collected in a node container guarded
// by the assignment filters: the split and mix points never pass, and `filter` (for example the one that
// refuses blocks without a parameter to assign) may refuse more. Refused blocks are left out quietly: the
// user never named them. A block the user names himself (the one selected in the signal path) goes through
// the same filters one at a time with `pick`, and one they refuse posts the notice that says so.
QtObject {
    id: root
    property var chain: backend.signalChain
    property var filter: null
    property var blocks: []

    property NodesContainer splitMix: NodesContainer { filter: backend.splitMixAssignmentFilter }
    property NodesContainer collected: NodesContainer {}
    property NodesContainer named: NodesContainer { maxNumOfNodes: 1 }

    // The index in `blocks` of the node the user named; -1 when a filter refused it (its notice is posted,
    // and the choice stays as it was) or when the chain does not offer it.
    function pick(node) {
        if (!node)
            return -1
        var filters = [backend.splitMixAssignmentFilter, root.filter]
        for (var f = 0; f < filters.length; ++f) {
            if (!filters[f])
                continue
            named.filter = filters[f]
            named.clear()
            named.addNode(node.nodeId)
            if (named.isEmpty)
                return -1
        }
        named.discardCurrentError()
        for (var i = 0; i < root.blocks.length; ++i) {
            if (root.blocks[i] === node || root.blocks[i].nodeIdAsString === node.nodeIdAsString)
                return i
        }
        return -1
    }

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
