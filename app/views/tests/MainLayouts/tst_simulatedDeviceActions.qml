import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// Over the simulated device, every action it leaves undone is drawn disabled before any click, on every
// screen alike, with the device's reason shown whole at the control's area without hovering; a click on it
// asks nothing and shows nothing pending.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "SimulatedDeviceActions"
        property var layout: null

        function initTestCase() {
            compare(scriptedPeer, null, "the simulated device, no scripted peer")
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            layout = component.createObject(scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 5000)
            tryVerify(function() { return firstBlock() !== null }, 20000, "the preset's blocks are shown")
            compare(findChild(layout, "noDeviceNotice").visible, false, "a device is connected")
        }
        function cleanupTestCase() {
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

        // What each row needs shown before its control can be looked at.
        function prepare(setup) {
            if (setup === "block" || setup === "library") {
                showScreen("editor")
                var node = firstBlock()
                var tile = findChild(findChild(layout, "guitarLane0"), "block_" + node.nodeIdAsString)
                waitForLayout(tile)
                mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
                tryCompare(BlockSelection, "node", node)
                if (setup === "library") {
                    // The library opens to browse from a lane's "+"; a block is picked in it.
                    clickSettled(findChild(findChild(layout, "guitarLane2"), "addBlockButton"))
                    var library = null
                    tryVerify(function() { library = findChild(layout, "blockLibrary"); return library && library.visible },
                              5000, "the library opens to browse")
                    var blocks = findChild(library, "blockList")
                    var row = null
                    tryVerify(function() { row = blocks.itemAtIndex(0); return row !== null && row.height > 0 }, 10000)
                    waitForLayout(row)
                    mouseClick(row, row.width / 3, row.height / 2)
                    tryVerify(function() { return library.currentElement !== null && library.canChoose }, 5000,
                              "a block the chain could take")
                }
            } else if (setup === "footswitches" || setup === "pedals" || setup === "looper") {
                showScreen("frontPanel")
                tryVerify(function() { var view = findChild(layout, "frontPanelView")
                                       return view !== null && view.width > 0 }, 5000)
                mouseClick(findChild(layout, setup + "PageButton"))
                var editor = findChild(layout, setup === "pedals" ? "expPedalAssignmentEditor"
                                             : setup === "looper" ? "looperView" : "footswitchAssignmentEditor")
                tryCompare(editor, "visible", true, 5000)
                if (setup === "footswitches")
                    tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)
            } else if (setup === "settings") {
                showScreen("settings")
                var pageRow = null
                tryVerify(function() { pageRow = findChild(layout, "settingsPageRow_0"); return pageRow && pageRow.visible },
                          5000)
                mouseClick(pageRow)
                tryVerify(function() { var page = findChild(layout, "settingsPageLoader")
                                       return page.item && page.item.objectName === "globalSettingsPage" }, 5000)
            } else {
                showScreen(setup)
            }
        }

        function test_anActionTheDeviceLeavesUndoneIsRefusedBeforeTheClick_data() {
            return [
                { tag: "Add after", setup: "block", control: "addAfterButton", reason: "toolbarNote", key: "editBlocks" },
                { tag: "Replace", setup: "block", control: "replaceButton", reason: "toolbarNote", key: "editBlocks" },
                { tag: "Remove", setup: "block", control: "removeButton", reason: "toolbarNote", key: "editBlocks" },
                { tag: "Follows scenes", setup: "block", control: "sceneEditButton", reason: "sceneReasonText",
                  key: "editScenes" },
                { tag: "New scene", setup: "block", control: "newSceneButton", reason: "sceneReasonText", key: "editScenes" },
                { tag: "Copy scene", setup: "block", control: "copySceneButton", reason: "sceneReasonText",
                  key: "editScenes" },
                { tag: "Block preset save", setup: "block", page: "presets", control: "saveBlockPresetButton",
                  reason: "noBlockPresetsText", key: "blockPresets" },
                { tag: "Export", setup: "block", control: "exportPresetsButton", reason: "presetTransferUnserved",
                  key: "exportPresets" },
                { tag: "Import", setup: "block", control: "importPresetsButton", reason: "presetTransferUnserved",
                  key: "importPresets" },
                { tag: "Library Add", setup: "library", control: "chooseBlockButton", reason: "libraryUnservedReason",
                  key: "editBlocks" },
                { tag: "Library Try", setup: "library", control: "auditionButton", reason: "libraryUnservedReason",
                  key: "editBlocks" },
                { tag: "Add block on/off", setup: "footswitches", control: "add_onOff", reason: "assignmentsUnservedLine",
                  key: "editAssignments" },
                { tag: "Footswitch Add parameter", setup: "footswitches", control: "add_paramChange",
                  reason: "assignmentsUnservedLine", key: "editAssignments" },
                { tag: "Footswitch Remove", setup: "footswitches", control: "removeFunctionButton_0",
                  reason: "assignmentsUnservedLine", key: "editAssignments" },
                { tag: "Clear footswitch", setup: "footswitches", control: "clearFootswitchButton",
                  reason: "assignmentsUnservedLine", key: "editAssignments" },
                { tag: "Pedal Add parameter", setup: "pedals", control: "addParameterButton", reason: "pedalsUnservedLine",
                  key: "editAssignments" },
                { tag: "Pedal Add MIDI CC", setup: "pedals", control: "addMidiCcButton", reason: "pedalsUnservedLine",
                  key: "editAssignments" },
                { tag: "Looper volume", setup: "looper", control: "looperVolumeUp", reason: "looperUnservedReason",
                  key: "looper" },
                // The ribbon has no room for the sentence: the button says it in two words, beside the
                // connected device's note.
                { tag: "Tuner", setup: "editor", control: "tunerButton", reason: "tunerButton", key: "tuner",
                  text: "No tuner" },
                { tag: "Song Add", setup: "songs", control: "addSongButton", reason: "songNotAdded", key: "songs" },
                { tag: "Setlist Add", setup: "setlists", control: "addSetlistButton", reason: "setlistNotAdded",
                  key: "setlists" },
                { tag: "IR Import", setup: "irs", control: "importIRsButton", reason: "irImportHint",
                  key: "impulseResponses" },
                { tag: "Settings", setup: "settings", control: "settingsPageContent", reason: "pageUnservedReason",
                  key: "changeSettings" },
            ]
        }
        function test_anActionTheDeviceLeavesUndoneIsRefusedBeforeTheClick(data) {
            prepare(data.setup)
            if (data.page !== undefined)
                showDetailPage(layout, data.page)
            var control = findChild(layout, data.control)
            verify(control !== null, data.control)
            verify(backend.deviceManager.unservedReason(data.key).indexOf("The simulated device") === 0, data.key)
            var expected = data.text !== undefined ? data.text : backend.deviceManager.unservedReason(data.key)

            // Before any click: disabled, and the reason shown whole where the control is.
            tryCompare(control, "enabled", false, 5000)
            var reason = findChild(layout, data.reason)
            verify(reason !== null, data.reason)
            verify(reason.visible, data.reason + " is shown")
            verify(reason.text.indexOf(expected) >= 0, data.reason + ": " + reason.text)
            verify(reason.truncated !== true, data.reason + " is whole")
            var box = reason.mapToItem(layout, 0, 0)
            verify(box.x >= 0 && box.y >= 0 && box.x + reason.width <= layout.width + 0.5
                   && box.y + reason.height <= layout.height + 0.5, data.reason + " lies in the window")

            // A click asks nothing: no dialog, nothing pending, no refusal said after the fact.
            var chainSize = backend.signalChain.guitarGroupModelForIndex(0).size
            if (control.visible && control.width > 0)
                mouseClick(control)
            compare(backend.signalChain.pendingMoveNode, "")
            compare(backend.signalChain.guitarGroupModelForIndex(0).size, chainSize)
            compare(backend.presetsManager.importInProgress || backend.presetsManager.exportInProgress, false)
            var library = findChild(layout, "blockLibrary")
            if (library)
                compare(library.auditioning, false, "nothing on trial")
            verify(reason.text.indexOf("Not confirmed") < 0)
            saveScreenshot(layout, "simulated_refused_" + data.control)
        }
    }
}
