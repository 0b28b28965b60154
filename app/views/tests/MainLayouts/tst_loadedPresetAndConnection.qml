import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// Over the simulated device: a loaded preset's name reaches the title and the name field at once, from every
// list and also after the field was typed in; a device that is connected is not offered for connecting; and
// nothing that needs the device can be started without one.
Item {
    id: scene
    width: 1280
    height: 800

    ViewTestCase {
        id: testCase
        name: "LoadedPresetAndConnection"
        property var layout: null

        function initTestCase() {
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            layout = component.createObject(scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
        }
        function cleanupTestCase() {
            layout.destroy()
        }

        function loadRow(tab, row) {
            mouseClick(findChild(layout, tab))
            var list = findChild(layout, "vexaList")
            var item = null
            tryVerify(function() { item = findChild(list, "presetRow_" + row); return item && item.text !== "<empty>" },
                      20000, tab + " row " + row)
            var name = item.text
            mouseClick(item)
            return name
        }
        function expectShown(name) {
            tryCompare(findChild(layout, "presetTitle"), "text", name, 20000)
            compare(findChild(layout, "presetNameField").text, name)
            compare(layout.windowTitle, name + " - Calvex Vexa editor")
        }

        function test_1_everyLoadedPresetIsNamedAtOnce() {
            expectShown(loadRow("factoryTab", 2))
            expectShown(loadRow("userTab", 1))
            // A typed name gives way to the next preset's own.
            var field = findChild(layout, "presetNameField")
            mouseClick(field)
            typeText(" edited")
            verify(field.text.indexOf(" edited") > 0)
            expectShown(loadRow("userTab", 3))
            saveScreenshot(layout, "loaded_preset_named")
        }

        function test_2_theConnectedDeviceIsNotOfferedAgain() {
            var connect = findChild(layout, "connectButton")
            tryVerify(function() { return findChild(layout, "device_0") !== null }, 20000)
            mouseClick(findChild(layout, "device_0"))
            compare(connect.enabled, false, "the picked device is the connected one")
            var note = findChild(layout, "connectedDeviceNote")
            verify(note.visible)
            verify(note.text.indexOf("Simulated device: presets and favourites only.") === 0, note.text)
            saveScreenshot(findChild(layout, "upperRibbon"), "upper_ribbon_connected_device")
        }

        function test_3_nothingThatNeedsTheDeviceStartsWithoutIt() {
            expectShown(loadRow("userTab", 1))
            var save = findChild(layout, "savePresetButton")
            var exportButton = findChild(layout, "exportPresetsButton")
            tryCompare(save, "enabled", true, 5000)
            // The simulated device exports nothing, and says so before the click.
            compare(exportButton.enabled, false)
            compare(findChild(layout, "presetTransferUnserved").visible, true)

            mouseClick(findChild(layout, "disconnectButton"))
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Not connected", 20000)
            compare(save.enabled, false)
            compare(exportButton.enabled, false)
            compare(findChild(layout, "presetTransferUnserved").visible, false, "no device, no device's reason")
            compare(findChild(layout, "connectedDeviceNote").visible, false)
            compare(findChild(layout, "connectButton").enabled, true, "now it can be connected")
            saveScreenshot(layout, "disconnected_nothing_to_save")

            mouseClick(findChild(layout, "device_0"))
            mouseClick(findChild(layout, "connectButton"))
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(save, "enabled", true, 20000)
        }
    }
}
