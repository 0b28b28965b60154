import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The assignment editors over the current preset of the simulated device, whose footswitch and pedal
// commands the scripted peer reads (the simulated device answers none of them).
Item {
    id: scene
    width: 900
    height: 760

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        name: "AssignmentEditors"

        function waitForThePreset() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
        }

        // A row of a list, once the list has made it.
        function row(editor, name) {
            tryVerify(function() { return findChild(editor, name) !== null }, 5000, name)
            return findChild(editor, name)
        }

        // Clicks an item of the chosen function's settings, scrolled into sight first: the settings scroll
        // when they are taller than the editor leaves them.
        function clickSetting(editor, item) {
            var flick = findChild(editor, "functionSettingsFlick")
            var p = item.mapToItem(flick.contentItem, 0, 0)
            flick.contentY = Math.max(0, Math.min(p.y - 4, flick.contentHeight - flick.height))
            waitForRendering(editor)
            mouseClick(item)
        }

        function commandsSince(before) {
            return scriptedPeer.assignmentCommands().slice(before)
        }

        function test_footswitchFunctionsAreShownAndRemoved() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "ON/OFF", 20000)
            tryCompare(row(editor, "footswitchFunction_1"), "text", "Empty", 5000)
            compare(row(editor, "removeFunctionButton_1").visible, false)
            var before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "add_ampControl2"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["set 0 1"], "the function goes into the first empty row")

            clickSettled(findChild(editor, "assignmentFootswitch_2"))
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "AMP CONTROL 1", 5000)
            saveScreenshot(editor, "footswitch_assignment_editor")

            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "removeFunctionButton_0"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["clear 2 0"])

            clickSettled(findChild(editor, "assignmentFootswitch_4"))
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "MIDI CC", 5000)
            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "clearFootswitchButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["clear 4 0"])
        }

        // Answers as the device does: each function set since then is stored and reported back, and the
        // editor has the reports before the next edit.
        function deviceStoresSince(editor, commandsBefore, documentsBefore) {
            var commands = commandsSince(commandsBefore)
            var documents = scriptedPeer.assignmentFunctionDocuments().slice(documentsBefore)
            var waits = []
            for (var i = 0; i < commands.length; ++i) {
                var parts = commands[i].split(" ")
                verify(parts[0] === "set", commands[i])
                var fn = findChild(editor, "footswitchFunction_" + parts[2]).fn
                waits.push({ fn: fn, reports: fn.reports + 1 })
                verify(scriptedPeer.sendDeviceText("presetMessage { setFootswitchAssignment { footswitchAddress: "
                                                   + parts[1] + " functionIndex: " + parts[2] + " functionJson: "
                                                   + JSON.stringify(documents[i]) + " } }"), commands[i])
            }
            for (i = 0; i < waits.length; ++i)
                tryVerify(function() { return waits[i].fn.reports >= waits[i].reports }, 5000, "the device's report")
        }

        function documentsSince(before) {
            return scriptedPeer.assignmentFunctionDocuments().slice(before).map(function(text) {
                return JSON.parse(text)
            })
        }

        // Each kind goes into the first empty row of the footswitch with the choices made beside it.
        function test_footswitchFunctionsOfEveryKindAreAdded() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompare(row(editor, "footswitchFunction_1"), "text", "Empty", 20000)
            tryVerify(function() { return findChild(editor, "newBlockChoice").values.length > 0 }, 5000, "blocks")
            // The preset's scenes, one of which goes on the footswitch.
            scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            tryVerify(function() { return findChild(editor, "newSceneChoice").values.length === 3 }, 5000, "scenes")
            findChild(editor, "newSceneChoice").choiceRequested(2)
            findChild(editor, "newLooperChoice").choiceRequested(1) // play/stop
            // The parameter change's values are typed in the parameter's unit.
            tryVerify(function() { return editor.parameter !== null }, 5000, "a parameter to change")
            var typed = [{ field: "newOffValue", text: "2" }, { field: "newOnValue", text: "7" }]
            for (var t = 0; t < typed.length; ++t) {
                var input = findChild(findChild(editor, typed[t].field), "valueInput")
                input.text = typed[t].text
                input.editingFinished()
            }
            var wire = [editor.parameter.wireValueOfTypedValue("2"), editor.parameter.wireValueOfTypedValue("7")]
            var block = findChild(editor, "newBlockChoice").values[0]
            verify(block.length > 0)
            var kinds = [
                { name: "onOff", func: "on-off", check: function(sent) {
                    compare(sent.nodes.length, 1)
                    verify(sent.nodes[0].groupId.length > 0 && sent.nodes[0].nodeId.length > 0)
                } },
                { name: "paramChange", func: "param", check: function(sent) {
                    verify(sent.nodeId.length > 0 && sent.parameterId.length > 0, "a block and a parameter")
                    fuzzyCompare(sent.valueB, wire[0], 1e-4, "the off value")
                    fuzzyCompare(sent.valueA, wire[1], 1e-4, "the on value")
                } },
                { name: "scene", func: "scene", check: function(sent) { compare(sent.sceneSlot, 2) } },
                { name: "looper", func: "looper", check: function(sent) { compare(sent.looperType, 1) } }
            ]
            for (var i = 0; i < kinds.length; ++i) {
                var before = scriptedPeer.assignmentCommands().length
                var documents = scriptedPeer.assignmentFunctionDocuments().length
                mouseClick(findChild(editor, "add_" + kinds[i].name))
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, kinds[i].name)
                compare(commandsSince(before), ["set 0 1"], kinds[i].name)
                var sent = documentsSince(documents)
                compare(sent.length, 1)
                compare(sent[0].func, kinds[i].func)
                kinds[i].check(sent[0])
            }
            saveScreenshot(editor, "footswitch_assignment_editor_choices")
        }

        // The chosen function's label, colours and own settings go to the device as a new value of its row.
        function test_footswitchFunctionSettingsAreEdited() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            clickSettled(findChild(editor, "assignmentFootswitch_4"))
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "MIDI CC", 20000)
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(settings, "visible", true, 5000)
            var edits = [
                { field: "labelField", text: "Wah", key: "customLabel", value: "WAH" },
                { field: "channelField", text: "5", key: "channel", value: 5 },
                { field: "numberField", text: "64", key: "cc", value: 64 },
                { field: "activeValueField", text: "100", key: "valueA", value: 100 }
            ]
            for (var i = 0; i < edits.length; ++i) {
                var before = scriptedPeer.assignmentCommands().length
                var documents = scriptedPeer.assignmentFunctionDocuments().length
                var field = findChild(settings, edits[i].field)
                var input = edits[i].field === "labelField" ? field : findChild(field, "numberInput")
                input.text = edits[i].text
                input.editingFinished()
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, edits[i].field)
                compare(commandsSince(before), ["set 4 0"], edits[i].field)
                var sent = documentsSince(documents)
                compare(sent.length, 1)
                compare(sent[0].func, "midi")
                compare(sent[0][edits[i].key], edits[i].value, edits[i].field)
                deviceStoresSince(editor, before, documents)
            }
            before = scriptedPeer.assignmentFunctionDocuments().length
            var colourCommands = scriptedPeer.assignmentCommands().length
            findChild(settings, "colorAChoice").choiceRequested(9) // green
            tryVerify(function() { return documentsSince(before).length === 1 }, 5000, "the colour")
            compare(documentsSince(before)[0].colorA, 9)
            deviceStoresSince(editor, colourCommands, before)

            // The switch type is clicked, the link group stepped with the keyboard; the function keeps each.
            var fn = editor.selectedFunction
            var controls = [
                { name: "momentary", act: function() {
                    mouseClick(findChild(findChild(settings, "switchTypeSwitch"), "switchSegment1"))
                }, key: "switchType", value: 1, property: "switchType" },
                { name: "link group A", act: function() { stepChoice(findChild(settings, "linkGroupChoice"), Qt.Key_Down) },
                  key: "linkGroup", value: 1, property: "switchLink" },
                { name: "link group B", act: function() { stepChoice(findChild(settings, "linkGroupChoice"), Qt.Key_Down) },
                  key: "linkGroup", value: 2, property: "switchLink" },
                { name: "latching", act: function() {
                    mouseClick(findChild(findChild(settings, "switchTypeSwitch"), "switchSegment0"))
                }, key: "switchType", value: 0, property: "switchType" }
            ]
            for (i = 0; i < controls.length; ++i) {
                before = scriptedPeer.assignmentCommands().length
                documents = scriptedPeer.assignmentFunctionDocuments().length
                controls[i].act()
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, controls[i].name)
                compare(commandsSince(before), ["set 4 0"], controls[i].name)
                sent = documentsSince(documents)
                compare(sent[0][controls[i].key], controls[i].value, controls[i].name)
                compare(fn[controls[i].property], controls[i].value, controls[i].name)
                deviceStoresSince(editor, before, documents)
                if (i === 2)
                    saveScreenshot(editor, "footswitch_function_settings")
            }
            compare(findChild(settings, "sceneFlags").visible, false, "a MIDI function has no scene flags")
            compare(findChild(settings, "onOffBlocks").visible, false, "nor blocks to switch")
        }

        // Steps a choice list with the keyboard, as a user tabbing to it would.
        function stepChoice(choice, key) {
            var combo = findChild(choice, "choiceCombo")
            combo.forceActiveFocus()
            keyClick(key)
        }

        // The demo preset with a second amp after the first, offered too, amp control 2 after the first
        // footswitch's on/off function, a scene on the sixth footswitch and a MIDI function after the first
        // pedal's sweep; without `changed` the demo preset as it is.
        function loadPreset(changed) {
            var preset = nodePeer.demoPreset()
            var amps = ["ACD_KV30Brilliant"]
            if (changed) {
                var document = JSON.parse(preset)
                amps.push("ACD_MarkIIWClassA")
                document.audioGraph.guitarNodes.G1.push({ nodeId: amps[1], nodeType: "dspUnit", QuarneId: amps[1],
                                                          dspUnitParameters: { bypass: false, bypassType: "Post" } })
                document.ftsw[0].push({ func: "ampcontrol2", colorA: 3, colorB: 0, customLabel: "", switchType: 0,
                                        isActive: true, linkGroup: 0 })
                document.exp.exp1.push({ func: "midi", channel: 0, cc: 7, toe: 127, heel: 0 })
                document.ftsw[5] = [{ func: "scene", sceneSlot: 1, ampControl1: false, ampControl2: false,
                                      spillover: false, colorA: 3, colorB: 0, customLabel: "",
                                      midiData: [{ channel: 2, pcValue: 5, ccNumber: 128, ccValue: 0 }],
                                      switchType: 0, isActive: false, linkGroup: 0 }]
                preset = JSON.stringify(document)
            }
            nodePeer.sendProductProfile({ "combos": amps })
            loads.clear()
            nodePeer.sendPreset(preset)
            tryVerify(function() {
                var first = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && first !== null && first.size === amps.length
            }, 20000, "the preset is loaded")
        }

        // An on/off function's blocks are switched in and out one by one, and a scene's flags are switched;
        // each change goes to the device as the function's new value.
        function test_footswitchKindSettingsAreEdited() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            loadPreset(true)
            tryCompare(row(editor, "footswitchFunction_1"), "text", "AMP CONTROL 2", 20000)
            compare(findChild(editor, "footswitchFunction_0").text, "ON/OFF")
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(findChild(settings, "onOffBlocks"), "visible", true, 5000)
            tryVerify(function() { return findChild(settings, "onOffBlock_1") !== null }, 5000, "two blocks")
            var fn = editor.selectedFunction
            compare(fn.nodeTexts, ["G1$ACD_KV30Brilliant"])
            compare(findChild(settings, "onOffBlock_0").checked, true)
            compare(findChild(settings, "onOffBlock_1").checked, false)
            var blockTexts = ["G1$ACD_KV30Brilliant", "G1$ACD_MarkIIWClassA"]
            // Both, the second alone, none, the first again.
            var clicks = [{ block: 1, nodes: blockTexts },
                          { block: 0, nodes: [blockTexts[1]] },
                          { block: 1, nodes: [] },
                          { block: 0, nodes: [blockTexts[0]] }]
            for (var i = 0; i < clicks.length; ++i) {
                var before = scriptedPeer.assignmentCommands().length
                var documents = scriptedPeer.assignmentFunctionDocuments().length
                var button = findChild(settings, "onOffBlock_" + clicks[i].block)
                clickSetting(editor, button)
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "click " + i)
                compare(commandsSince(before), ["set 0 0"], "click " + i)
                var sent = documentsSince(documents)[0]
                compare(sent.func, "on-off")
                compare(sent.nodes.map(function(node) { return node.groupId + "$" + node.nodeId }), clicks[i].nodes,
                        "click " + i)
                compare(fn.nodeTexts, clicks[i].nodes, "click " + i)
                deviceStoresSince(editor, before, documents)
                for (var b = 0; b < blockTexts.length; ++b)
                    compare(findChild(settings, "onOffBlock_" + b).checked, clicks[i].nodes.indexOf(blockTexts[b]) >= 0,
                            "click " + i + ", block " + b)
                if (i === 0)
                    saveScreenshot(editor, "footswitch_on_off_blocks")
            }

            // The footswitch's other function takes the shared fields of the edited one.
            var shared = [
                { name: "momentary", act: function() {
                    clickSetting(editor, findChild(findChild(settings, "switchTypeSwitch"), "switchSegment1"))
                }, key: "switchType", value: 1 },
                { name: "link group", act: function() { stepChoice(findChild(settings, "linkGroupChoice"), Qt.Key_Down) },
                  key: "linkGroup", value: 1 },
                { name: "colour off", act: function() { stepChoice(findChild(settings, "colorBChoice"), Qt.Key_Down) },
                  key: "colorB", value: 1 },
                { name: "label", act: function() {
                    var label = findChild(settings, "labelField")
                    label.forceActiveFocus()
                    label.selectAll()
                    keyClick(Qt.Key_Delete)
                    keyClick("x")
                    keyClick(Qt.Key_Return)
                }, key: "customLabel", value: "X" }
            ]
            for (i = 0; i < shared.length; ++i) {
                before = scriptedPeer.assignmentCommands().length
                documents = scriptedPeer.assignmentFunctionDocuments().length
                shared[i].act()
                tryVerify(function() { return commandsSince(before).length === 2 }, 5000, shared[i].name)
                compare(commandsSince(before), ["set 0 0", "set 0 1"], shared[i].name)
                var both = documentsSince(documents)
                compare([both[0].func, both[1].func], ["on-off", "ampcontrol2"], shared[i].name)
                compare([both[0][shared[i].key], both[1][shared[i].key]], [shared[i].value, shared[i].value],
                        shared[i].name)
                deviceStoresSince(editor, before, documents)
            }
            compare(findChild(editor, "footswitchFunction_1").fn.switchLink, 1, "the other function's link group")

            clickSettled(findChild(editor, "assignmentFootswitch_5"))
            tryVerify(function() {
                var first = findChild(editor, "footswitchFunction_0")
                return first !== null && first.fn !== null && first.fn.spillover !== undefined
            }, 5000, "the scene function")
            mouseClick(findChild(editor, "footswitchFunction_0"))
            tryCompare(findChild(settings, "sceneFlags"), "visible", true, 5000)
            compare(findChild(settings, "onOffBlocks").visible, false)
            // The scene's MIDI message row comes with the function; the flags are clicked once it stands, so
            // that no row moves in under a click.
            tryVerify(function() { return findChild(settings, "sceneMidi_0") !== null }, 5000, "the scene's message")
            var flags = ["ampControl1", "ampControl2", "spillover"]
            for (i = 0; i < flags.length; ++i) {
                documents = scriptedPeer.assignmentFunctionDocuments().length
                before = scriptedPeer.assignmentCommands().length
                clickSetting(editor, findChild(findChild(settings, flags[i] + "Setting"), "switchSegment1"))
                tryVerify(function() { return documentsSince(documents).length === 1 }, 5000, flags[i])
                sent = documentsSince(documents)[0]
                compare(sent.func, "scene")
                compare(sent[flags[i]], true, flags[i])
                for (var j = 0; j < flags.length; ++j)
                    compare(sent[flags[j]], j <= i, flags[i] + " leaves " + flags[j])
                tryCompare(editor.selectedFunction, flags[i], true, 5000)
                deviceStoresSince(editor, before, documents)
            }

            // Its MIDI message is edited field by field from the keyboard, an emptied program change or control
            // change sending none; removing and adding ask for the new list.
            tryVerify(function() { return findChild(settings, "sceneMidi_0") !== null }, 5000, "the scene's message")
            var message = findChild(settings, "sceneMidi_0")
            var list = editor.selectedFunction.midiList
            var edits = [
                { field: "sceneMidiCc", text: "11", expected: { channel: 2, pcValue: 5, ccNumber: 11, ccValue: 0 } },
                { field: "sceneMidiCcValue", text: "64", expected: { channel: 2, pcValue: 5, ccNumber: 11, ccValue: 64 } },
                { field: "sceneMidiProgram", text: "", expected: { channel: 2, pcValue: list.pcOffValue, ccNumber: 11,
                                                                    ccValue: 64 } },
                { field: "sceneMidiChannel", text: "3", expected: { channel: 3, pcValue: list.pcOffValue, ccNumber: 11,
                                                                    ccValue: 64 } },
                { field: "sceneMidiCc", text: "", expected: { channel: 3, pcValue: list.pcOffValue,
                                                              ccNumber: list.ccOffValue, ccValue: 64 } },
                { field: "sceneMidiCc", text: "7", expected: { channel: 3, pcValue: list.pcOffValue, ccNumber: 7,
                                                               ccValue: 64 } }
            ]
            for (i = 0; i < edits.length; ++i) {
                var name = edits[i].field + " " + JSON.stringify(edits[i].text)
                before = scriptedPeer.assignmentCommands().length
                documents = scriptedPeer.assignmentFunctionDocuments().length
                // The device's report of the last edit gives the rows anew.
                tryVerify(function() { return findChild(settings, "sceneMidi_0") !== null }, 5000, "the message")
                message = findChild(settings, "sceneMidi_0")
                var input = findChild(findChild(message, edits[i].field), "numberInput")
                input.forceActiveFocus()
                input.selectAll()
                keyClick(Qt.Key_Delete)
                for (var c = 0; c < edits[i].text.length; ++c)
                    keyClick(edits[i].text.charAt(c))
                keyClick(Qt.Key_Return)
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, name)
                compare(commandsSince(before), ["set 5 0"], name)
                sent = documentsSince(documents)[0]
                compare(sent.midiData, [edits[i].expected], name)
                compare(input.text, edits[i].text, name + " is shown")
                deviceStoresSince(editor, before, documents)
            }
            var bottom = findChild(editor, "functionSettingsFlick")
            mouseWheel(bottom, bottom.width / 2, bottom.height / 2, 0, -600)
            tryVerify(function() { return bottom.contentY > 0 }, 5000, "the settings scroll")
            saveScreenshot(editor, "footswitch_scene_settings")

            message = findChild(settings, "sceneMidi_0")
            var kept = edits[edits.length - 1].expected
            var listEdits = [
                { button: "removeSceneMidi", parent: message, expected: [] },
                { button: "addSceneMidiButton", parent: settings,
                  expected: [kept, { channel: 1, pcValue: list.pcOffValue, ccNumber: list.ccOffValue, ccValue: 0 }] }
            ]
            for (i = 0; i < listEdits.length; ++i) {
                documents = scriptedPeer.assignmentFunctionDocuments().length
                clickSetting(editor, findChild(listEdits[i].parent, listEdits[i].button))
                tryVerify(function() { return documentsSince(documents).length === 1 }, 5000, listEdits[i].button)
                compare(documentsSince(documents)[0].midiData, listEdits[i].expected, listEdits[i].button)
                compare(list.rowCount(), 1, "the rows wait for the device's report")
            }

            // Another kind of function leaves none of the scene's settings behind.
            clickSettled(findChild(editor, "assignmentFootswitch_0"))
            tryCompare(settings, "visible", false, 5000)
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "ON/OFF", 5000)
            mouseClick(findChild(editor, "footswitchFunction_0"))
            tryCompare(findChild(settings, "onOffBlocks"), "visible", true, 5000)
            compare(findChild(settings, "sceneFlags").visible, false)
            tryVerify(function() { return findChild(settings, "sceneMidi_0") === null }, 5000, "no MIDI rows")
            loadPreset(false)
        }

        function test_pedalFunctionsAreShownAddedAndRemoved() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            compare(findChild(editor, "expFunction_0").text, "Parameter sweep")

            mouseClick(findChild(editor, "expInput_2")) // MIDI Exp 1
            tryCompare(list, "count", 1, 5000)
            verify(findChild(editor, "expFunction_0").text.indexOf("MIDI CC") === 0)
            var before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "addMidiCcButton"))
            mouseClick(findChild(editor, "removeExpFunctionButton_0"))
            tryVerify(function() { return commandsSince(before).length === 2 }, 5000, "two commands")
            compare(commandsSince(before), ["add-exp 2", "remove-exp 2 0"])
            saveScreenshot(editor, "exp_pedal_assignment_editor")

            mouseClick(findChild(editor, "expInput_4")) // the toe switch
            tryCompare(findChild(editor, "expFunction_0"), "text", "On/off", 5000)
            compare(findChild(editor, "addMidiCcButton").visible, false)
            compare(findChild(editor, "addParameterButton").visible, false)
            // It takes a block of the chain to switch.
            var addBlock = findChild(editor, "addToeBlockButton")
            verify(addBlock.visible && addBlock.enabled, "a block to add")
            var documents = scriptedPeer.assignmentFunctionDocuments().length
            before = scriptedPeer.assignmentCommands().length
            mouseClick(addBlock)
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["add-exp 4"])
            var added = documentsSince(documents)[0]
            compare([added.func, added.groupId, added.nodeId], ["on-off", "G1", "ACD_KV30Brilliant"])
            saveScreenshot(editor, "exp_pedal_toe_switch")
            mouseClick(findChild(editor, "expInput_0"))
            compare(addBlock.visible, false, "only the toe switch takes blocks")
        }

        // A parameter sweep of a block of the chain is added, and a function's heel and toe are edited.
        function test_pedalParameterIsAddedAndSettingsEdited() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            tryVerify(function() { return findChild(editor, "addParameterButton").enabled }, 5000, "a parameter to add")
            var before = scriptedPeer.assignmentCommands().length
            var documents = scriptedPeer.assignmentFunctionDocuments().length
            mouseClick(findChild(editor, "addParameterButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["add-exp 0"])
            var added = documentsSince(documents)
            compare(added.length, 1)
            compare(added[0].func, "param")
            verify(added[0].nodeId.length > 0 && added[0].paramId.length > 0, "a block and a parameter")

            mouseClick(findChild(editor, "expInput_2")) // MIDI Exp 1
            tryCompare(list, "count", 1, 5000)
            mouseClick(findChild(editor, "expFunction_0"))
            tryCompare(findChild(editor, "expFunctionSettings"), "visible", true, 5000)
            saveScreenshot(editor, "exp_pedal_function_settings")
            var edits = [{ field: "expCcField", text: "11", key: "cc", value: 11 },
                         { field: "expToeField", text: "100", key: "toe", value: 100 }]
            for (var i = 0; i < edits.length; ++i) {
                before = scriptedPeer.assignmentCommands().length
                documents = scriptedPeer.assignmentFunctionDocuments().length
                var input = findChild(findChild(editor, edits[i].field), "numberInput")
                input.text = edits[i].text
                input.editingFinished()
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, edits[i].field)
                compare(commandsSince(before), ["change-exp 2 0"], edits[i].field)
                var sent = documentsSince(documents)
                compare(sent.length, 1)
                compare(sent[0][edits[i].key], edits[i].value, edits[i].field)
            }

            // Taper, on a MIDI function and on a sweep, goes to the chosen function; live mode and auto-on go to
            // every function of the input that has them. The functions show only what the device confirms, so
            // each request starts from the reported value.
            loadPreset(true)
            var settings = findChild(editor, "expFunctionSettings")
            var choices = [
                { input: 2, field: "expTaperChoice", key: "taper", value: "t30r", commands: ["0"] }, // one faster
                { input: 2, field: "expLiveModeSetting", key: "liveMode", value: true, commands: ["0"] },
                { input: 0, field: "expTaperChoice", key: "taper", value: "t30r", commands: ["0"] },
                { input: 0, field: "expAutoOnChoice", key: "expAutoOn", value: 1, commands: ["0"] }, // heel
                { input: 0, field: "expLiveModeSetting", key: "liveMode", value: true, commands: ["0", "1"] }
            ]
            for (i = 0; i < choices.length; ++i) {
                var name = choices[i].field + " on input " + choices[i].input
                if (editor.input !== choices[i].input) {
                    mouseClick(findChild(editor, "expInput_" + choices[i].input))
                    var sweep = choices[i].input === 0
                    tryCompare(list, "count", sweep ? 2 : 1, 5000)
                    tryVerify(function() {
                        var first = findChild(editor, "expFunction_0")
                        return first !== null && first.fn !== null
                                && (sweep ? first.fn.parameterId !== undefined : first.fn.cc !== undefined)
                    }, 5000, "the input's first function")
                    mouseClick(findChild(editor, "expFunction_0"))
                    tryCompare(settings, "visible", true, 5000)
                    compare(findChild(settings, "expAutoOnChoice").visible, sweep, "auto-on is a sweep's")
                    if (sweep)
                        saveScreenshot(editor, "exp_pedal_sweep_settings")
                }
                var control = findChild(settings, choices[i].field)
                verify(control.visible, name)
                before = scriptedPeer.assignmentCommands().length
                documents = scriptedPeer.assignmentFunctionDocuments().length
                if (choices[i].field === "expLiveModeSetting") {
                    mouseClick(findChild(control, "switchSegment1"))
                } else {
                    findChild(control, "choiceCombo").forceActiveFocus()
                    keyClick(Qt.Key_Down)
                }
                var expected = choices[i].commands.map(function(row) {
                    return "change-exp " + choices[i].input + " " + row
                })
                tryVerify(function() { return commandsSince(before).length === expected.length }, 5000, name)
                compare(commandsSince(before), expected, name)
                sent = documentsSince(documents)
                for (var k = 0; k < sent.length; ++k)
                    compare(sent[k][choices[i].key], choices[i].value, name + ", function " + k)
            }
            loadPreset(false)
        }
    }
}
