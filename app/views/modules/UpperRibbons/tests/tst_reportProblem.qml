import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import UpperRibbons 1.0

// "Report a problem" in the top ribbon: the identifier to quote is shown, the report is in the report
// database, and the window says what became of it: this build has no crash-report address, so the report
// is stored on this computer, never "sent".
Item {
    id: scene
    width: 1400
    height: 400

    UpperRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        name: "ReportProblem"

        function reportsFolder() { return viewTest.appDataFolder() + "/sentry-database/reports" }

        function reportsMentioning(text) {
            var names = viewTest.fileNames(reportsFolder())
            var found = 0
            for (var i = 0; i < names.length; ++i) {
                if (viewTest.readText(reportsFolder() + "/" + names[i]).indexOf(text) >= 0)
                    ++found
            }
            return found
        }

        function test_reportShowsItsIdentifier() {
            // The popup is built with the first report, not with the ribbon.
            compare(findChild(ribbon, "reportProblemPopup"), null)
            mouseClick(findChild(ribbon, "reportProblemButton"))
            var field = findChild(ribbon, "reportIdField")
            verify(field !== null)
            tryCompare(field, "visible", true)
            verify(/^[0-9a-f]{8}$/.test(field.text), field.text)
            // Written on the crash reporter's thread, not the window's.
            tryVerify(function() { return reportsMentioning("Error report " + field.text) === 1 })

            // The identifier can be selected to be copied.
            mouseClick(findChild(ribbon, "copyReportIdButton"))
            compare(field.selectedText, field.text)
            saveScreenshot(ribbon, "upper_ribbon_report_problem")

            // A second report, a second identifier.
            var first = field.text
            keyClick(Qt.Key_Tab) // focus moves on; the button is driven by keyboard as well
            findChild(ribbon, "reportProblemButton").forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(function() { return field.text !== first })
            tryVerify(function() { return reportsMentioning("Error report " + field.text) === 1 })
            keyClick(Qt.Key_Escape)
            tryCompare(findChild(ribbon, "reportProblemPopup"), "opened", false)
        }

        // At the window's narrowest the popup, its identifier and its Copy button are inside the window and
        // below the ribbon, where the device line is; the text says where the report is.
        function test_storedOnThisComputerInTheNarrowestWindow() {
            scene.width = 1100
            tryCompare(ribbon, "width", 1100)
            mouseClick(findChild(ribbon, "reportProblemButton"))
            var popup = findChild(ribbon, "reportProblemPopup")
            var caption = findChild(ribbon, "reportIdCaption")
            tryCompare(popup, "opened", true)
            tryCompare(backend.problemReport, "state", "stored")
            verify(caption.text.indexOf("stored on this computer") >= 0, caption.text)
            var folder = findChild(ribbon, "reportFolder")
            verify(folder.visible)
            // The path breaks only after its separators.
            var path = folder.text.replace(/\u200b/g, "")
            verify(path.indexOf(reportsFolder()) >= 0, path + " / " + reportsFolder())
            compare(folder.wrapMode, Text.Wrap, "broken at the separators, not anywhere")
            compare(folder.text.split("\u200b").filter(function(part) { return !/\/$/.test(part) }).length, 1,
                    "a break is offered after each separator alone")
            verify(folder.text.split("\u200b").length >= reportsFolder().split("/").length,
                   "one after each separator")

            var field = findChild(ribbon, "reportIdField")
            var copy = findChild(ribbon, "copyReportIdButton")
            tryVerify(function() { return reportsMentioning("Error report " + field.text) === 1 })
            var items = [popup.contentItem, field, copy]
            for (var i = 0; i < items.length; ++i) {
                var box = items[i].mapToItem(scene, 0, 0, items[i].width, items[i].height)
                verify(box.x >= 0 && box.x + box.width <= scene.width, "inside the window: " + JSON.stringify(box))
                verify(box.y >= ribbon.height, "below the ribbon: " + JSON.stringify(box))
            }
            var status = findChild(ribbon, "connectionStatusText")
            verify(status.visible)
            mouseClick(copy)
            compare(field.selectedText, field.text)
            saveWindowScreenshot(scene, "upper_ribbon_report_stored_1100")
            // Its own × puts it away, as Escape does.
            var close = findChild(ribbon, "reportProblemClose")
            verify(close !== null && close.visible, "the popup has a close control")
            mouseClick(close)
            tryCompare(popup, "opened", false)
            scene.width = 1400
        }
    }
}
