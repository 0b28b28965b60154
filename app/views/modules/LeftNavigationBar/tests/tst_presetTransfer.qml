import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import LeftNavigationBar 1.0

// The export and import controls of the preset library over the simulated device.
Item {
    id: scene
    width: 360
    height: 200

    PresetTransferBar {
        id: transfer
        width: scene.width
        listType: Selection.My
    }

    ViewTestCase {
        name: "PresetTransfer"

        // The simulated device transfers no presets: both actions are drawn disabled before any click, with
        // the reasons in their own words beside them, and a click opens no dialog and starts nothing.
        function test_theSimulatedDeviceSaysItTransfersNoPresets() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.deviceManager.simulatedDeviceConnected }, 20000, "the simulated device")
            var exportButton = findChild(transfer, "exportPresetsButton")
            var importButton = findChild(transfer, "importPresetsButton")
            var message = findChild(transfer, "presetTransferMessage")
            var unserved = findChild(transfer, "presetTransferUnserved")
            // The loaded preset is selected once the device reported it.
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length > 0 }, 20000)
            tryVerify(function() { return presetNavigator.loadedUserSlot > 0 }, 20000, "a user preset loaded")
            compare(importButton.enabled, false, "import is refused before the click")
            compare(exportButton.enabled, false, "export is refused before the click")
            verify(unserved.visible)
            compare(unserved.text, "The simulated device does not export presets; connect a Vexa to export.\n"
                                   + "The simulated device does not import presets; connect a Vexa to import.")

            mouseClick(importButton)
            mouseClick(exportButton)
            compare(findChild(transfer, "importFilesChooser").opened, false)
            compare(findChild(transfer, "exportFolderChooser").opened, false)
            compare(backend.presetsManager.importInProgress, false)
            compare(backend.presetsManager.exportInProgress, false)
            saveScreenshot(transfer, "preset_transfer_simulated_import")

            // Preset files dropped on the library are not sent either, nothing waits for an answer that
            // would never come, and the reason is not said a second time.
            var folder = viewTest.makeFolder("simulated import")
            compare(transfer.importFiles([backend.localFileUrl(folder + "/lead.preset")]), false)
            compare(message.visible, false, "the reason shows once")
            compare(backend.presetsManager.importInProgress, false)
            compare(backend.presetsManager.problem, "")
            verify(message.text.indexOf("switched on") < 0)
            saveScreenshot(transfer, "preset_transfer_bar")
        }
    }
}
