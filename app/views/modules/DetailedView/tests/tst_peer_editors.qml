import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import DetailedView 1.0

// The editors of the blocks that need more than a row of controls, against the scripted peer, which offers
// the unit and loads it: the parametric EQ draws the response its band list computes and a handle per band.
ViewTestCase {
    id: testCase
    name: "Editors"
    visible: true
    width: 1000
    height: 700

    DetailedView {
        id: detail
        anchors.fill: parent
    }

    function cleanup() {
        BlockSelection.node = null
    }

    function test_parametricEqShowsCurveAndBands() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        var eq = backend.signalChain.parametricEq5QuarneId
        verify(eq !== "")
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"], "eq": [eq] })
        var node = '{"nodeId":"' + eq + '","nodeType":"dspUnit","QuarneId":"' + eq
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'
        nodePeer.sendPreset(nodePeer.demoPreset().replace('"G2":[{}]', '"G2":[' + node + ']'))
        var model = null
        tryVerify(function () {
            var group = backend.signalChain.guitarGroupModelForIndex(1)
            model = group ? group.nodeModelForIndex(0) : null
            return model !== null && model.isParametricEq
        }, 20000, "the chain holds the parametric EQ")
        BlockSelection.node = model
        waitForRendering(detail)
        var curve = findItem(detail, "eqCurve")
        verify(curve !== null && curve.visible)
        tryVerify(function () { return curve.points.length > 1 }, 5000, "the response is drawn")
        compare(model.parametricEqModel.rowCount(), 5)
        verify(findItem(curve, "eqHandle0") !== null)
        verify(findItem(curve, "eqHandle4") !== null)
        saveScreenshot(detail, "detailed_parametric_eq")
    }
}
