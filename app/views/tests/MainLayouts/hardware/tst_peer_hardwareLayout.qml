import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import com.quarne.Enums 1.0
import com.quarne.FrontPanel 1.0
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0

// The device's own screen over the simulated device, with the scripted peer speaking for what it does not
// answer: a footswitch tile loads its preset, an encoder of the parameters page changes the selected block's
// parameter on the device, and the preset is renamed on the virtual keyboard.
Item {
    id: scene
    width: LayoutMetrics.hardwareScreenWidth
    height: LayoutMetrics.hardwareScreenHeight

    // As the hardware window holds them: the screen above, the keyboard over its lower part.
    Item {
        id: screenArea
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
        name: "HardwareLayout"

        readonly property Item layout: layoutLoader.item

        function showScreen(name) {
            mouseClick(findItem(layout, name + "ScreenButton"))
            compare(layout.screen, name)
        }

        function tile(index) { return findItem(findItem(layout, "hardwarePlayScreen"), "footswitch_" + index) }
        function topText(index) { return findItem(tile(index), "footswitchTopText").text }
        function bottomText(index) { return findItem(tile(index), "footswitchBottomText").text }

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the hardware layout loads")
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
            tryCompare(findItem(layout, "connectionStatusText"), "text", "Connected", 5000)
        }

        function cleanup() {
            BlockSelection.node = null
            Qt.inputMethod.hide()
            showScreen("play")
        }

        // The footswitch strip names its presets; a tile tapped on the screen loads its preset as the
        // footswitch does, and the status line shows the preset loaded.
        function test_footswitchTileLoadsItsPreset() {
            scriptedPeer.sendPresetFootswitchLayout(0) // six presets a bank
            tryVerify(function() { return bottomText(7).length > 0 }, 20000, "the preset footswitches are named")
            // A preset footswitch shows its preset's number above its name; take one that is not loaded.
            var presetTiles = [1, 2, 3, 6, 7, 8]
            var index = -1
            var other = -1
            for (var i = 0; i < presetTiles.length; ++i) {
                var number = parseInt(topText(presetTiles[i]), 10)
                if (index < 0 && number > 0 && number !== presetNavigator.currentDisplayIndex)
                    index = presetTiles[i]
                else if (other < 0 && number > 0)
                    other = presetTiles[i]
            }
            verify(index >= 0 && other >= 0, "two preset footswitches")
            var target = parseInt(topText(index), 10)
            mousePress(tile(index))
            mouseRelease(tile(index))
            tryCompare(presetNavigator, "currentDisplayIndex", target, 20000)
            tryCompare(findItem(layout, "hardwarePresetNumber"), "text", String(target), 5000)
            tryCompare(findItem(layout, "hardwarePresetName"), "text", backend.signalChain.presetName, 5000)
            tryVerify(function() { return tile(index).lightColor !== tile(other).lightColor }, 5000,
                      "the loaded preset's light stands out")
            saveScreenshot(scene, "hardware_play_screen")
            // Each preset's name is whole on its footswitch, on two lines where it has to be.
            for (i = 0; i < presetTiles.length; ++i)
                compare(cutTexts(tile(presetTiles[i])), [], "footswitch " + presetTiles[i])

            // The device's own footswitch controls are given the same screens and lights, while the play
            // screen has them.
            var panelItem = findItem(layout, "footswitchPanelItem_" + index)
            compare(panelItem.attachedTo, AbstractFrontPanelItem.Footswitch0 + index)
            tryCompare(panelItem, "botText", bottomText(index), 5000)
            tryCompare(panelItem, "color", tile(index).lightColor, 5000)
            verify(panelItem.enabled)
            showScreen("parameters")
            verify(!panelItem.enabled, "the parameter pages have the footswitch controls")
        }

        // On the edit screen the selected block's parameters sit on the footswitch encoders; turning one
        // sends the parameter change to the device, and the control's screen shows the new value.
        function test_encoderTurnSendsTheParameterChange() {
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() {
                var second = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && second !== null && second.size === 0
            }, 20000, "the demo preset is loaded")
            showScreen("parameters")
            var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var block = null
            tryVerify(function() { block = findItem(layout, "chainBlock_" + node.nodeIdAsString); return block !== null },
                      20000, "the chain strip shows the amp")
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            tryCompare(BlockSelection, "node", node)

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
            var up = parameter.normalizedPosition(before) < 0.5
            var sent = scriptedPeer.deviceCommands().length
            waitForRendering(page)
            for (var i = 0; i < 3; ++i)
                mouseClick(findItem(cell, up ? "encoderUp" : "encoderDown"))
            tryVerify(function() {
                var commands = scriptedPeer.deviceCommands().slice(sent)
                return commands.some(function(c) {
                    return c.indexOf("changeParameter") === 0 && c.indexOf("parameterId=" + parameter.parameterId) > 0
                })
            }, 10000, "the device is asked to change " + parameter.parameterId)
            verify(up ? parameter.position > before : parameter.position < before, "it moved the way it was turned")
            tryCompare(cell.control, "botText", parameter.value.toUpperCase(), 5000)
            compare(findItem(cell, "footswitchBottomText").text, parameter.value.toUpperCase())
            saveScreenshot(scene, "hardware_parameters_screen")
        }

        // The preset's name field opens the virtual keyboard; the name typed on its keys is saved on the
        // device, which reports it back.
        function test_presetNameTypedOnTheVirtualKeyboard() {
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
            verify(presetNavigator.currentDisplayIndex > 0)
            // Alternates between two names, so that every run changes the name whatever the last one left.
            var newName = backend.signalChain.presetName === "Stage lead" ? "Stage rhythm" : "Stage lead"
            var field = findItem(layout, "hardwarePresetNameField")
            tryCompare(field, "enabled", true)
            mouseClick(field)
            tryCompare(inputPanel, "active", true, 5000)
            tryVerify(function() { return inputPanel.y + inputPanel.height <= scene.height && inputPanel.y < scene.height },
                      5000, "the keyboard slides up")
            field.selectAll()
            for (var n = 0; n < 64 && field.text.length > 0; ++n)
                keys.press(this, Qt.Key_Backspace)
            compare(field.text, "")
            keys.type(this, newName)
            compare(field.text, newName)
            saveScreenshot(scene, "hardware_virtual_keyboard")
            // Return asks first: the stored preset is replaced only once the player confirms.
            var sent = scriptedPeer.deviceCommands().length
            var dialog = findItem(layout, "hardwareSavePresetDialog")
            verify(dialog !== null)
            keys.press(this, Qt.Key_Return)
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.title, "Save over user preset " + presetNavigator.currentDisplayIndex + "?")
            compare(scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return /save|rename/i.test(c) }), [])
            saveWindowScreenshot(scene, "hardware_save_asked")
            // Cancelled, nothing is sent; asked again from the button and confirmed, the preset is saved.
            mouseClick(findItem(dialog.contentItem, "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)
            compare(scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return /save|rename/i.test(c) }), [])
            compare(field.text, newName)
            mouseClick(findItem(layout, "hardwareSavePresetButton"))
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findItem(dialog.contentItem, "confirmDialogAccept"))
            tryCompare(backend.signalChain, "presetName", newName, 20000)
            tryCompare(findItem(layout, "hardwarePresetName"), "text", newName, 5000)
            // The device answers the name while the save sent behind it may still be on its way.
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return /saveCurrentPreset/.test(c)
                })
            }, 10000, "the save behind the name reached the device")
            compare(scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return /saveCurrentPreset/.test(c) }),
                    ["saveCurrentPreset userSlot=" + presetNavigator.currentDisplayIndex])
        }

        // Each looper button asks the device for its command; the state shown stays the device's.
        function test_looperButtonsSendTheirCommands_data() {
            return [{ tag: "looperRecDub" }, { tag: "looperPlayStop" }, { tag: "looperOneShot" },
                    { tag: "looperUndo" }, { tag: "looperHalfSpeed", command: "looperHalfSpeedToggle" },
                    { tag: "looperReverse", command: "looperFwdRwdToggle" }]
        }

        function test_looperButtonsSendTheirCommands(data) {
            showScreen("looper")
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(findItem(layout, data.tag + "Button"))
            var command = data.command ? data.command : data.tag
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) { return c.indexOf(command) === 0 })
            }, 10000, "the device is asked for " + command)
        }

        // The tuner is switched on the device from its screen, and the device's Bluetooth name typed on the
        // virtual keyboard on the settings screen reaches the device.
        function test_tunerAndSettingsReachTheDevice() {
            var tuner = backend.globalSettings.tunerSettings
            showScreen("tuner")
            var wanted = tuner.active ? 0 : 1
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(findItem(findItem(layout, "hardwareTunerActive"), "switchSegment" + wanted))
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).indexOf("activateTuner isActive=" + wanted) >= 0
            }, 10000, "the device is asked to switch the tuner")

            showScreen("settings")
            var field = findItem(layout, "hardwareBluetoothName")
            tryCompare(field, "enabled", true)
            var name = field.text === "Pedalboard" ? "Stage rig" : "Pedalboard"
            mouseClick(field)
            tryCompare(inputPanel, "active", true, 5000)
            field.selectAll()
            for (var n = 0; n < 64 && field.text.length > 0; ++n)
                keys.press(this, Qt.Key_Backspace)
            keys.type(this, name)
            compare(field.text, name)
            // The settings scroll so that the field stays above the keyboard.
            tryVerify(function() { return field.mapToItem(scene, 0, field.height).y <= inputPanel.y }, 5000,
                      "the field is in sight")
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_settings_keyboard")
            sent = scriptedPeer.deviceCommands().length
            keys.press(this, Qt.Key_Return)
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("bluetoothDeviceName") === 0 && c.indexOf(name) > 0
                })
            }, 10000, "the device is asked for the name " + name)
        }

        // Types `name` over the field's text on the virtual keyboard and hands it in with Return.
        function typeOnKeyboard(field, name) {
            mouseClick(field)
            tryCompare(inputPanel, "active", true, 5000)
            field.selectAll()
            for (var n = 0; n < 64 && field.text.length > 0; ++n)
                keys.press(this, Qt.Key_Backspace)
            keys.type(this, name)
            compare(field.text, name)
            keys.press(this, Qt.Key_Return)
        }

        // A device name typed on the keyboard waits, dimmed, for the device; a device that stays silent gets
        // its own name back in the field with the note, and one that takes the name shows it.
        function test_deviceNameWaitsForTheDevice() {
            showScreen("settings")
            var field = findItem(layout, "hardwareBluetoothName")
            var note = findItem(layout, "hardwareBluetoothNameNote")
            var waiting = findItem(layout, "hardwareBluetoothNamePending")
            tryCompare(field, "enabled", true)
            tryCompare(note, "pending", false, 10000) // an earlier request has had its time
            var bluetooth = backend.globalSettings.bluetoothSettings
            var before = bluetooth.deviceName
            var name = before === "Stage left" ? "Stage right" : "Stage left"
            compare(field.text, before)

            var sent = scriptedPeer.deviceCommands().length
            typeOnKeyboard(field, name)
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("bluetoothDeviceName") === 0 && c.indexOf(name) > 0
                })
            }, 10000, "the device is asked for the name " + name)
            verify(note.pending, "the name waits for the device")
            compare(field.text, name)
            verify(Qt.colorEqual(field.color, Theme.textDim), "the waiting name is dimmed")
            verify(waiting.visible)
            verify(!note.shown)
            Qt.inputMethod.hide()
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_device_name_pending")

            // The silent device: the field goes back to the device's name, and says why.
            tryCompare(note, "shown", true, 10000)
            compare(note.text, "Not confirmed by the device")
            compare(field.text, before)
            compare(bluetooth.deviceName, before)
            verify(!waiting.visible)
            verify(Qt.colorEqual(field.color, Theme.text))
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_device_name_unconfirmed")

            // The device that takes the name: it stays, and the note is gone.
            typeOnKeyboard(field, name)
            tryVerify(function() { return note.pending }, 5000, "asked again")
            verify(!note.shown, "a new request clears the note")
            scriptedPeer.sendBluetoothDeviceName(name)
            tryCompare(bluetooth, "deviceName", name, 10000)
            tryCompare(note, "pending", false, 5000)
            verify(!note.shown)
            compare(field.text, name)
            verify(Qt.colorEqual(field.color, Theme.text))
        }

        // A brightness step the device leaves unanswered says so under the slider, as on the desktop page,
        // and the slider keeps the device's level.
        function test_aBrightnessStepTheDeviceLeavesUnansweredIsSaidSo() {
            showScreen("settings")
            var preferences = backend.globalSettings.userPreferences
            if (preferences.brightnessLevel < 0)
                verify(scriptedPeer.sendDeviceText('settingsMessage { displayBrightnessLevel { value: 0.4 } }'))
            var slider = findItem(layout, "hardwareBrightness")
            var note = findItem(layout, "hardwareBrightnessNote")
            tryCompare(slider, "enabled", true, 5000)
            tryCompare(note, "pending", false, 10000)
            var before = preferences.brightnessLevel
            var sent = scriptedPeer.deviceCommands().length
            slider.forceActiveFocus()
            keyClick(before < 100 ? Qt.Key_Right : Qt.Key_Left)
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("displayBrightnessLevel") === 0
                })
            }, 10000, "the device is asked for another level")
            verify(note.pending)
            compare(note.shown, false)
            tryCompare(note, "shown", true, 3000 + 5000)
            compare(note.text, "Not confirmed by the device")
            compare(slider.valueText, before + "%")
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_brightness_unconfirmed")
        }

        // The edit screen's chain strip draws each block's category picture, as the desktop's lanes do.
        function test_chainTilesDrawTheirCategorysPicture() {
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() { return loads.count > 0 }, 20000, "the demo preset is loaded")
            showScreen("parameters")
            var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var block = null
            tryVerify(function() { block = findItem(layout, "chainBlock_" + node.nodeIdAsString); return block !== null },
                      20000, "the chain strip shows the amp")
            var icon = findItem(block, "blockIcon")
            tryCompare(icon, "visible", true, 5000)
            verify(!block.showsPicture, "no generic placeholder")
            compare(icon.kind, Theme.blockIconKind(node.nodeCategory))
            verify(icon.kind !== "unknown", "the amp's category has a picture")
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_chain_strip_pictures")
        }

        // The tuner screen shows the note the device hears by the tuner's own names and in-tune rule.
        function test_theTunerScreenShowsTheNoteHeard() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            showScreen("tuner")
            var note = findItem(layout, "hardwareTunerNote")
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerNoteStatus { midiNoteNumber: 51 midiCents: -12.5 } }"))
            tryCompare(note, "text", "E\u266d", 10000)
            verify(Qt.colorEqual(note.color, Theme.text))
            // Three cents sharp is still in tune.
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerNoteStatus { midiNoteNumber: 57 midiCents: 3 } }"))
            tryCompare(note, "text", "A", 10000)
            verify(Qt.colorEqual(note.color, Theme.ok))
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_tuner_in_tune")
        }

        // Every screen of the device is reachable from the screen buttons and shows its controls.
        function test_screensAreReachable_data() {
            return [{ tag: "tuner", item: "hardwareTunerNote" }, { tag: "looper", item: "looperStateText" },
                    { tag: "settings", item: "hardwareBrightnessAuto" }]
        }

        function test_screensAreReachable(data) {
            showScreen(data.tag)
            var item = findItem(layout, data.item)
            verify(item !== null)
            tryVerify(function() { return item.visible && item.width > 0 }, 5000, data.item + " is shown")
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_" + data.tag + "_screen")
        }
            // Without a device the device's screens take no press and the layout says why: an encoder stepped, a
        // bypass light and a footswitch tapped change nothing on the screen and send nothing. Connected again,
        // the line goes and the controls come back.
        function test_withoutADeviceNothingSends() {
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() {
                var second = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && second !== null && second.size === 0
            }, 20000, "the demo preset is loaded")
            showScreen("parameters")
            var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var block = null
            tryVerify(function() { block = findItem(layout, "chainBlock_" + node.nodeIdAsString); return block !== null },
                      20000, "the chain strip shows the amp")
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            tryCompare(BlockSelection, "node", node)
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
            var parameter = cell.control.parameter
            var position = parameter.position
            var shown = findItem(cell, "footswitchBottomText").text
            var encoder = findItem(cell, "parameterEncoder")
            compare(encoder.enabled, false, "the encoder is disabled")
            waitForRendering(page)
            mouseClick(findItem(cell, "encoderUp"))
            encoder.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(parameter.position, position, "the parameter did not move")
            compare(findItem(cell, "footswitchBottomText").text, shown, "the screen shows what it showed")
            var light = findItem(block, "bypassLightArea")
            var lit = block.bypassed
            compare(light.enabled, false, "the bypass light is disabled")
            mouseClick(light)
            compare(block.bypassed, lit)
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_no_device_parameters")

            showScreen("play")
            compare(tile(1).enabled, false, "a footswitch takes no tap")
            compare(tile(1).opacity, Theme.disabledOpacity, "and looks it")
            mouseClick(tile(1))
            compare(notice.visible, true, "every screen says so")
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_no_device_play")

            compare(scriptedPeer.deviceCommands().length, sent.device, "nothing reached the device")
            compare(nodePeer.nodeCommands().length, sent.nodes)
            compare(scriptedPeer.sceneCommands().length, sent.scenes)

            backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
            tryCompare(findItem(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(notice, "visible", false, 5000)
            tryCompare(tile(1), "enabled", true, 5000)
            compare(tile(1).opacity, 1, "drawn whole again")
        }
    }
}
