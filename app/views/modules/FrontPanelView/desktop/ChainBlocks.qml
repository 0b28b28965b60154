import QtQuick 2.15

// The blocks of the current chain an assignment can name, guitar lanes then mic lanes (split and mix
// points left out), rebuilt on every load: the chain model announces no change of its groups.
QtObject {
    id: root
    property var chain: backend.signalChain
    property var blocks: []

    function refresh() {
        var found = []
        var groups = []
        for (var g = 0; g < root.chain.numOfGuitarGroups; ++g)
            groups.push(root.chain.guitarGroupModelForIndex(g))
        for (var m = 0; m < root.chain.numOfMicGroups; ++m)
            groups.push(root.chain.micGroupModelForIndex(m))
        for (var i = 0; i < groups.length; ++i) {
            for (var n = 0; groups[i] && n < groups[i].size; ++n) {
                var node = groups[i].nodeModelForIndex(n)
                if (node && !node.isSplitMix)
                    found.push(node)
            }
        }
        root.blocks = found
    }

    property Connections loads: Connections {
        target: root.chain
        function onSignalChainLoaded() { root.refresh() }
    }
    Component.onCompleted: refresh()
}
