import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// At the window's usual and smallest sizes a note that shows moves no control: the preset library's reason
// why the device transfers no presets, and the setlists' and songs' reason why the device adds none, leave
// the name field, the buttons and the lists' rows where they stood when they go.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "NotesMoveNothing"
        property var layout: null

        // A case that stopped while disconnected leaves the device connected for the next.
        function cleanup() {
            if (layout && !backend.device.isConnected) {
                mouseClick(findChild(layout, "connectButton"))
                tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            }
            layout = null
        }

        function sizes() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }
        function createLayout(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 20000)
            return layout
        }
        // Where each named item stands in the window, as "name: y".
        // Where each item stands, as "name: y": from the top of `reference` (the window's content when not
        // given), or for the names in `fromBottom`, from the window's bottom, which the columns keep their
        // buttons against. A line the whole window gains above the work area (the notice that no device is
        // connected) shortens the work area as a whole and moves none of its rows or buttons so measured.
        function places(layout, names, reference, fromBottom) {
            var out = []
            for (var i = 0; i < names.length; ++i) {
                var item = findChild(layout, names[i])
                verify(item !== null && item.visible, names[i] + " is shown")
                waitForLayout(item)
                var y = fromBottom && fromBottom.indexOf(names[i]) >= 0
                        ? scene.height - item.mapToItem(scene, 0, 0).y - item.height
                        : item.mapToItem(reference || scene, 0, 0).y
                out.push(names[i] + ": " + Math.round(y))
            }
            return out
        }

        function test_theTransferReasonMovesNoButton_data() { return sizes() }
        function test_theTransferReasonMovesNoButton(data) {
            var layout = createLayout(data)
            var names = ["presetNameField", "savePresetButton", "clearPresetButton", "exportPresetsButton",
                         "importPresetsButton"]
            // The simulated device transfers no presets: the buttons are disabled and the reason says so from
            // the start, above the name field.
            compare(findChild(layout, "importPresetsButton").enabled, false)
            var reason = findChild(layout, "presetTransferUnserved")
            tryCompare(reason, "visible", true, 5000)
            verify(reason.text.indexOf("The simulated device does not import presets; connect a Vexa to import.") >= 0,
                   reason.text)
            waitForLayout(reason)
            var at = reason.mapToItem(scene, 0, 0)
            var field = findChild(layout, "presetNameField").mapToItem(scene, 0, 0)
            verify(at.y + reason.height <= field.y + 0.5, "the reason stands above the name field")
            saveScreenshot(layout, "notes_move_nothing_presets_" + data.tag)
            var shown = places(layout, names, null, names)

            // The device goes, and its reason with it: the name field and the buttons stay where they stood.
            clickSettled(findChild(layout, "disconnectButton"))
            tryCompare(backend.device, "isConnected", false, 20000)
            tryCompare(reason, "visible", false, 5000)
            compare(places(layout, names, null, names), shown, "the reason moved the buttons")
        }

        // The reason shows while the simulated device is connected, and goes with it.
        function test_theListsReasonMovesNoRow_data() {
            var rows = []
            var s = sizes()
            for (var i = 0; i < s.length; ++i) {
                rows.push({ tag: "setlists_" + s[i].tag, width: s[i].width, height: s[i].height, screen: "setlists",
                            note: "setlistNotAdded", names: ["setlistsListView", "moveSetlistUpButton", "removeSetlistsButton"],
                            bottom: ["moveSetlistUpButton", "removeSetlistsButton"] })
                rows.push({ tag: "songs_" + s[i].tag, width: s[i].width, height: s[i].height, screen: "songs",
                            note: "songNotAdded", names: ["songSearch", "songsListView", "removeSongsButton"],
                            bottom: ["removeSongsButton"] })
            }
            return rows
        }
        function test_theListsReasonMovesNoRow(data) {
            var layout = createLayout(data)
            clickSettled(findChild(layout, data.screen + "ScreenButton"))
            tryVerify(function() { return findChild(layout, "librarySlot").loaded }, 10000, data.screen + " is shown")
            var note = null
            tryVerify(function() { note = findChild(layout, data.note); return note !== null && note.visible }, 10000,
                      "the simulated device's reason shows")
            saveScreenshot(layout, "notes_move_nothing_" + data.tag)
            var workArea = findChild(layout, "librarySlot")
            var shown = places(layout, data.names, workArea, data.bottom)

            clickSettled(findChild(layout, "disconnectButton"))
            tryCompare(backend.device, "isConnected", false, 20000)
            tryCompare(note, "visible", false, 5000)
            compare(places(layout, data.names, workArea, data.bottom), shown, "the reason moved the list")
        }
    }
}
