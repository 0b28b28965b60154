import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The looper page against the scripted peer, which reports the looper's data as the device does: the view
// shows the reported state, position and volume, and its volume controls reach the device.
ViewTestCase {
    id: testCase
    name: "LooperView"
    visible: true
    width: 900
    height: 640

    FrontPanelView {
        id: panel
        anchors.fill: parent
    }

    function commandsSince(count) { return scriptedPeer.deviceCommands().slice(count) }
    function sentSince(count, prefix) {
        return commandsSince(count).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    function test_looperShowsTheDevicesReportAndSetsItsVolume() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        mouseClick(findChild(panel, "looperPageButton"))
        var view = findChild(panel, "looperView")
        tryVerify(function () { return view.visible })

        // Playing after the effects, at full volume; then recording before them, quieter.
        nodePeer.sendLooperData(0, 1, 2)
        tryCompare(findChild(view, "looperStateText"), "text", "Playing", 10000)
        compare(findChild(view, "looperPositionText").text, "Instrument, after the effects")
        tryCompare(backend.looperManager, "volumePct", 100, 5000)
        compare(findChild(findChild(view, "looperVolumeSlider"), "sliderValue").text, "100 %")
        nodePeer.sendLooperData(-12, 0, 1)
        tryCompare(findChild(view, "looperStateText"), "text", "Recording", 10000)
        compare(findChild(view, "looperPositionText").text, "Instrument, before the effects")
        tryVerify(function () { return backend.looperManager.volumePct < 100 }, 5000, "the volume fell")
        var pct = backend.looperManager.volumePct
        compare(findChild(findChild(view, "looperVolumeSlider"), "sliderValue").text, pct + " %")
        saveScreenshot(panel, "looper_view")

        // Step up and down: the device's own step commands.
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(findChild(view, "looperVolumeUp"))
        tryVerify(function () { return sentSince(sent, "incrementLooperVolume").length === 1 }, 10000, "up")
        mouseClick(findChild(view, "looperVolumeDown"))
        tryVerify(function () { return sentSince(sent, "decrementLooperVolume").length === 1 }, 10000, "down")
        // The keyboard steps the slider as well.
        var slider = findChild(view, "looperVolumeSlider")
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        tryVerify(function () { return sentSince(sent, "incrementLooperVolume").length === 2 }, 10000, "key up")

        // A click on the slider sets the volume there; the view follows the device's answer only.
        var area = findChild(slider, "sliderMouseArea")
        sent = scriptedPeer.deviceCommands().length
        mouseClick(area, area.width * 0.9, area.height / 2)
        tryVerify(function () { return sentSince(sent, "setLooperVolumedB").length >= 1 }, 10000, "set")
        compare(backend.looperManager.volumePct, pct, "nothing changes before the device answers")
        nodePeer.sendLooperData(0, 0, 4)
        tryCompare(findChild(view, "looperStateText"), "text", "Stopped", 10000)
        tryCompare(findChild(slider, "sliderValue"), "text", "100 %", 5000)
        saveScreenshot(panel, "looper_view_stopped")
    }
}
