import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// After Disconnect, over the scripted peer (whose device answers everything, so that only the missing
// device can disable a control): the work area says that no device is connected, every control that would
// send to the device is disabled on every screen, and a click on one asks nothing, opens no question and
// sends nothing. Connected again, the controls come back and the line goes.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "NoDevicePeer"
        property var layout: null
        readonly property string noDeviceText:
            "No device connected. Connect a Vexa or the simulated device from the device list above."

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            layout = component.createObject(scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            compare(backend.deviceManager.simulatedDeviceConnected, false, "the peer answers as the hardware does")
        }
        function cleanupTestCase() {
            // The next tests of this run find the device connected, as they expect.
            if (!backend.device.isConnected) {
                mouseClick(findChild(layout, "device_0"))
                mouseClick(findChild(layout, "connectButton"))
                tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            }
            layout.destroy()
        }

        function firstBlock() {
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            return group && group.size > 0 ? group.nodeModelForIndex(0) : null
        }
        function showScreen(screen) {
            mouseClick(findChild(layout, screen + "ScreenButton"))
            tryCompare(layout, "screen", screen)
        }
        function sent() {
            return { device: scriptedPeer.deviceCommands().length, nodes: nodePeer.nodeCommands().length,
                     library: scriptedPeer.libraryCommands().length, scenes: scriptedPeer.sceneCommands().length,
                     assignments: scriptedPeer.assignmentCommands().length }
        }

        // The controls that send to the device, by screen, as they stand once the device has gone.
        readonly property var controls: [
            { screen: "editor", names: ["savePresetButton", "clearPresetButton", "presetNameField", "exportPresetsButton",
                                        "importPresetsButton", "bypassButton", "sceneEditButton", "addAfterButton",
                                        "replaceButton", "removeButton", "detailBypassButton", "detailEditors",
                                        "blockPresetActions", "baseSceneButton", "newSceneButton", "guitarLane0/addBlockButton",
                                        "vexaList/presetRow_3", "templateChoice", "output_0_0", "output_0_1"] },
            { screen: "frontPanel", names: ["footswitchStrip", "add_onOff", "add_scene", "add_midiPc", "add_paramChange",
                                            "clearFootswitchButton", "functionSettings", "parametersPage"] },
            { screen: "songs", names: ["addSongButton"] },
            { screen: "setlists", names: ["addSetlistButton"] },
            { screen: "irs", names: ["importIRsButton"] },
            { screen: "settings", names: ["settingsPageContent"] },
        ]

        function test_withoutADeviceNothingSends() {
            // A user preset with its blocks, one of them selected, and the editors of the front panel shown.
            showScreen("editor")
            mouseClick(findChild(layout, "userTab"))
            var list = findChild(layout, "vexaList")
            var row = null
            tryVerify(function() { row = findChild(list, "presetRow_1"); return row !== null && row.text !== "<empty>" },
                      20000, "user presets listed")
            mouseClick(row)
            tryCompare(presetNavigator, "loadedUserSlot", 2, 20000)
            tryVerify(function() { return firstBlock() !== null }, 20000, "its blocks shown")
            var node = firstBlock()
            var tile = findChild(findChild(layout, "guitarLane0"), "block_" + node.nodeIdAsString)
            waitForLayout(tile)
            var asked = scriptedPeer.deviceCommands().length
            mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
            tryCompare(BlockSelection, "node", node)
            // The block shown asks the device for its block presets: that request is there before the device goes.
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(asked).indexOf("nodeDefaultDisplayNamesRequest quarneId="
                                                                           + node.quarneId) >= 0
            }, 10000, "the block's presets are asked for")
            var save = findChild(layout, "savePresetButton")
            tryCompare(save, "enabled", true, 5000)
            compare(findChild(layout, "clearPresetButton").enabled, true)
            compare(findChild(layout, "addAfterButton").enabled, true)
            compare(findChild(layout, "noDeviceNotice").visible, false)
            // The preset's routing, beside its blocks.
            mouseClick(findChild(layout, "routingButton"))
            tryVerify(function() { var routing = findChild(layout, "presetRouting")
                                   return routing !== null && routing.visible }, 5000, "the routing is shown")
            compare(findChild(layout, "output_0_0").enabled, true, "the upper path's ticks take a click")

            viewTest.clearViewWarnings()
            mouseClick(findChild(layout, "disconnectButton"))
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Not connected", 20000)
            var notice = findChild(layout, "noDeviceNotice")
            tryCompare(notice, "visible", true, 5000)
            compare(findChild(notice, "noDeviceNoticeText").text, noDeviceText)
            compare(findChild(notice, "noDeviceNoticeText").truncated, false, "said whole")
            waitForRendering(layout)
            compare(viewTest.viewWarnings().filter(function(w) { return w.indexOf("Binding loop") >= 0 }), [],
                    "the line takes its room in one pass")
            var bypass = findChild(layout, "bypassButton")
            var bypassText = bypass.text
            var before = sent()

            for (var s = 0; s < controls.length; ++s) {
                showScreen(controls[s].screen)
                if (controls[s].screen === "frontPanel") {
                    tryVerify(function() { var view = findChild(layout, "frontPanelView")
                                           return view !== null && view.width > 0 }, 5000)
                } else if (controls[s].screen === "settings") {
                    var pageRow = null
                    tryVerify(function() { pageRow = findChild(layout, "settingsPageRow_0")
                                           return pageRow && pageRow.visible }, 5000)
                    mouseClick(pageRow)
                }
                compare(notice.visible, true, controls[s].screen + ": the work area says so")
                for (var i = 0; i < controls[s].names.length; ++i) {
                    var name = controls[s].names[i]
                    var control = null
                    // "lane/name": the control of that item.
                    var path = name.split("/")
                    tryVerify(function() {
                        control = layout
                        for (var p = 0; control && p < path.length; ++p)
                            control = findChild(control, path[p])
                        return control !== null
                    }, 5000, name)
                    compare(control.enabled, false, name + " is disabled without a device")
                    if (control.visible && control.width > 0)
                        mouseClick(control)
                }
                saveScreenshot(layout, "no_device_" + controls[s].screen)
            }

            // Nothing reached the device, nothing was asked, nothing waits.
            compare(JSON.stringify(sent()), JSON.stringify(before), "nothing reached the device")
            compare(findChild(layout, "clearPresetDialog").opened, false, "Clear… asks nothing")
            compare(findChild(layout, "savePresetDialog").opened, false)
            compare(bypass.text, bypassText, "the bypass shows what it showed")
            compare(presetNavigator.currentDisplayIndex, 2, "no other preset is drawn loaded")
            compare(backend.presetsManager.importInProgress || backend.presetsManager.exportInProgress, false)

            // Connected again: the line goes and the controls come back.
            showScreen("editor")
            mouseClick(findChild(layout, "device_0"))
            mouseClick(findChild(layout, "connectButton"))
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(notice, "visible", false, 5000)
            tryCompare(findChild(layout, "importPresetsButton"), "enabled", true, 20000)
        }
    }
}
