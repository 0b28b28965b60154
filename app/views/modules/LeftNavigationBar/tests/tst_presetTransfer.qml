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

        function test_theControlsAskForAFolderAndFiles() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var exportButton = findChild(transfer, "exportPresetsButton")
            var importButton = findChild(transfer, "importPresetsButton")
            compare(exportButton.enabled, false)
            compare(importButton.enabled, false)

            mouseClick(findChild(transfer, "exportFolderField"))
            keyClick("/"); keyClick("t")
            // The loaded preset is selected once the device reported it.
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length > 0 }, 20000)
            tryCompare(exportButton, "enabled", true, 5000)

            mouseClick(findChild(transfer, "importFilesField"))
            keyClick("x")
            tryCompare(importButton, "enabled", true, 5000)
            compare(findChild(transfer, "presetTransferProgress").visible, false)
            saveScreenshot(transfer, "preset_transfer_bar")
        }
    }
}
