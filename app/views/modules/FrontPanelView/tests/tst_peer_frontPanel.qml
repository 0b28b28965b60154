import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The footswitches over the simulated device, with the scripted peer reporting the presets-mode layout
// (the simulated device reports no settings): the tiles show what the display updater computes, and a tile
// pressed on screen runs the same executor as the device's own footswitches.
Item {
    id: scene
    width: 1000
    height: 760

    FrontPanelView {
        id: view
        anchors.fill: parent
    }

    ViewTestCase {
        name: "FrontPanelFootswitches"

        function tile(index) { return findChild(view, "footswitch_" + index) }
        function topText(index) { return findChild(tile(index), "footswitchTopText").text }
        function bottomText(index) { return findChild(tile(index), "footswitchBottomText").text }

        function click(index) {
            mousePress(tile(index))
            mouseRelease(tile(index))
        }

        function loadedPresetShownOn(index) {
            return backend.signalChain.presetName.toUpperCase() === bottomText(index)
        }

        function test_presetFootswitchesLoadTheirPresetsThroughTheBanks() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
            scriptedPeer.sendPresetFootswitchLayout(0) // six presets a bank
            tryVerify(function() { return bottomText(7).length > 0 }, 20000, "the preset footswitches are labelled")
            // The user presets' numbers and names, around bank up and down, mode and tap.
            compare(topText(0), "BANK UP")
            compare(topText(5), "BANK DOWN")
            var firstBank = [bottomText(1), bottomText(2), bottomText(3), bottomText(6), bottomText(7), bottomText(8)]
            for (var i = 0; i < firstBank.length; ++i)
                verify(firstBank[i].length > 0, "preset footswitch " + i + " is named")

            click(0) // bank up: the second bank's presets
            tryVerify(function() { return bottomText(7) !== firstBank[4] }, 5000, "the next bank is shown")
            var secondBankPreset = bottomText(7)
            click(7)
            tryVerify(function() { return loadedPresetShownOn(7) }, 20000, "the preset of the second bank loads")
            compare(bottomText(7), secondBankPreset)
            var loadedLight = tile(7).lightColor
            tryVerify(function() { return tile(7).lightColor !== tile(8).lightColor }, 5000,
                      "the loaded preset's light stands out")
            saveScreenshot(view, "front_panel_second_bank_loaded")

            click(5) // bank down
            tryCompare(findChild(tile(7), "footswitchBottomText"), "text", firstBank[4], 5000)
            // The keyboard presses a footswitch as the mouse does.
            tile(7).forceActiveFocus()
            keyPress(Qt.Key_Space)
            keyRelease(Qt.Key_Space)
            tryVerify(function() { return loadedPresetShownOn(7) }, 20000, "the first bank's preset loads")
            tryCompare(tile(7), "lightColor", loadedLight, 5000)
            saveScreenshot(view, "front_panel_first_bank_loaded")
        }
    }
}
