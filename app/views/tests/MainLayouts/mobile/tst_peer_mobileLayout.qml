import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import com.quarne.Enums 1.0
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0

// The phone layout over the simulated device, with the scripted peer offering the amp its presets hold:
// a preset tapped in the library loads, a knob of the selected block turned by a drag sends the change to
// the device, and every screen of the navigation bar is reached.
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

    VirtualKeys {
        id: keys
        panel: inputPanel
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        name: "MobileLayout"

        readonly property Item layout: layoutLoader.item

        function navigate(screen) {
            mouseClick(findItem(layout, screen + "NavigationButton"))
            compare(layout.screen, screen)
        }

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the mobile layout loads")
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
            tryCompare(findItem(layout, "connectionStatusText"), "text", "Connected", 20000)
            // The simulated device offers no units: the peer offers the amp its presets hold.
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
        }

        function cleanup() {
            BlockSelection.node = null
            Qt.inputMethod.hide()
            navigate("presets")
        }

        // A preset tapped in the user list loads, is marked loaded, and names the window's title line.
        function test_1_presetTappedInTheLibraryLoads() {
            var list = findItem(layout, "mobilePresetList")
            tryVerify(function() { return list.count > 1 }, 20000, "the user presets are listed")
            var row = -1
            for (var i = 0; i < list.count && row < 0; ++i) {
                var index = list.model.getDisplayIndex(i)
                if (index > 0 && index !== presetNavigator.currentDisplayIndex)
                    row = i
            }
            verify(row >= 0, "another preset to load")
            list.positionViewAtIndex(row, ListView.Contain)
            var item = null
            tryVerify(function() { item = findItem(list, "mobilePresetRow_" + row); return item !== null })
            var displayIndex = list.model.getDisplayIndex(row)
            var name = item.text
            mouseClick(item)
            tryCompare(presetNavigator, "currentDisplayIndex", displayIndex, 20000)
            tryCompare(backend.signalChain, "presetName", name, 20000)
            tryCompare(findItem(layout, "presetTitle"), "text", name, 5000)
            tryCompare(item, "loaded", true, 5000)
            compare(item.selected, false, "drawn as loaded, not as picked")
            saveScreenshot(scene, "mobile_preset_library")
        }

        // The signal path shows the blocks; a tapped block's knob turned by a vertical drag sends the
        // change to the device and shows the value the parameter reports.
        function test_2_knobDraggedSendsTheParameterChange() {
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() {
                var second = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && second !== null && second.size === 0
            }, 20000, "the demo preset is loaded")
            navigate("signalPath")
            var empty = findItem(layout, "mobileParametersEmpty")
            verify(empty.visible, "without a selected block the screen says so")
            var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var block = null
            tryVerify(function() { block = findItem(layout, "chainBlock_" + node.nodeIdAsString); return block !== null },
                      20000, "the chain strip shows the amp")
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            tryCompare(BlockSelection, "node", node)
            var params = node.parametersModel.regularParameters
            var parameter = null
            for (var i = 0; i < params.length && !parameter; ++i) {
                if (params[i] instanceof KnobParameter)
                    parameter = params[i]
            }
            verify(parameter !== null, "the amp has a knob")
            var control = null
            tryVerify(function() {
                control = findItem(layout, "parameter_" + parameter.parameterId)
                return control !== null && control.item !== null
            }, 10000, "the knob is shown")
            waitForRendering(layout)
            var knob = control.item
            var before = parameter.position
            var up = parameter.normalizedPosition(before) < 0.5
            var sent = scriptedPeer.deviceCommands().length
            var dy = up ? -60 : 60
            mousePress(knob, knob.width / 2, knob.height / 2)
            for (var step = 1; step <= 6; ++step)
                mouseMove(knob, knob.width / 2, knob.height / 2 + dy * step / 6)
            mouseRelease(knob, knob.width / 2, knob.height / 2 + dy)
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("changeParameter") === 0 && c.indexOf("parameterId=" + parameter.parameterId) > 0
                })
            }, 10000, "the device is asked to change " + parameter.parameterId)
            verify(up ? parameter.position > before : parameter.position < before, "it moved the way it was dragged")
            saveScreenshot(scene, "mobile_signal_path")
        }

        // Loads a first guitar group of the one unit and selects its tile on the signal path screen.
        function loadAndSelect(unit) {
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant", "ACD_KV30BrilliantCabIR"],
                                          "eq": [backend.signalChain.parametricEq5QuarneId],
                                          "IR": ["ACD_UserIRZQV"] })
            var node = '{"nodeId":"' + unit + '","nodeType":"dspUnit","QuarneId":"' + unit
                    + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'
            loads.clear()
            nodePeer.sendPreset(demoPresetWithFirstGroup([node]))
            tryVerify(function() {
                var g = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && g !== null && g.size === 1 && g.nodeModelForIndex(0).quarneId === unit
            }, 20000, "the chain holds " + unit)
            navigate("signalPath")
            var model = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var block = null
            tryVerify(function() { block = findItem(layout, "chainBlock_" + model.nodeIdAsString); return block !== null },
                      20000, "the chain strip shows " + unit)
            waitForRendering(layout)
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            tryCompare(BlockSelection, "node", model)
            return { node: model, block: block }
        }

        // Every parameter object the desktop's detailed view gives a control, for the selected node.
        function parametersOf(node) {
            var p = node.parametersModel
            var all = []
            function add(list) {
                for (var i = 0; list && i < list.length; ++i) {
                    if (list[i])
                        all.push(list[i])
                }
            }
            if (!node.isParametricEq)
                add(p.regularParameters)
            add(p.sliderParameters)
            add(p.separateParameters)
            add([p.ampLevel, p.outputLevel, p.parametricEqLevel, p.noiseGate])
            var cabs = [p.cab1ParametersModel, p.cab2ParametersModel]
            for (var c = 0; c < cabs.length; ++c) {
                var cab = cabs[c]
                if (cab && cab.cabinet)
                    add([cab.microphone, cab.micAxis, cab.micPosition, cab.micDistance, cab.lowCutFilter,
                         cab.highCutFilter, cab.pan, c === 1 ? cab.blend : null])
            }
            if (node.isIR) {
                add([p.irParametersModel.sicId])
                add(p.irParametersModel.typeBoundParameters)
            }
            if (node.isParametricEq) {
                for (var b = 0; b < node.parametricEqModel.rowCount(); ++b) {
                    var handle = findItem(layout, "eqHandle" + b)
                    verify(handle !== null, "band " + b + " has its handle")
                    add([handle.band.bypassParameter, handle.band.filterTypeParameter])
                    add(handle.band.typeBoundParameters)
                }
            }
            return all
        }

        // The selected block's every control is on the phone's one column, as the desktop's detailed view has
        // them: an amp's controls with its noise gate and levels, an amp's cabinets with their microphones, and
        // a parametric EQ's curve with its bands and level. A knob shows its value with its unit.
        function test_5_blockParametersAreComplete_data() {
            return [{ tag: "amp", unit: "ACD_KV30Brilliant", editors: ["mobileLevelParameters"] },
                    { tag: "cabinet", unit: "ACD_KV30BrilliantCabIR",
                      editors: ["mobileCabinetEditor1", "mobileCabinetEditor2", "mobileLevelParameters"] },
                    { tag: "eq", unit: "", editors: ["eqCurve", "mobileLevelParameters"] },
                    { tag: "impulseResponse", unit: "ACD_UserIRZQV", editors: ["irCurve"] }]
        }

        function test_5_blockParametersAreComplete(data) {
            var unit = data.unit !== "" ? data.unit : backend.signalChain.parametricEq5QuarneId
            var node = loadAndSelect(unit).node
            var column = null
            tryVerify(function() { column = findItem(layout, "mobileParameterEditors"); return column !== null })
            for (var e = 0; e < data.editors.length; ++e) {
                var editor = findItem(column, data.editors[e])
                verify(editor !== null && editor.visible, data.editors[e] + " is shown")
            }
            var expected = parametersOf(node)
            verify(expected.length > 3, "the block has controls: " + expected.length)
            var withUnit = null
            for (var i = 0; i < expected.length; ++i) {
                var parameter = expected[i]
                var control = null
                tryVerify(function() {
                    // The impulse response's curve choice is named for what it is.
                    control = findItem(column, "parameter_" + parameter.parameterId)
                              || (parameter.parameterId === "sicid" ? findItem(column, "sicChoice") : null)
                    return control !== null && control.item !== null
                }, 10000, "the phone shows " + parameter.parameterId)
                verify(control.visible, parameter.parameterId + " is visible")
                if (!withUnit && parameter instanceof KnobParameter && parameter.units !== "" && parameter.value !== "?")
                    withUnit = { parameter: parameter, control: control }
            }
            if (data.tag !== "amp") {
                verify(withUnit !== null, "a knob with a unit")
                tryCompare(findItem(withUnit.control.item, "knobValue"), "text",
                           withUnit.parameter.value + " " + withUnit.parameter.units)
            }
            if (data.tag === "cabinet") {
                verify(findItem(findItem(column, "mobileCabinetEditor1"), "cabinetChoice") !== null)
                // The microphone's distance reads in inches.
                var distance = node.parametersModel.cab1ParametersModel.micDistance
                var shown = findItem(findItem(column, "parameter_" + distance.parameterId).item, "choiceCombo")
                verify(/^[0-9.]+ in$/.test(shown.displayText), shown.displayText)
            }
            waitForRendering(layout)
            saveScreenshot(scene, "mobile_block_parameters_" + data.tag)
            saveScreenshot(column, "mobile_block_parameters_" + data.tag + "_all")
        }

        // The chain strip's tiles draw their category's picture, as the desktop's lanes do.
        function test_6_chainTilesDrawTheirCategorysPicture() {
            var shown = loadAndSelect("ACD_KV30BrilliantCabIR")
            var icon = findItem(shown.block, "blockIcon")
            verify(icon !== null)
            tryCompare(icon, "visible", true, 5000)
            verify(!shown.block.showsPicture, "no generic placeholder")
            compare(icon.kind, Theme.blockIconKind(shown.node.nodeCategory))
            verify(icon.kind !== "unknown", "the amp's category has a picture")
            waitForRendering(layout)
            saveScreenshot(findItem(layout, "chainStrip"), "mobile_chain_strip_pictures")
        }

        // The scenes and the cloud library are reached from the navigation bar; the cloud search field
        // types on the virtual keyboard.
        function test_3_scenesAndCloudScreens() {
            scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            navigate("scenes")
            var chorus = null
            tryVerify(function() { chorus = findItem(layout, "mobileScene_1"); return chorus !== null }, 10000,
                      "the scenes are listed")
            compare(chorus.text, "Chorus")
            mouseClick(chorus)
            tryVerify(function() { return scriptedPeer.sceneCommands().length > 0 }, 10000, "the scene is asked for")
            saveScreenshot(scene, "mobile_scenes")

            // The cloud library opens on its featured presets; a category and a search typed on the
            // virtual keyboard list theirs.
            cloudServices.addPresets("featured", 3)
            cloudServices.addPresets("popular", 2)
            cloudServices.addPresets("search", 4)
            navigate("cloud")
            var cloudList = null
            tryVerify(function() { cloudList = findItem(layout, "mobileCloudList"); return cloudList !== null }, 10000,
                      "the cloud screen is made")
            tryCompare(cloudList, "count", 3, 15000)
            tryVerify(function() { return findItem(cloudList, "mobileCloudRow_0") !== null })
            compare(findItem(cloudList, "mobileCloudRow_0").text, "Preset 0")
            saveScreenshot(scene, "mobile_cloud_featured")
            mouseClick(findItem(layout, "mobileCloudCategory_popular"))
            tryCompare(cloudList, "count", 2, 15000)

            var search = findItem(layout, "mobileCloudSearch")
            mouseClick(search)
            tryCompare(inputPanel, "active", true, 5000)
            keys.type(this, "Blues")
            compare(search.text, "Blues")
            saveScreenshot(scene, "mobile_cloud_keyboard")
            keys.press(this, Qt.Key_Return)
            tryCompare(cloudList, "count", 4, 15000)
            var target = cloudServices.lastRequestTarget("/api/tone/search")
            verify(target.indexOf("Blues") >= 0, target)
        }

        // A tapped cloud preset is downloaded to the device: its document is fetched once, and the row
        // counts as downloaded once the device reports the new preset.
        function test_4_cloudPresetDownloadedToTheDevice() {
            navigate("cloud")
            var cloudList = findItem(layout, "mobileCloudList")
            mouseClick(findItem(layout, "mobileCloudCategory_featured"))
            tryCompare(cloudList, "count", 3, 15000)
            var row = null
            tryVerify(function() { row = findItem(cloudList, "mobileCloudRow_1"); return row !== null })
            compare(row.signalPath, "", "nothing fetched yet")
            mouseClick(row)
            tryCompare(row, "selected", true)
            var download = findItem(layout, "mobileCloudDownload")
            tryCompare(download, "enabled", true)
            mouseClick(download)
            tryCompare(findItem(layout, "mobileCloudMessage"), "text", "Saving the preset on the device…", 15000)
            compare(row.downloaded, false)
            compare(download.enabled, false, "one download at a time")
            cloudServices.answerCloudPresetAdded("Preset 1")
            tryCompare(row, "downloaded", true)
            compare(findItem(layout, "mobileCloudMessage").text, "Downloaded to the device's cloud presets.")
            compare(cloudServices.requestCount("/api/tone/preset/featured-1"), 1, "fetched once")
            compare(download.text, "Downloaded")
            saveScreenshot(scene, "mobile_cloud_downloaded")
        }
            // Without a device the phone's controls that send are disabled and the layout says why: a knob dragged,
        // the block's On/Off, the chain strip's bypass light, a preset and a scene tapped change nothing on the
        // screen and send nothing. Connected again, the line goes and the controls come back.
        function test_7_withoutADeviceNothingSends() {
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() {
                var second = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && second !== null && second.size === 0
            }, 20000, "the demo preset is loaded")
            navigate("signalPath")
            var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var block = null
            tryVerify(function() { block = findItem(layout, "chainBlock_" + node.nodeIdAsString); return block !== null },
                      20000, "the chain strip shows the amp")
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            tryCompare(BlockSelection, "node", node)
            var parameter = null
            var params = node.parametersModel.regularParameters
            for (var i = 0; i < params.length && !parameter; ++i) {
                if (params[i] instanceof KnobParameter)
                    parameter = params[i]
            }
            verify(parameter !== null, "the amp has a knob")
            var control = null
            tryVerify(function() {
                control = findItem(layout, "parameter_" + parameter.parameterId)
                return control !== null && control.item !== null
            }, 10000, "the knob is shown")
            var bypassButton = findItem(layout, "mobileBypassButton")
            compare(bypassButton.enabled, true)
            var notice = findItem(layout, "noDeviceNotice")
            compare(notice.visible, false, "no line while a device is connected")

            backend.deviceManager.disconnect()
            tryCompare(findItem(layout, "connectionStatusText"), "text", "Not connected", 20000)
            tryCompare(notice, "visible", true, 5000)
            compare(findItem(notice, "noDeviceNoticeText").text,
                    "No device connected. Until one connects, nothing can be changed on it.")
            compare(findItem(notice, "noDeviceNoticeText").truncated, false, "said whole")
            var sent = { device: scriptedPeer.deviceCommands().length, nodes: nodePeer.nodeCommands().length,
                         scenes: scriptedPeer.sceneCommands().length }
            var position = parameter.position
            var bypassText = bypassButton.text
            var light = findItem(block, "bypassLightArea")
            var lit = block.bypassed

            var knob = control.item
            compare(knob.enabled, false, "the knob is disabled")
            waitForRendering(layout)
            mousePress(knob, knob.width / 2, knob.height / 2)
            for (var step = 1; step <= 6; ++step)
                mouseMove(knob, knob.width / 2, knob.height / 2 - 10 * step)
            mouseRelease(knob, knob.width / 2, knob.height / 2 - 60)
            compare(parameter.position, position, "the dial did not move")
            compare(bypassButton.enabled, false, "On/Off is disabled")
            mouseClick(bypassButton)
            compare(bypassButton.text, bypassText, "On/Off shows what it showed")
            compare(light.enabled, false, "the bypass light is disabled")
            mouseClick(light)
            compare(block.bypassed, lit, "the bypass light shows what it showed")
            waitForRendering(layout)
            saveScreenshot(scene, "mobile_no_device_signal_path")

            navigate("presets")
            var list = findItem(layout, "mobilePresetList")
            var row = null
            tryVerify(function() { row = findItem(list, "mobilePresetRow_1"); return row !== null }, 5000, "a preset row")
            compare(row.enabled, false, "a preset row takes no tap")
            var shownIndex = presetNavigator.currentDisplayIndex
            mouseClick(row)
            compare(presetNavigator.currentDisplayIndex, shownIndex, "no other preset is drawn loaded")
            saveScreenshot(scene, "mobile_no_device_presets")
            navigate("scenes")
            var baseScene = null
            tryVerify(function() { baseScene = findItem(layout, "mobileBaseScene"); return baseScene !== null }, 5000)
            compare(baseScene.enabled, false, "a scene row takes no tap")
            mouseClick(baseScene)
            compare(notice.visible, true, "every screen says so")

            compare(scriptedPeer.deviceCommands().length, sent.device, "nothing reached the device")
            compare(nodePeer.nodeCommands().length, sent.nodes)
            compare(scriptedPeer.sceneCommands().length, sent.scenes)

            backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
            tryCompare(findItem(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(notice, "visible", false, 5000)
            tryCompare(baseScene, "enabled", true, 5000)
        }
    }
}
