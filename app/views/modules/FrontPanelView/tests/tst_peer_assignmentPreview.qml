import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The footswitch beside the assignment editor's list, over the simulated device with the scripted peer
// offering the amp of its preset: it shows what the footswitch's functions put on the device's screen, and
// pressing it switches them as the footswitch would, the device taking the change.
Item {
    id: scene
    width: 900
    height: 560

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    SignalSpy {
        id: reports
        target: backend.signalChain
        signalName: "parameterUpdateReceived"
    }

    ViewTestCase {
        name: "AssignmentPreview"

        function ownChangeReported() {
            for (var i = 0; i < reports.count; ++i) {
                if (reports.signalArguments[i][3] === true)
                    return true
            }
            return false
        }

        function test_previewShowsAndSwitchesTheFunctions() {
            tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
            nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function () {
                var first = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && first !== null && first.size === 1
            }, 20000, "the demo preset is loaded with its amp")
            var amp = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var bypass = amp.parametersModel.bypass
            var editor = createTemporaryQmlObject(
                        "import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }", scene)
            var preview = findChild(editor, "assignmentPreview")
            // The first footswitch switches the amp on and off: it shows the amp's whole name, which fits the
            // tile (the device's screen has the short one), its light off.
            verify(amp.nodeName !== amp.shortNodeName, amp.nodeName)
            tryCompare(findChild(preview, "footswitchTopText"), "text", amp.nodeName, 10000)
            compare(findChild(preview, "footswitchBottomText").text, "")
            compare(preview.lightColor, 0)

            var wasOn = bypass.toggled
            reports.clear()
            mouseClick(preview)
            tryVerify(function () { return bypass.toggled !== wasOn }, 5000, "the amp is switched")
            tryVerify(ownChangeReported, 10000, "the device reports the change back")
            compare(preview.lightColor, 3) // the function's active colour, red
            waitForRendering(editor)
            saveScreenshot(editor, "footswitch_assignment_preview_on")

            reports.clear()
            mouseClick(preview)
            tryVerify(function () { return bypass.toggled === wasOn }, 5000, "the amp is switched back")
            tryVerify(ownChangeReported, 10000, "the device reports the change back")
            compare(preview.lightColor, 0)

            // A footswitch sending a MIDI message shows its name; an empty one shows "+" and cannot be pressed.
            clickSettled(findChild(editor, "assignmentFootswitch_4"))
            tryCompare(findChild(preview, "footswitchTopText"), "text", "MIDI CC", 5000)
            clickSettled(findChild(editor, "assignmentFootswitch_9"))
            tryCompare(findChild(preview, "footswitchTopText"), "text", "+", 5000)
            verify(!preview.enabled)
        }
    }
}
