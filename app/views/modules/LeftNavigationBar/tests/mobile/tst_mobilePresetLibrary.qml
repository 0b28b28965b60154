import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import Singletones 1.0
import LeftNavigationBar 1.0

// The phone's preset library over the simulated device: the loaded preset is drawn in the accent as on
// the desktop, a preset picked beside it in the picked colour, and the two never look alike.
Item {
    id: scene
    width: LayoutMetrics.mobileWindowWidth
    height: LayoutMetrics.mobileWindowHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    MobilePresetLibrary {
        id: library
        anchors.fill: parent
    }

    ViewTestCase {
        name: "MobilePresetLibrary"

        function colour(c) { return String(c) }
        function rowAt(row) {
            var list = findItem(library, "mobilePresetList")
            list.positionViewAtIndex(row, ListView.Contain)
            var item = null
            tryVerify(function() { item = findItem(list, "mobilePresetRow_" + row); return item !== null }, 5000)
            return item
        }
        // The rows of two presets other than the loaded one.
        function otherRows(list) {
            var rows = []
            for (var i = 0; i < list.count && rows.length < 2; ++i) {
                var index = list.model.getDisplayIndex(i)
                if (index > 0 && index !== presetNavigator.currentDisplayIndex && rowAt(i).text !== "<empty>")
                    rows.push(i)
            }
            return rows
        }
        function looksLoaded(item) {
            var text = findItem(item, "rowText")
            return colour(findItem(item, "rowMarker").color) === colour(Theme.loaded)
                   && colour(text.color) === colour(Theme.loaded) && text.font.bold
        }
        function looksPicked(item) {
            return colour(item.color) === colour(Theme.selection)
        }

        function test_theLoadedPresetLooksLoadedAndAPickedOneLooksPicked() {
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
            var list = findItem(library, "mobilePresetList")
            tryVerify(function() { return list.count > 2 }, 20000, "the user presets are listed")
            var rows = otherRows(list)
            compare(rows.length, 2, "two other presets")
            var tapped = rowAt(rows[0])
            var displayIndex = list.model.getDisplayIndex(rows[0])
            mouseClick(tapped)
            tryCompare(presetNavigator, "currentDisplayIndex", displayIndex, 20000)
            tryCompare(backend.signalChain, "presetName", tapped.text, 20000)
            tapped = rowAt(rows[0])
            tryVerify(function() { return looksLoaded(tapped) }, 5000, "the loaded preset in the accent")
            verify(!looksPicked(tapped), "not in the picked colour")
            for (var i = 0; i < list.count; ++i) {
                if (i !== rows[0] && list.model.getDisplayIndex(i) > 0)
                    verify(!looksLoaded(rowAt(i)) && !looksPicked(rowAt(i)), "row " + i + " is plain")
            }
            waitForRendering(library)
            saveScreenshot(scene, "mobile_preset_library_loaded")

            // A preset picked beside the loaded one: each keeps its own look.
            presetNavigator.addPresetToSelection(Selection.My, list.model.getDisplayIndex(rows[1]))
            var picked = rowAt(rows[1])
            tryVerify(function() { return looksPicked(picked) }, 5000, "the picked preset in the picked colour")
            verify(!looksLoaded(picked), "a picked preset is not drawn as loaded")
            tapped = rowAt(rows[0])
            verify(looksLoaded(tapped), "the loaded preset keeps the accent")
            verify(colour(Theme.loaded) !== colour(Theme.selection))
            waitForRendering(library)
            saveScreenshot(scene, "mobile_preset_library_loaded_and_picked")
            presetNavigator.resetPresetSelection()
        }
    }
}
