import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import SharedComponents 1.0

// A transfer's count reads right for one item as for many: "0 of 1 file", "1 of 2 files".
ViewTestCase {
    name: "TransferProgress"

    TransferProgress { id: progress; width: 200; running: true; visible: false; unit: "files"; unitOne: "file" }
    TransferProgress { id: plainProgress; width: 200; running: true; visible: false; unit: "KB" }

    function test_transferCountsSayOneRight_data() {
        return [{ tag: "one", done: 0, total: 1, text: "0 of 1 file", plain: "0 of 1 KB" },
                { tag: "two", done: 1, total: 2, text: "1 of 2 files", plain: "1 of 2 KB" },
                { tag: "none yet", done: 0, total: 0, text: "Starting\u2026", plain: "Starting\u2026" }]
    }
    function test_transferCountsSayOneRight(data) {
        progress.done = data.done
        progress.total = data.total
        plainProgress.done = data.done
        plainProgress.total = data.total
        compare(progress.progressText, data.text)
        compare(plainProgress.progressText, data.plain, "a unit without a singular stays as it is")
    }

}
