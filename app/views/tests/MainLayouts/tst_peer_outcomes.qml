import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// What a player sees when the device stays silent: an export and an impulse-response import that the device
// never answers, and a setting it never confirms, each shown in the window where it was started, over the
// scripted peer (which answers none of them unless told to).
Item {
    id: scene
    width: 1280
    height: 800

    ViewTestCase {
        id: testCase
        name: "OutcomesPeer"
        property var layout: null

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            layout = component.createObject(scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }
        function cleanupTestCase() {
            layout.destroy()
        }

        // The top notice, or one of those listed below it once the list is opened.
        function noticeShown(text) {
            var host = findChild(layout, "snackbarHost")
            if (host.text === text)
                return true
            if (host.count < 2)
                return false
            host.expanded = true
            var shown = false
            for (var row = 1; row < host.count; ++row) {
                var card = findChild(host, "notice_" + row)
                if (card && card.text === text)
                    shown = true
            }
            host.expanded = false
            return shown
        }

        function test_1_aSilentExport() {
            layout.screen = "editor"
            mouseClick(findChild(layout, "userTab"))
            var list = findChild(layout, "vexaList")
            var row = null
            tryVerify(function() { row = findChild(list, "presetRow_0"); return row !== null }, 20000, "presets listed")
            mouseClick(row)
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length > 0 }, 20000, "a preset chosen")

            scriptedPeer.answersPresetTransfers = false
            var exportButton = findChild(layout, "exportPresetsButton")
            tryCompare(exportButton, "enabled", true, 5000)
            mouseClick(exportButton)
            var chooser = findChild(layout, "exportFolderChooser")
            tryCompare(chooser, "opened", true, 5000)
            chooser.accept([backend.localFileUrl(viewTest.makeFolder("silent export"))])
            tryCompare(backend.presetsManager, "exportInProgress", true, 5000)

            // The device's silence ends the export within its time-out, and the page says what to do.
            var problem = findChild(layout, "presetTransferProblem")
            tryCompare(problem, "visible", true, 30000)
            compare(problem.text, "The device did not answer, so the export stopped. Check that it is switched on "
                                  + "and connected, then export again.")
            verify(noticeShown("Export Failed. Please Try Again."), "the notice is shown too")
            tryCompare(findChild(findChild(layout, "snackbarHost"), "snackbar"), "opacity", 1)
            saveScreenshot(layout, "outcome_silent_export")
        }

        function test_2_aSilentImpulseResponseImport() {
            scriptedPeer.sendUserIRList(["Room"])
            mouseClick(findChild(layout, "irsScreenButton"))
            var importButton = null
            tryVerify(function() { importButton = findChild(layout, "importIRsButton")
                                   return importButton && importButton.visible && importButton.enabled }, 10000)
            var path = viewTest.makeFolder("silent irs") + "/Cab.wav"
            verify(viewTest.writeImpulseResponse(path))
            mouseClick(importButton)
            var chooser = findChild(layout, "irFilesChooser")
            tryCompare(chooser, "opened", true, 5000)
            chooser.accept([backend.localFileUrl(path)])

            var problem = findChild(layout, "irImportProblem")
            tryCompare(problem, "visible", true, 45000)
            compare(problem.text, "The device did not answer, so the import stopped. Check that it is switched on "
                                  + "and connected, then import the rest again.")
            compare(findChild(layout, "irImportProgress").visible, false)
            verify(!noticeShown("Connection Unsuccessful. Please Try Again."), "the connection itself is not blamed")
            saveScreenshot(layout, "outcome_silent_ir_import")
        }

        function test_3_aSettingTheDeviceDoesNotConfirm() {
            mouseClick(findChild(layout, "settingsScreenButton"))
            var view = null
            tryVerify(function() { view = findChild(layout, "settingsView"); return view !== null }, 10000)
            var row = null
            tryVerify(function() { row = findChild(view, "settingsPageRow_9"); return row && row.visible }, 10000)
            mouseClick(row)
            var loader = findChild(view, "settingsPageLoader")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.objectName === "userPreferencesPage" },
                      5000)
            var looper = findChild(loader.item, "looperPositionSetting")
            var combo = findChild(looper, "choiceCombo")
            var before = looper.currentIndex
            verify(before >= 0)
            var wanted = before === 3 ? 2 : before + 1
            combo.forceActiveFocus()
            keyClick(before === 3 ? Qt.Key_Up : Qt.Key_Down)
            var command = "looperPosition value=" + wanted
            tryVerify(function() { return scriptedPeer.deviceCommands().indexOf(command) >= 0 }, 5000, command)

            var note = findChild(looper, "settingNote")
            tryCompare(note, "visible", true, 10000)
            compare(note.text, "Not confirmed by the device")
            compare(combo.currentIndex, before, "the device's value stays shown")
            saveScreenshot(layout, "outcome_unconfirmed_setting")

            // A late confirmation clears it.
            verify(scriptedPeer.confirmCommand(command))
            tryCompare(combo, "currentIndex", wanted, 5000)
            tryCompare(note, "visible", false, 5000)
            mouseClick(findChild(layout, "editorScreenButton"))
        }
    }
}
