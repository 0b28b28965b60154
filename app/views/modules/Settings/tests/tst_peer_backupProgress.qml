import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// An SD-card backup and a restore show the device's progress reports up to their total, and neither can be
// started a second time while one runs: nothing more reaches the device.
Item {
    id: scene
    width: 1100
    height: 700

    SettingsView {
        id: view
        anchors.fill: parent
    }

    ViewTestCase {
        name: "BackupProgress"

        function openPage(index, pageName) {
            var list = findChild(view, "settingsPageList")
            list.positionViewAtIndex(index, ListView.Contain)
            var row
            tryVerify(function() { row = findChild(list, "settingsPageRow_" + index); return row && row.visible },
                      5000, "row " + index)
            mouseClick(row)
            var loader = findChild(view, "settingsPageLoader")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.objectName === pageName },
                      5000, pageName)
            return loader.item
        }
        function item(parent, name) {
            var found = findChild(parent, name)
            verify(found !== null, name)
            return found
        }
        function commands(prefix) {
            return scriptedPeer.deviceCommands().filter(function(c) { return c.indexOf(prefix) === 0 })
        }
        function awaitCommand(prefix, before) {
            tryVerify(function() { return commands(prefix).length > before }, 5000,
                      prefix + " (last: " + scriptedPeer.deviceCommands().slice(-4).join(" | ") + ")")
            var found = commands(prefix)
            return found[found.length - 1]
        }
        function device(text) { verify(scriptedPeer.sendDeviceText(text), text) }
        function state(name, size, ticks) {
            device("backupMessage { backupRestoreState { state: " + name + " progressSize: " + size
                   + " progressTicks: " + ticks + " } }")
        }
        // Answers the card query and the list request that follow the page's list refresh.
        function answerListing(mountedBefore, listedBefore, names) {
            awaitCommand("isSdCardMountedRequest", mountedBefore)
            scriptedPeer.sendSdCardMounted(true)
            awaitCommand("sdBackupFileListRequest", listedBefore)
            scriptedPeer.sendSdBackupFiles(names)
        }
        // Clicks on every start control of the page and checks that none of them sent anything.
        function startsAreRefused(page) {
            var before = scriptedPeer.deviceCommands().length
            var backup = item(page, "backupButton")
            var restore = item(page, "restoreButton")
            compare(backup.enabled, false, "back up while one runs")
            compare(restore.enabled, false, "restore while one runs")
            mouseClick(backup)
            mouseClick(restore)
            compare(item(page, "restoreConfirm").opened, false)
            // Called past the page as well: the model refuses it too.
            page.backups.requestBackupToSdCard("Again")
            page.backups.requestRestoreFromSdCard("Gig")
            compare(scriptedPeer.deviceCommands().slice(before), [])
        }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        function test_sdCardBackupAndRestoreShowProgressAndRunOnce() {
            var mounted = commands("isSdCardMountedRequest").length
            var listed = commands("sdBackupFileListRequest").length
            var page = openPage(11, "backupsPage")
            answerListing(mounted, listed, ["Gig", "Old rig"])
            tryVerify(function() { return findChild(page, "backupRow_1") !== null }, 5000, "listed")
            var progress = item(page, "backupProgress")
            var text = item(progress, "transferProgressText")
            var bar = item(progress, "transferProgressBar")
            compare(progress.visible, false)

            // A backup: shown as running from the moment it is asked for.
            var field = item(page, "backupNameField")
            mouseClick(field)
            typeText("Night")
            mounted = commands("isSdCardMountedRequest").length
            mouseClick(item(page, "backupButton"))
            awaitCommand("isSdCardMountedRequest", mounted)
            var backups = commands("sdBackupRequest").length
            scriptedPeer.sendSdCardMounted(true)
            compare(awaitCommand("sdBackupRequest", backups), "sdBackupRequest filename=Night")
            tryCompare(progress, "visible", true, 5000)
            compare(text.text, "Backing up: Starting\u2026")
            startsAreRefused(page)

            state("SD_BACKUP_STARTED", 0, 0)
            state("BACKUP_IN_PROGRESS", 12, 5)
            tryCompare(text, "text", "Backing up: 5 of 12", 5000)
            startsAreRefused(page)
            state("BACKUP_IN_PROGRESS", 12, 12)
            tryCompare(text, "text", "Backing up: 12 of 12", 5000)
            compare(bar.width, bar.parent.width)
            saveScreenshot(page, "settings_backup_progress")

            mounted = commands("isSdCardMountedRequest").length
            listed = commands("sdBackupFileListRequest").length
            state("BACKUP_SUCCESS", 0, 0)
            tryCompare(progress, "visible", false, 5000)
            tryCompare(item(item(page, "backupStatus"), "infoValue"), "text", "Backup finished", 5000)
            answerListing(mounted, listed, ["Gig", "Night", "Old rig"])
            tryVerify(function() { return findChild(page, "backupRow_2") !== null }, 5000, "listed again")
            tryCompare(item(page, "backupButton"), "enabled", true, 5000)

            // A restore, asked for and confirmed.
            mouseClick(item(page, "backupRow_0"))
            mouseClick(item(page, "restoreButton"))
            var dialog = item(page, "restoreConfirm")
            tryCompare(dialog, "opened", true, 5000)
            mounted = commands("isSdCardMountedRequest").length
            var restores = commands("sdRestoreRequest").length
            mouseClick(item(dialog.contentItem, "confirmDialogAccept"))
            awaitCommand("isSdCardMountedRequest", mounted)
            scriptedPeer.sendSdCardMounted(true)
            compare(awaitCommand("sdRestoreRequest", restores), "sdRestoreRequest filename=Gig")
            state("SD_RESTORE_STARTED", 0, 0)
            state("RESTORE_IN_PROGRESS", 3, 1)
            tryCompare(text, "text", "Restoring: 1 of 3", 5000)
            startsAreRefused(page)
            state("RESTORE_IN_PROGRESS", 3, 3)
            tryCompare(text, "text", "Restoring: 3 of 3", 5000)
            compare(bar.width, bar.parent.width)
            saveScreenshot(page, "settings_restore_progress")

            mounted = commands("isSdCardMountedRequest").length
            listed = commands("sdBackupFileListRequest").length
            state("RESTORE_SUCCESS", 0, 0)
            tryCompare(progress, "visible", false, 5000)
            answerListing(mounted, listed, ["Gig", "Night", "Old rig"])
            tryCompare(item(page, "restoreButton"), "enabled", true, 5000)
        }
    }
}
