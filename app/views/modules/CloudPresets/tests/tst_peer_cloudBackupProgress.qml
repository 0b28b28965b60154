import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import CloudPresets 1.0

// A cloud backup and a cloud restore show the device's progress reports up to their total, and while one
// runs no other is started: nothing more reaches the device or the cloud.
Item {
    id: scene
    width: 1280
    height: 800

    CloudPresets {
        id: screen
        anchors.fill: parent
    }

    ViewTestCase {
        name: "CloudBackupProgress"

        readonly property var cloud: backend.cloudClient
        readonly property string email: "progress@example.org"

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            cloudServices.addUser(email, "Pr0gress&pass", "Pro", "Gress", "user-progress")
            tryCompare(backend.device, "isConnected", true, 20000)
        }

        function cleanupTestCase() {
            if (cloud.isUserLoggedIn)
                cloud.logOut()
        }

        function item(objectName) {
            var found = findChild(screen, objectName)
            verify(found !== null, objectName)
            return found
        }
        function click(objectName) {
            var button = item(objectName)
            tryCompare(button, "enabled", true, 5000)
            clickSettled(button)
        }
        function backupCommands() {
            return scriptedPeer.deviceCommands().filter(function(c) { return c.toLowerCase().indexOf("backup") >= 0 })
        }
        function state(name, size, ticks) {
            var text = "backupMessage { backupRestoreState { state: " + name + " progressSize: " + size
                       + " progressTicks: " + ticks + " } }"
            verify(scriptedPeer.sendDeviceText(text), text)
        }
        // Neither start control does anything while a transfer runs.
        function startsAreRefused() {
            var sent = scriptedPeer.deviceCommands().length
            var requests = cloudServices.requestCount("/api/tone-backup")
            compare(item("backupButton").enabled, false, "back up while one runs")
            compare(item("restoreButton").enabled, false, "restore while one runs")
            mouseClick(item("backupButton"))
            mouseClick(item("restoreButton"))
            compare(item("restoreBackupDialog").opened, false)
            compare(scriptedPeer.deviceCommands().slice(sent), [])
            compare(cloudServices.requestCount("/api/tone-backup"), requests)
        }

        function test_backUpAndRestoreShowTheDevicesProgress() {
            cloud.authenticate(email, "Pr0gress&pass")
            tryCompare(cloud, "isUserLoggedIn", true, 15000)
            click("cloudBackupsTab")
            tryCompare(screen, "page", "backups")
            var progress = item("cloudBackupProgress")
            var text = findChild(progress, "transferProgressText")
            var bar = findChild(progress, "transferProgressBar")
            compare(progress.visible, false)

            mouseClick(item("backupTitle"))
            typeText("Before the tour")
            var asked = backupCommands().length
            click("backupButton")
            tryVerify(function() { return backupCommands().length > asked }, 10000, "the device is asked for a backup")
            tryCompare(progress, "visible", true, 5000)
            compare(text.text, "Backing up the device: Starting\u2026")
            state("BACKUP_STARTED", 0, 0)
            state("BACKUP_IN_PROGRESS", 20, 8)
            tryCompare(text, "text", "Backing up the device: 8 of 20", 5000)
            // Typed Return starts nothing either.
            mouseClick(item("backupTitle"))
            typeText("x")
            keyClick(Qt.Key_Return)
            startsAreRefused()
            state("BACKUP_IN_PROGRESS", 20, 20)
            tryCompare(text, "text", "Backing up the device: 20 of 20", 5000)
            compare(bar.width, bar.parent.width)
            saveScreenshot(screen, "cloud_backup_progress")
            cloudServices.answerDeviceBackup("device-backup-bytes")
            state("BACKUP_SUCCESS", 0, 0)
            tryCompare(item("backupMessage"), "text", "The backup is in the cloud.", 15000)
            tryCompare(progress, "visible", false, 5000)
            compare(cloudServices.backupTitles(), ["Before the tour"])
            item("backupTitle").clear()

            var list = item("backupList")
            tryCompare(list, "count", 1, 15000)
            mouseClick(findChild(list, "backupRow_0"))
            tryCompare(list, "currentIndex", 0)
            click("restoreButton")
            var dialog = item("restoreBackupDialog")
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            tryCompare(cloudServices, "deviceRestoreData", "device-backup-bytes", 15000)
            tryCompare(progress, "visible", true, 5000)
            // The backup goes to the device from a thread of its own: the refused starts below are judged
            // once its last chunk is there.
            tryVerify(function() {
                return backupCommands().some(function(c) {
                    var chunk = /numChunks=(\d+) chunkNum=(\d+)/.exec(c)
                    return c.indexOf("backupRestoreData") === 0 && chunk !== null && chunk[1] === chunk[2]
                })
            }, 10000, "the backup's last chunk reaches the device")
            state("RESTORE_STARTED", 0, 0)
            state("RESTORE_IN_PROGRESS", 6, 2)
            tryCompare(text, "text", "Restoring the device: 2 of 6", 5000)
            mouseClick(findChild(list, "backupRow_0"))
            startsAreRefused()
            state("RESTORE_IN_PROGRESS", 6, 6)
            tryCompare(text, "text", "Restoring the device: 6 of 6", 5000)
            compare(bar.width, bar.parent.width)
            saveScreenshot(screen, "cloud_restore_progress")
            state("RESTORE_SUCCESS", 0, 0)
            tryCompare(item("backupMessage"), "text", "The device is restored.", 15000)
            tryCompare(progress, "visible", false, 5000)

            // The cloud's backup goes again, so that the next run starts from an empty list.
            mouseClick(findChild(list, "backupRow_0"))
            click("deleteBackupButton")
            var deleteDialog = item("deleteBackupDialog")
            tryCompare(deleteDialog, "opened", true, 5000)
            mouseClick(findChild(deleteDialog.contentItem, "confirmDialogAccept"))
            tryCompare(list, "count", 0, 15000)
        }
    }
}
