import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// The editor's first start, with no device remembered: the start's own connection attempt is under way (its
// device does not answer until the test lets it), and the window says from its first frame that it is
// connecting, never that no device is connected.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "FirstFramePeer"
        property var layout: null

        function cleanupTestCase() {
            scriptedPeer.releaseStart()
            if (layout)
                layout.destroy()
        }

        function test_theFirstFrameSaysTheDeviceIsConnecting() {
            compare(backend.device.isConnected, false, "the start's attempt waits for the device")
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            layout = component.createObject(scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            var notice = findChild(layout, "noDeviceNotice")
            var noticeText = findChild(notice, "noDeviceNoticeText")
            var status = findChild(layout, "connectionStatusText")
            // What the layout's first frame draws.
            compare(noticeText.text, "Connecting to the device\u2026 Until it answers, nothing can be changed on it.")
            compare(status.text, "Connecting\u2026")
            waitForRendering(layout)
            compare(notice.visible, true)
            compare(noticeText.text, "Connecting to the device\u2026 Until it answers, nothing can be changed on it.")
            compare(status.text, "Connecting\u2026")
            saveScreenshot(layout, "first_frame_connecting")

            // Once the device answers, it is connected and the line goes.
            scriptedPeer.releaseStart()
            tryCompare(status, "text", "Connected", 20000)
            tryCompare(notice, "visible", false, 5000)
            compare(backend.deviceManager.connectionInProgress, false)
        }
    }
}
