import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import ViewTests 1.0
import Singletones 1.0
import CloudPresets 1.0

// The phone's cloud library when the cloud cannot be had: a category or a search that does not come back
// says so instead of showing an empty result, and a preset whose document cannot be fetched ends its
// download with the reason.
Item {
    id: scene
    width: LayoutMetrics.mobileWindowWidth
    height: LayoutMetrics.mobileWindowHeight

    Item {
        id: area
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: inputPanel.active ? inputPanel.y : parent.height
    }
    InputPanel {
        id: inputPanel
        z: 1
        width: parent.width
        y: active ? parent.height - height : parent.height
    }
    VirtualKeys {
        id: keys
        panel: inputPanel
    }

    Component {
        id: screenComponent
        MobileCloudPresets { anchors.fill: parent }
    }

    ViewTestCase {
        name: "MobileCloud"

        function initTestCase() {
            cloudServices.addPresets("featured", 3)
            cloudServices.addPresets("popular", 2)
        }
        function init() {
            cloudServices.setServiceFault("", "none")
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
        }
        function cleanup() {
            cloudServices.setServiceFault("", "none")
        }

        function open() {
            var screen = createTemporaryObject(screenComponent, area)
            verify(screen !== null)
            return screen
        }

        function test_anUnreachableCloudIsNoEmptyResult() {
            cloudServices.setServiceFault("/api/tone/", "unreachable")
            var screen = open()
            var list = findChild(screen, "mobileCloudList")
            var failed = findChild(screen, "mobileCloudFailed")
            // While the first answer is awaited, it says so.
            compare(findChild(screen, "mobileCloudEmpty").title, "Looking in the cloud library\u2026")
            tryCompare(screen, "listState", "failed", 15000)
            compare(failed.visible, true)
            compare(failed.title, "The presets could not be fetched")
            compare(failed.detail, "The cloud library could not be reached. Check your internet connection, then try again.")
            compare(list.visible, false)
            compare(findChild(screen, "mobileCloudDownload").visible, false, "nothing is offered from a list not shown")
            saveScreenshot(screen, "mobile_cloud_unreachable")

            // A search while the cloud is out of reach fails the same way, not as "nothing found".
            var search = findChild(screen, "mobileCloudSearch")
            mouseClick(search)
            tryCompare(inputPanel, "active", true, 5000)
            keys.type(this, "Blues")
            compare(search.text, "Blues")
            keys.press(this, Qt.Key_Return)
            tryCompare(screen, "searching", true)
            tryCompare(screen, "listState", "failed", 15000)
            compare(failed.title, "The search failed")
            compare(failed.detail, "The cloud library could not be reached. Check your internet connection, then try again.")
            compare(failed.visible, true)
            saveScreenshot(screen, "mobile_cloud_search_unreachable")

            // Back in reach, a category lists its presets again.
            cloudServices.setServiceFault("/api/tone/", "none")
            mouseClick(findChild(screen, "mobileCloudCategory_popular"))
            tryCompare(screen, "listState", "loaded", 15000)
            tryCompare(list, "count", 2, 15000)
            compare(list.visible, true)
            compare(failed.visible, false)
        }

        function test_aFailedFetchEndsTheDownloadWithItsReason() {
            var screen = open()
            var list = findChild(screen, "mobileCloudList")
            tryCompare(list, "count", 3, 15000)
            var row = null
            tryVerify(function() { row = findChild(list, "mobileCloudRow_2"); return row !== null })
            mouseClick(row)
            tryCompare(row, "selected", true)
            var download = findChild(screen, "mobileCloudDownload")
            tryCompare(download, "enabled", true, 5000)

            cloudServices.setServiceFault("/api/tone/preset/", "fail")
            var fetches = cloudServices.requestCount("/api/tone/preset/featured-2")
            mouseClick(download)
            var message = findChild(screen, "mobileCloudMessage")
            compare(message.text, "Fetching the preset\u2026")
            compare(download.enabled, false, "one fetch at a time")
            tryCompare(message, "text", "The preset could not be fetched from the cloud. Please try again in a moment.", 15000)
            compare(cloudServices.requestCount("/api/tone/preset/featured-2"), fetches + 1)
            verify(Qt.colorEqual(message.color, Theme.error), "told as a failure")
            compare(row.downloaded, false)
            compare(download.enabled, true, "it can be tried again")
            compare(download.text, "Download to device")
            saveScreenshot(screen, "mobile_cloud_fetch_failed")

            // Tried again with the cloud answering: fetched, and on its way to the device.
            cloudServices.setServiceFault("/api/tone/preset/", "none")
            mouseClick(download)
            tryCompare(message, "text", "Saving the preset on the device\u2026", 15000)
            cloudServices.answerCloudPresetAdded("Preset 2")
            tryCompare(row, "downloaded", true, 5000)
        }
    }
}
