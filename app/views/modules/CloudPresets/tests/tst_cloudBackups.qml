import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import CloudPresets 1.0

// Backing the simulated device up to the cloud, restoring the backup to it and deleting it. The simulated
// device does not make backups: the harness answers for the device bridge.
Item {
    id: scene
    width: 1280
    height: 800

    CloudPresets {
        id: screen
        anchors.fill: parent
    }

    ViewTestCase {
        id: testCase
        name: "CloudBackups"

        readonly property var cloud: backend.cloudClient
        readonly property string email: "backup@example.org"

        function initTestCase() {
            verify(cloud !== null && cloud !== undefined, "the composition root has a cloud client")
            cloudServices.addUser(email, "B4ckup&pass", "Bea", "Kup", "user-backup")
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
            tryCompare(button, "enabled", true)
            clickSettled(button)
        }

        function test_backupsNeedAnAccount() {
            if (cloud.isUserLoggedIn)
                cloud.logOut()
            tryCompare(item("cloudBackupsTab"), "enabled", false)
        }

        function test_backUpRestoreAndDelete() {
            cloud.authenticate(email, "B4ckup&pass")
            tryCompare(cloud, "isUserLoggedIn", true, 15000)
            click("cloudBackupsTab")
            tryCompare(screen, "page", "backups")
            tryVerify(function() { return cloudServices.requestCount("/api/tone-backup/list") > 0 }, 15000,
                      "the list is asked for when the page opens")

            mouseClick(item("backupTitle"))
            for (var c of "Before the gig")
                keyClick(c)
            click("backupButton")
            compare(item("backupButton").enabled, false, "one backup at a time")
            cloudServices.answerDeviceBackup("device-backup-bytes")
            tryCompare(item("backupMessage"), "text", "The backup is in the cloud.", 15000)
            compare(cloudServices.backupTitles(), ["Before the gig"])
            var list = item("backupList")
            tryCompare(list, "count", 1, 15000)
            compare(item("backupTitle").text, "")

            // The same name again is refused before anything is sent.
            mouseClick(item("backupTitle"))
            for (c of "Before the gig")
                keyClick(c)
            tryCompare(item("backupButton"), "enabled", false)
            tryCompare(item("backupNotes"), "text", "A backup of that name exists.")
            item("backupTitle").clear()

            mouseClick(findChild(list, "backupRow_0"))
            tryCompare(list, "currentIndex", 0)
            saveScreenshot(screen, "cloud_backups_listed")
            // Asked first: cancel restores nothing, confirm restores once.
            click("restoreButton")
            var restoreDialog = item("restoreBackupDialog")
            tryCompare(restoreDialog, "opened", true, 5000)
            compare(restoreDialog.title, "Restore \u201cBefore the gig\u201d to the device?")
            saveWindowScreenshot(screen, "cloud_backups_restore_asked")
            mouseClick(findChild(restoreDialog.contentItem, "confirmDialogCancel"))
            tryCompare(restoreDialog, "visible", false, 5000)
            compare(cloudServices.deviceRestoreData, "")
            compare(item("restoreButton").enabled, true)
            click("restoreButton")
            tryCompare(restoreDialog, "opened", true, 5000)
            mouseClick(findChild(restoreDialog.contentItem, "confirmDialogAccept"))
            tryCompare(cloudServices, "deviceRestoreData", "device-backup-bytes", 15000)
            compare(item("restoreButton").enabled, false, "one restore at a time")
            backend.device.restoreFinished()
            tryCompare(item("backupMessage"), "text", "The device is restored.")

            mouseClick(findChild(list, "backupRow_0"))
            click("deleteBackupButton")
            var deleteDialog = item("deleteBackupDialog")
            tryCompare(deleteDialog, "opened", true, 5000)
            keyClick(Qt.Key_Escape)
            tryCompare(deleteDialog, "visible", false, 5000)
            compare(list.count, 1)
            click("deleteBackupButton")
            tryCompare(deleteDialog, "opened", true, 5000)
            mouseClick(findChild(deleteDialog.contentItem, "confirmDialogAccept"))
            tryCompare(list, "count", 0, 15000)
            compare(cloudServices.backupTitles(), [])
            saveScreenshot(screen, "cloud_backups_deleted")
        }
    }
}
