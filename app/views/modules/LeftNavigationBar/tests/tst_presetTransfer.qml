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

        function test_theControlsOpenTheDialogs() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var exportButton = findChild(transfer, "exportPresetsButton")
            var importButton = findChild(transfer, "importPresetsButton")
            tryCompare(importButton, "enabled", true, 5000)
            // The loaded preset is selected once the device reported it.
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length > 0 }, 20000)
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
            tryCompare(exportButton, "enabled", true, 5000)

            mouseClick(importButton)
            var chooser = findChild(transfer, "importFilesChooser")
            tryCompare(chooser, "opened", true, 5000)
            compare(chooser.nameFilters, ["Presets (*.preset)"])
            compare(chooser.selectMultiple, true)
            // Closed without a choice: nothing starts.
            chooser.cancel()
            compare(backend.presetsManager.importInProgress, false)
            compare(findChild(transfer, "presetTransferProgress").visible, false)
            mouseClick(exportButton)
            tryCompare(findChild(transfer, "exportFolderChooser"), "opened", true, 5000)
            compare(findChild(transfer, "exportFolderChooser").selectFolder, true)
            findChild(transfer, "exportFolderChooser").cancel()
            compare(backend.presetsManager.exportInProgress, false)
            saveScreenshot(transfer, "preset_transfer_bar")
        }
    }
}
