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

        // Every function's form and Add is in sight, whole, at a large and a small window, the panel scrolled
        // to its bottom where it is taller than the window.
        function test_theFunctionFormsFitTheWindow_data() {
            return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
        }
        function test_theFunctionFormsFitTheWindow(data) {
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            mouseClick(findChild(layout, "frontPanelScreenButton"))
            tryVerify(function() { var view = findChild(layout, "frontPanelView")
                                   return view !== null && view.width > 0 && view.height > 0 }, 5000)
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var view = findChild(layout, "frontPanelView")
            var editor = findChild(layout, "footswitchAssignmentEditor")
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)
            var flick = findChild(view, "frontPanelFlick")
            var shown = function(name, item) {
                var p = item.mapToItem(layout, 0, 0)
                var area = flick.mapToItem(layout, 0, 0)
                verify(item.visible && item.width > 0, name + " shown")
                verify(p.x >= area.x && p.x + item.width <= area.x + flick.width + 0.5,
                       name + " whole across: " + p.x + "+" + item.width + " in " + area.x + "+" + flick.width)
                verify(p.y >= area.y && p.y + item.height <= area.y + flick.height + 0.5,
                       name + " whole down: " + p.y + "+" + item.height + " in " + area.y + "+" + flick.height)
            }
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            waitForRendering(layout)
            var adds = ["add_onOff", "add_paramChange", "add_scene", "add_looper", "add_ampControl1", "add_ampControl2",
                        "add_midiCc", "add_midiPc"]
            for (var i = 0; i < adds.length; ++i)
                shown(adds[i], findChild(editor, adds[i]))
            var forms = ["onOffForm", "plainForm", "sceneForm", "looperForm", "paramChangeForm"]
            for (i = 0; i < forms.length; ++i)
                shown(forms[i], findChild(editor, forms[i]))
            // Every field and button reads whole, the block's name in its choice included.
            compare(cutTexts(findChild(editor, "functionForms")), [])
            // The assigned function names its block whole beside its name.
            compare(findChild(editor, "functionRowDetail_0").text, "KV 30 Brilliant")
            compare(cutTexts(findChild(editor, "footswitchFunction_0")), [])
            saveScreenshot(layout, "front_panel_function_forms_" + data.tag)

            flick.contentY = 0
            waitForRendering(layout)
            mouseClick(findChild(layout, "pedalsPageButton"))
            var pedals = findChild(layout, "expPedalAssignmentEditor")
            tryCompare(pedals, "visible", true)
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            waitForRendering(layout)
            var pedalAdds = ["addParameterButton", "addMidiCcButton"]
            for (i = 0; i < pedalAdds.length; ++i)
                shown(pedalAdds[i], findChild(pedals, pedalAdds[i]))
            saveScreenshot(layout, "front_panel_pedal_forms_" + data.tag)
        }
    }
}
