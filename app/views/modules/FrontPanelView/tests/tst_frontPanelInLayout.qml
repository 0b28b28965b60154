import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// The desktop layout reaches the front panel over the simulated device, whose fixed footswitches are
// labelled as the display updater computes them.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        name: "FrontPanelInLayout"

        function test_theFrontPanelFromTheLayout() {
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            compare(findChild(layout, "frontPanelView"), null, "the front panel loads when first shown")
            mouseClick(findChild(layout, "frontPanelScreenButton"))
            // Loaded, and laid out by the layout: a click lands where the panel's buttons are only then.
            tryVerify(function() { var view = findChild(layout, "frontPanelView")
                                   return view !== null && view.width > 0 && view.height > 0 }, 5000)
            compare(findChild(layout, "signalPathSlot").visible, false)

            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var text = function(index, line) {
                return findChild(findChild(layout, "footswitch_" + index), line).text
            }
            tryCompare(findChild(findChild(layout, "footswitch_0"), "footswitchTopText"), "text", "BANK UP", 20000)
            compare(text(5, "footswitchTopText"), "BANK DOWN")
            compare(text(9, "footswitchBottomText"), "HOLD: TUNER")
            compare(text(4, "footswitchBottomText"), "HOLD: LOOPER")

            mouseClick(findChild(layout, "pedalsPageButton"))
            tryCompare(findChild(layout, "expPedalAssignmentEditor"), "visible", true)
            compare(findChild(layout, "footswitchAssignmentEditor").visible, false)
            mouseClick(findChild(layout, "footswitchesPageButton"))
            tryCompare(findChild(layout, "footswitchAssignmentEditor"), "visible", true)
            saveScreenshot(layout, "front_panel_in_layout")

            mouseClick(findChild(layout, "editorScreenButton"))
            tryCompare(findChild(layout, "signalPathSlot"), "visible", true)
        }
    }
}
