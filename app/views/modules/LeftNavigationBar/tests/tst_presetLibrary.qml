import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import Singletones 1.0
import LeftNavigationBar 1.0

// Loading, renaming and saving a user preset from the library, over the simulated device.
Item {
    id: scene
    width: 360
    height: 720

    LeftNavigationBar {
        id: library
        width: scene.width
        height: scene.height
    }

    ViewTestCase {
        id: testCase
        name: "PresetLibrary"

        // The first listed preset that is not the loaded one.
        function otherPresetRow(list) {
            var model = list.model
            for (var row = 0; row < model.size; ++row) {
                var item = findRow(list, row)
                if (item && item.text !== "<empty>" && model.getDisplayIndex(row) !== presetNavigator.currentDisplayIndex)
                    return row
            }
            return -1
        }

        function findRow(list, row) {
            list.positionViewAtIndex(row, ListView.Contain)
            return findChild(list, "presetRow_" + row)
        }

        function init() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected to the simulated device")
            mouseClick(findChild(library, "userTab"))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return list.count > 1 && otherPresetRow(list) >= 0 }, 20000, "user presets listed")
        }

        function test_1_loadPresetFromTheList() {
            var list = findChild(library, "vexaList")
            var row = otherPresetRow(list)
            var item = findRow(list, row)
            var displayIndex = list.model.getDisplayIndex(row)
            var presetName = item.text
            mouseClick(item)
            tryCompare(presetNavigator, "currentDisplayIndex", displayIndex, 20000)
            compare(presetNavigator.currentPresetType, Selection.My)
            tryCompare(backend.signalChain, "presetName", presetName, 20000)
            tryCompare(findRow(list, row), "loaded", true, 5000, "the loaded preset is marked as loaded")
            saveScreenshot(library, "preset_library_loaded")
        }

        function test_2_renameAndSaveTheLoadedPreset() {
            var list = findChild(library, "vexaList")
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
            var displayIndex = presetNavigator.currentDisplayIndex
            verify(displayIndex > 0)
            // Alternates between two names, so that every run changes the name whatever the last one left.
            var newName = backend.signalChain.presetName === "view test a" ? "view test b" : "view test a"

            var field = findChild(library, "presetNameField")
            tryCompare(field, "enabled", true)
            mouseClick(field)
            keySequence(StandardKey.SelectAll)
            typeText(newName)
            compare(field.text, newName)
            mouseClick(findChild(library, "savePresetButton"))
            // Asked first, as the stored preset is replaced.
            var dialog = findChild(library, "savePresetDialog")
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.title, "Save over user preset " + displayIndex + "?")
            saveWindowScreenshot(library, "preset_library_save_asked")
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))

            tryCompare(backend.signalChain, "presetName", newName, 20000)
            var row = list.model.getListIndexByDisplayIndex(displayIndex)
            tryVerify(function() { return list.model.getListItemName(row) === newName }, 20000,
                      "the list shows the saved name")
            tryCompare(findRow(list, row), "text", newName)
            saveScreenshot(library, "preset_library_renamed")
        }
        // The star of a user preset asks the device to make it a favourite, dimmed until the device says
        // so; a second click takes it out again. The favourites list follows the device.
        function test_3_starMarksAndUnmarksAFavourite() {
            var list = findChild(library, "vexaList")
            var favourites = presetListSelector.getPresetsModel(Selection.Favorite)
            // A preset that is not a favourite yet, made one when every preset is.
            var row = -1
            for (var r = 0; r < list.model.size && row < 0; ++r) {
                var item = findRow(list, r)
                if (item && item.text !== "<empty>" && list.favoriteSlots.indexOf(list.model.getDisplayIndex(r)) < 0)
                    row = r
            }
            verify(row >= 0, "a user preset that is no favourite")
            var slot = list.model.getDisplayIndex(row)
            var count = favourites.size
            var star = findChild(findRow(list, row), "favoriteStar")
            verify(star.visible)
            compare(findRow(list, row).favorite, false)

            mouseClick(star)
            // Asked for: dimmed at once, filled only when the device has added it.
            compare(findRow(list, row).favoritePending, true)
            compare(findRow(list, row).favorite, false)
            tryVerify(function() { return findRow(list, row).favorite }, 10000, "the device made it a favourite")
            compare(findRow(list, row).favoritePending, false)
            tryCompare(favourites, "size", count + 1, 10000)
            verify(presetListSelector.favoriteUserSlots.indexOf(slot) >= 0)
            compare(findChild(library, "favouriteNote").shown, false)
            saveScreenshot(library, "preset_library_star_marked")

            mouseClick(findChild(findRow(list, row), "favoriteStar"))
            tryVerify(function() { return !findRow(list, row).favorite }, 10000, "the device took it out")
            tryCompare(favourites, "size", count, 10000)
            verify(presetListSelector.favoriteUserSlots.indexOf(slot) < 0)
            saveScreenshot(library, "preset_library_star_unmarked")
        }

        function rectOf(item) {
            var at = item.mapToItem(scene, 0, 0)
            return Qt.rect(at.x, at.y, item.width, item.height)
        }
        function intersects(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }

        // A factory preset loaded: Save and Clear are greyed, and the line right above them says why,
        // covering none of the library's controls. The factory tab says that the simulated device lists its
        // user presets there.
        function test_4_aFactoryPresetSaysWhyItIsNotSaved() {
            var reason = findChild(library, "presetSaveReason")
            var factoryNote = findChild(library, "factoryListNote")
            compare(reason.shown, false, "a user preset is loaded")
            compare(factoryNote.visible, false, "the user tab")
            mouseClick(findChild(library, "factoryTab"))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return list.count > 1 }, 20000, "factory presets listed")
            verify(factoryNote.visible)
            compare(factoryNote.text, "The simulated device has no factory presets: it lists its user presets here, so a change to a user preset shows here too.")
            var item = findRow(list, 1)
            mouseClick(item)
            tryCompare(presetNavigator, "currentPresetType", Selection.Factory, 20000)
            tryCompare(presetNavigator, "loadedUserSlot", -1, 20000)
            var save = findChild(library, "savePresetButton")
            tryCompare(save, "enabled", false, 5000)
            compare(findChild(library, "clearPresetButton").enabled, false)
            tryCompare(reason, "shown", true, 5000)
            compare(reason.text, "A factory preset is not saved or cleared: only user presets are.")
            compare(reason.opacity, 1)
            var at = rectOf(reason)
            var saveAt = rectOf(save)
            verify(at.y + at.height <= saveAt.y && saveAt.y - (at.y + at.height) <= 2 * Theme.spacing,
                   "right above Save: " + (at.y + at.height) + " before " + saveAt.y)
            var controls = ["presetNameField", "savePresetButton", "clearPresetButton", "exportPresetsButton",
                            "importPresetsButton", "presetSearch", "vexaList"]
            for (var i = 0; i < controls.length; ++i)
                verify(!intersects(at, rectOf(findChild(library, controls[i]))), "the reason covers " + controls[i])
            compare(findChild(library, "presetRenameNote").visible, false, "one word in the line")
            waitForRendering(library)
            saveScreenshot(library, "preset_library_factory_preset_loaded")

            // A user preset again, for what runs after.
            mouseClick(findChild(library, "userTab"))
            tryVerify(function() { return otherPresetRow(findChild(library, "vexaList")) >= 0 }, 20000)
            list = findChild(library, "vexaList")
            mouseClick(findRow(list, otherPresetRow(list)))
            tryVerify(function() { return presetNavigator.loadedUserSlot > 0 }, 20000, "a user preset loaded")
            tryCompare(reason, "shown", false, 5000)
            compare(factoryNote.visible, false)
        }
    }
}
