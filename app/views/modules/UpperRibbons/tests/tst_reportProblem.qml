import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import UpperRibbons 1.0

// "Report a problem" in the top ribbon: the identifier to quote is shown, and the report is in the report
// database.
Item {
    id: scene
    width: 1400
    height: 60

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
            var field = findChild(ribbon, "reportIdField")
            compare(field.visible, false)
            mouseClick(findChild(ribbon, "reportProblemButton"))
            tryCompare(field, "visible", true)
            verify(/^[0-9a-f]{8}$/.test(field.text), field.text)
            compare(reportsMentioning("Error report " + field.text), 1)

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
            compare(reportsMentioning("Error report " + field.text), 1)
        }
    }
}
