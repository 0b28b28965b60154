import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import ViewTests 1.0
import Singletones 1.0

// The phone's block on/off, from the button above the block's parameters and from the light of its tile in
// the chain strip: the flip shows at once and stays, as on the desktop. The device's refusal (its preset
// error 3) names no parameter; the editor asks for the current preset, and the test answers as the device,
// with the preset it holds. The flip goes back, and the place where it was asked says "The device refused
// the change". The phone's cabinet list says the same, and says "Not confirmed by the device" while that
// answer does not come.
Item {
    id: scene
    width: LayoutMetrics.mobileWindowWidth
    height: LayoutMetrics.mobileWindowHeight

    Item {
        anchors.fill: parent
        Loader {
            id: layoutLoader
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: inputPanel.active ? inputPanel.y : parent.height
            source: "qrc:/content/MainLayouts/MobileLayout.qml"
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
        name: "MobileRefusals"

        readonly property Item layout: layoutLoader.item
        // The device's preset error for a refused parameter change.
        readonly property int changeParameterFailed: 3
        readonly property string cabAmp: "ACD_KV30BrilliantCabIR"

        function navigate(screen) {
            mouseClick(findItem(layout, screen + "NavigationButton"))
            compare(layout.screen, screen)
        }

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the mobile layout loads")
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant", cabAmp] })
        }

        function cleanup() {
            scriptedPeer.releaseHolds()
            releaseWatches()
            BlockSelection.node = null
            navigate("presets")
        }

        // Loads `preset` and selects the first block of its first group on the signal path screen.
        function loadAndSelect(preset) {
            loads.clear()
            nodePeer.sendPreset(preset)
            tryVerify(function() {
                var second = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && second !== null && second.size === 0
            }, 20000, "the preset is loaded")
            navigate("signalPath")
            var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var block = null
            tryVerify(function() { block = findItem(layout, "chainBlock_" + node.nodeIdAsString); return block !== null },
                      20000, "the chain strip shows the amp")
            waitForRendering(layout)
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            tryCompare(BlockSelection, "node", node)
            return { node: node, block: block }
        }

        // Loads the demo preset and selects its amp on the signal path screen.
        function loadAndSelectAmp() {
            var amp = loadAndSelect(nodePeer.demoPreset())
            var node = amp.node
            verify(node.parametersModel.bypass !== null, "the amp has an on/off")
            verify(!node.parametersModel.bypass.toggled, "the amp is on")
            return amp
        }

        // Flips the bypass by a click on `item`, which it waits to reach the device; the device refuses it and
        // answers the editor's request with the preset as it holds it.
        function flipRefused(bypass, item) {
            var sent = scriptedPeer.deviceCommands().length
            // A device that refuses the flip neither takes nor echoes it first.
            scriptedPeer.leaveNextParameterChangeToTheTest()
            mouseClick(item)
            compare(bypass.toggled, true, "the flip shows at once")
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=bypass ") > 0
                })
            }, 10000, "the flip reached the device")
            var asked = scriptedPeer.deviceCommands().length
            scriptedPeer.sendPresetError(changeParameterFailed)
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(asked).some(function(c) {
                    return c.indexOf("currentPresetDataRequest") === 0
                })
            }, 10000, "the editor asks the device for the current preset")
            compare(bypass.toggled, true, "nothing moves before the answer")
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryCompare(bypass, "toggled", false, 10000)
        }

        function test_theRefusedOnOffIsSaidBesideItsButton() {
            var amp = loadAndSelectAmp()
            var bypass = amp.node.parametersModel.bypass
            var button = findItem(layout, "mobileBypassButton")
            var note = findItem(layout, "mobileBypassNote")
            verify(button !== null && note !== null)
            compare(note.visible, false)
            flipRefused(bypass, button)
            tryCompare(note, "visible", true, 5000)
            compare(note.text, "The device refused the change")
            compare(button.text, "On", "the button shows the device's state")
            compare(BlockSelection.node, amp.node, "the block stays selected")
            compare(findItem(amp.block, "parameterNote").visible, false, "the light was not where it was asked")
            waitForRendering(layout)
            saveScreenshot(scene, "mobile_on_off_refused")
            // The next flip asked there takes the note away.
            mouseClick(button)
            compare(note.visible, false)
            tryVerify(function() { return bypass.toggled })
        }

        function test_theRefusedLightIsSaidOnItsTile() {
            var amp = loadAndSelectAmp()
            var bypass = amp.node.parametersModel.bypass
            var light = findItem(amp.block, "bypassLightArea")
            var note = findItem(amp.block, "parameterNote")
            verify(light !== null && note !== null)
            compare(note.visible, false)
            flipRefused(bypass, light)
            tryCompare(note, "visible", true, 5000)
            compare(findItem(note, "parameterNoteText").text, "The device refused the change")
            compare(findItem(amp.block, "bypassedText").visible, false, "the tile shows the block on")
            compare(findItem(layout, "mobileBypassNote").visible, false, "the button was not where it was asked")
            compare(BlockSelection.node, amp.node, "the block stays selected")
            waitForRendering(layout)
            saveScreenshot(scene, "mobile_chain_light_refused")
            mouseClick(light)
            compare(note.visible, false)
            tryVerify(function() { return bypass.toggled })
        }

        // A cabinet picked from the phone's list that the device refuses without taking it first, and whose
        // account of the preset does not come in its time: the list shows what was sent and says "Not
        // confirmed by the device". The account then comes late: taken in place, the list shows the device's
        // cabinet and says that the device refused it, and the block stays selected.
        function test_aRefusedCabinetWhoseAccountComesLateIsSaid() {
            var preset = demoPresetWithFirstGroup(['{"nodeId":"' + cabAmp + '","nodeType":"dspUnit","QuarneId":"'
                                                   + cabAmp + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'])
            var amp = loadAndSelect(preset)
            compare(amp.node.quarneId, cabAmp)
            var cabinet = amp.node.parametersModel.cab1ParametersModel.cabinet
            verify(cabinet !== null, "the amp has a first cabinet")
            var choice = null
            tryVerify(function() { choice = findItem(findItem(layout, "mobileCabinetEditor1"), "cabinetChoice"); return choice !== null && choice.visible },
                      10000, "the phone shows the cabinet list")
            var note = findItem(choice, "parameterNote")
            verify(note !== null && !note.visible)
            holdWatches()
            var before = cabinet.currentCabinetId
            var sent = scriptedPeer.deviceCommands().length
            scriptedPeer.leaveNextParameterChangeToTheTest()
            var combo = findItem(choice, "choiceCombo")
            // The phone's column places the block's editors once it draws them: the list is scrolled to then.
            verify(waitForLayout(combo), "the cabinet list is placed")
            clickInView(combo)
            tryVerify(function() { return combo.popup.opened }, 5000, "the list opens")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !combo.popup.visible }, 5000, "the list closes")
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=cabsimid ") > 0
                })
            }, 10000, "the choice reached the device")
            tryVerify(function() { return cabinet.currentCabinetId !== before }, 5000, "the list shows the choice")
            var chosen = cabinet.currentCabinetId
            var asked = scriptedPeer.deviceCommands().length
            scriptedPeer.sendPresetError(changeParameterFailed)
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(asked).some(function(c) {
                    return c.indexOf("currentPresetDataRequest") === 0
                })
            }, 10000, "the editor asks the device for the current preset")
            // The wait for the account starts once the editor has taken the refusal, which a report sent after
            // it shows.
            verify(scriptedPeer.sendDeviceText('presetMessage { currentPresetInfoChanged { displayName: "Taken" } }'))
            tryCompare(backend.signalChain, "presetName", "Taken", 10000)
            compare(note.visible, false, "nothing is said while the device may still answer")

            runOutWatches()
            tryCompare(note, "visible", true, 5000)
            compare(findItem(note, "parameterNoteText").text, "Not confirmed by the device")
            compare(cabinet.currentCabinetId, chosen, "the list shows what was sent")
            waitForRendering(layout)
            saveScreenshot(scene, "mobile_cabinet_not_confirmed")

            loads.clear()
            nodePeer.sendPreset(preset)
            tryCompare(cabinet, "currentCabinetId", before, 10000)
            tryCompare(findItem(note, "parameterNoteText"), "text", "The device refused the change", 5000)
            verify(note.visible)
            compare(combo.currentIndex, cabinet.supportedCabinets.blockListIndex(before), "the list shows the device's cabinet")
            compare(loads.count, 0, "the late account builds no chain anew")
            compare(BlockSelection.node, amp.node, "the block stays selected")
            waitForRendering(layout)
            saveScreenshot(scene, "mobile_cabinet_refused_late")
        }
    }
}
