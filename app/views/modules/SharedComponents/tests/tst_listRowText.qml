import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import SharedComponents 1.0
import Singletones 1.0

// A row's text that does not fit: with room for two lines it takes the second and the row grows to hold
// it; cut even so, it shows whole while the pointer rests on the row.
ViewTestCase {
    id: testCase
    name: "ListRowText"
    visible: true
    width: 420
    height: 260

    Rectangle {
        id: sheet
        anchors.fill: parent
        color: Theme.background
        Column {
            x: Theme.spacing
            y: Theme.spacing
            width: 180
            ListRow { id: whole; width: parent.width; text: "Velko 57" }
            ListRow { id: twoLines; width: parent.width; textLines: 2; text: "Plenn Reverb Vibrato Cab Rvb" }
            ListRow { id: cutOnce; width: parent.width; text: "Zandrel Amp 6 L 6 Red Half Cab"; secondaryText: "2 presets" }
            ListRow { id: cutTwice; width: parent.width; textLines: 2; detailText: "No Fx Cab IR"
                      text: "Morrant Reverb 65 Blonde Vibrato Normal Channel Bright" }
        }
    }

    function test_aCutTextShowsWholeUnderThePointer_data() {
        return [{ tag: "one line", row: cutOnce }, { tag: "two lines", row: cutTwice }]
    }
    function test_aCutTextShowsWholeUnderThePointer(data) {
        var label = findItem(data.row, "rowText")
        verify(label.truncated, "the text is cut")
        verify(!data.row.wholeTextShown)
        mouseMove(data.row, data.row.width / 2, data.row.height / 2)
        tryVerify(function () { return data.row.wholeTextShown }, 5000, "the whole text shows")
        waitForRendering(sheet)
        saveWindowScreenshot(sheet, "list_row_whole_text_" + data.tag.replace(" ", "_"))
        mouseMove(sheet, sheet.width - 2, sheet.height - 2)
        tryVerify(function () { return !data.row.wholeTextShown }, 5000, "gone once the pointer leaves")
    }

    function test_aSecondLineBeforeAnyCut() {
        var label = findItem(twoLines, "rowText")
        verify(!label.truncated, "two lines hold the name")
        compare(label.lineCount, 2)
        verify(twoLines.height >= label.implicitHeight + Theme.spacing, "the row holds both lines: " + twoLines.height)
        // The detail line sits under the name, inside the row.
        var detail = findItem(cutTwice, "rowDetailText")
        var cut = findItem(cutTwice, "rowText")
        verify(detail.visible)
        verify(detail.y >= cut.y + cut.height - 0.5 && detail.y + detail.height <= cutTwice.height + 0.5,
               "the detail line under the name: " + detail.y + " in " + cutTwice.height)
        // A row that fits keeps its height and has nothing to show whole.
        compare(whole.height, Theme.rowHeight)
        verify(!findItem(whole, "rowText").truncated)
        saveScreenshot(sheet, "list_row_texts")
    }
}
