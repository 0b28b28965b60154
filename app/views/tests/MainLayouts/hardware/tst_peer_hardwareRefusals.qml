import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0

// The device's own screen, on the parameters screen: a turn of a footswitch encoder and a flip of a chain
// tile's light show at once and stay. The device's refusal (its preset error 3) names no parameter; the
// editor asks for the current preset, and the test answers as the device, with the preset it holds. What
// the answer moves goes back, and the encoder or the tile it was asked on says "The device refused the
// change".
Item {
    id: scene
    width: LayoutMetrics.hardwareScreenWidth
    height: LayoutMetrics.hardwareScreenHeight

    Item {
        anchors.fill: parent
        Loader {
            id: layoutLoader
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: inputPanel.active ? inputPanel.y : parent.height
            source: "qrc:/content/MainLayouts/HardwareLayout.qml"
        }
        InputPanel {
            id: inputPanel
            z: 1
            width: parent.width
            y: active ? parent.height - height : parent.height
        }
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        name: "HardwareRefusals"

        readonly property Item layout: layoutLoader.item
        // The device's preset error for a refused parameter change.
        readonly property int changeParameterFailed: 3

        function showScreen(name) {
            mouseClick(findItem(layout, name + "ScreenButton"))
            compare(layout.screen, name)
        }

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the hardware layout loads")
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
        }

        function cleanup() {
            scriptedPeer.releaseHolds()
            BlockSelection.node = null
            showScreen("play")
        }

        // Loads the demo preset and selects its amp on the parameters screen.
        function loadAndSelectAmp() {
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() {
                var second = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && second !== null && second.size === 0
            }, 20000, "the demo preset is loaded")
            showScreen("parameters")
            // The chain can be built again while the connection's own data still come in: the amp is looked
            // up and clicked until it stays selected.
            var node = null
            var block = null
            tryVerify(function() {
                node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
                if (node !== null && BlockSelection.node === node)
                    return true
                block = node !== null ? findItem(layout, "chainBlock_" + node.nodeIdAsString) : null
                if (block !== null) {
                    waitForRendering(layout)
                    mouseClick(block, block.width / 2, block.height / 2 + 10)
                }
                return false
            }, 20000, "the amp is selected on the chain strip")
            block = findItem(layout, "chainBlock_" + node.nodeIdAsString)
            return { node: node, block: block }
        }

        // The device refuses what reached it since `sent` (a change of `parameterId`) and answers the
        // editor's request with the preset as it holds it.
        function refuse(sent, parameterId) {
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=" + parameterId + " ") > 0
                })
            }, 10000, "the change of " + parameterId + " reached the device")
            var asked = scriptedPeer.deviceCommands().length
            scriptedPeer.sendPresetError(changeParameterFailed)
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(asked).some(function(c) {
                    return c.indexOf("currentPresetDataRequest") === 0
                })
            }, 10000, "the editor asks the device for the current preset")
            nodePeer.sendPreset(nodePeer.demoPreset())
        }

        function test_aRefusedEncoderTurnIsSaidAtTheEncoder() {
            loadAndSelectAmp()
            var page = findItem(layout, "hardwareParametersScreen")
            var cell = null
            tryVerify(function() {
                for (var r = 0; r < 6; ++r) {
                    var candidate = findItem(page, "parameterControl_" + r)
                    if (candidate && candidate.control.parameter instanceof KnobParameter) {
                        cell = candidate
                        return true
                    }
                }
                return false
            }, 10000, "the page holds a knob")
            var parameter = cell.control.parameter
            var before = parameter.position
            var shown = parameter.value
            var note = findItem(cell, "parameterNote")
            verify(note !== null, "the encoder has its note")
            compare(note.visible, false)
            var up = parameter.normalizedPosition(before) < 0.5
            var sent = scriptedPeer.deviceCommands().length
            waitForRendering(page)
            // A device that refuses the turn neither takes nor echoes it first.
            scriptedPeer.leaveNextParameterChangeToTheTest()
            mouseClick(findItem(cell, up ? "encoderUp" : "encoderDown"))
            tryVerify(function() { return parameter.position !== before }, 5000, "the turn shows")
            refuse(sent, parameter.parameterId)
            tryCompare(parameter, "position", before, 10000)
            tryCompare(note, "visible", true, 5000)
            compare(findItem(note, "parameterNoteText").text, "The device refused the change")
            tryCompare(findItem(cell, "footswitchBottomText"), "text", shown.toUpperCase(), 5000)
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_encoder_refused")
            mouseClick(findItem(cell, up ? "encoderUp" : "encoderDown"))
            tryCompare(note, "visible", false, 5000)
        }

        function test_aRefusedLightIsSaidOnItsTile() {
            var amp = loadAndSelectAmp()
            var bypass = amp.node.parametersModel.bypass
            var note = findItem(amp.block, "parameterNote")
            verify(note !== null, "the tile has its note")
            compare(note.visible, false)
            var sent = scriptedPeer.deviceCommands().length
            scriptedPeer.leaveNextParameterChangeToTheTest()
            mouseClick(findItem(amp.block, "bypassLightArea"))
            compare(bypass.toggled, true, "the flip shows at once")
            refuse(sent, "bypass")
            tryCompare(bypass, "toggled", false, 10000)
            tryCompare(note, "visible", true, 5000)
            compare(findItem(amp.block, "bypassedText").visible, false, "the tile shows the block on")
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_chain_light_refused")
        }
    }
}
