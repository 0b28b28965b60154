import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0
import com.quarne.Settings 1.0

// Backups on the device's SD card: back up under a name, and restore or delete a listed backup. Names are
// bare file names; the model refuses any other. Restores report through the device model. While the device
// backs up or restores, its progress shows and neither is started again.
SettingsPageFrame {
    id: root
    objectName: "backupsPage"
    property var backups: backend.localBackupsModel ? backend.localBackupsModel : null
    property string chosen: ""
    property string status: ""
    readonly property var progress: backups ? backups.progress : null
    readonly property bool transferRunning: progress !== null && progress.running
    // How long the device has to say whether a card is in before the page says it did not answer.
    property int answerTimeout: 5000
    // What was last asked of the device and waits for the card's answer: "backup", "restore", "list",
    // "delete" or "".
    property string asked: ""
    property int cardAnswers: 0
    // A backup or restore asked for here that the device has not started yet: given up without a word from
    // the device, it is said so.
    property bool awaitingStart: false

    title: qsTr("SD card backups")
    unservedAction: "backups"
    showsDeviceValues: false
    enabled: backups !== null
    Component.onCompleted: if (backups && unservedReason === "") ask("list")

    function ask(what) {
        root.asked = what
        cardWatch.expectChange()
        if (what === "backup")
            root.backups.requestBackupToSdCard(nameField.text)
        else if (what === "restore")
            root.backups.requestRestoreFromSdCard(root.chosen)
        else if (what === "delete")
            root.backups.removeBackupFromSdCard(root.chosen)
        else
            root.backups.requestListOfRestoreFilesOnSdCard()
        if (what !== "list")
            root.status = qsTr("Asking the device for its SD card...")
    }

    ConfirmationWatch {
        id: cardWatch
        value: root.cardAnswers
        timeout: root.answerTimeout
        onUnconfirmedChanged: if (unconfirmed && root.asked !== "") {
            var what = root.asked
            root.asked = ""
            root.status = what === "backup"
                    ? qsTr("The device did not answer the backup request. Check that it is switched on and connected, then back up again.")
                    : what === "restore"
                      ? qsTr("The device did not answer the restore request. Check that it is switched on and connected, then restore again.")
                      : what === "delete"
                        ? qsTr("The device did not answer, so the backup was not deleted. Check that it is switched on and connected, then delete it again.")
                        : qsTr("The device did not list the backups on its SD card. Check that it is switched on and connected, then refresh.")
        }
    }
    onTransferRunningChanged: if (!transferRunning && awaitingStart) {
        awaitingStart = false
        status = progress && progress.restoring
                    ? qsTr("The device did not start the restore. Check that it is switched on and connected, then restore again.")
                    : qsTr("The device did not start the backup. Check that it is switched on and connected, then back up again.")
    }

    Connections {
        target: root.progress
        // The device counting the transfer has started it.
        function onChanged() { if (root.progress.total > 0) root.awaitingStart = false }
    }
    Connections {
        target: root.backups
        function onSdCardStatusReceived(isMounted) {
            ++root.cardAnswers
            if (!isMounted)
                root.status = qsTr("No SD card inserted")
            else if (root.asked !== "list" && root.status === qsTr("Asking the device for its SD card..."))
                root.status = ""
            root.awaitingStart = isMounted && (root.asked === "backup" || root.asked === "restore")
            root.asked = ""
        }
        function onBackupStarted() { root.awaitingStart = false; root.status = qsTr("Backing up...") }
        function onBackupFinished() { root.awaitingStart = false; root.status = qsTr("Backup finished"); root.ask("list") }
        function onBackupFailed() { root.awaitingStart = false; root.status = qsTr("Backup failed") }
        function onBackupRemoved(name, removed) {
            root.status = removed ? qsTr("Deleted %1").arg(name) : qsTr("%1 could not be deleted").arg(name)
            root.ask("list")
        }
        function onBackupNameRejected(name) { root.status = qsTr("Use a plain file name, without / or ..") }
    }
    Connections {
        target: backend.device
        function onRestoreStarted() { root.awaitingStart = false; root.status = qsTr("Restoring...") }
        function onRestoreFinished() { root.awaitingStart = false; root.status = qsTr("Restore finished"); root.ask("list") }
        function onRestoreFailed() { root.awaitingStart = false; root.status = qsTr("Restore failed"); root.ask("list") }
    }

    SettingsGroup {
        title: qsTr("New backup")
        TextField {
            id: nameField
            objectName: "backupNameField"
            width: Theme.libraryWidth
            placeholderText: qsTr("Backup name")
            maximumLength: 64
        }
        FlatButton {
            objectName: "backupButton"
            accent: true
            text: qsTr("Back up")
            enabled: root.backups !== null && !root.transferRunning && root.backups.isValidBackupName(nameField.text)
            onClicked: root.ask("backup")
        }
        InfoLine { objectName: "backupStatus"; label: qsTr("Status"); value: root.status }
        TransferProgress {
            objectName: "backupProgress"
            width: Theme.libraryWidth
            running: root.transferRunning
            done: root.progress ? root.progress.done : 0
            total: root.progress ? root.progress.total : 0
            label: root.progress && root.progress.restoring ? qsTr("Restoring") : qsTr("Backing up")
        }
    }
    SettingsGroup {
        title: qsTr("Backups on the card")
        ListView {
            id: list
            objectName: "backupList"
            width: Theme.libraryWidth * 1.5
            height: Math.max(Theme.rowHeight * 2, Math.min(contentHeight, Theme.rowHeight * 8))
            clip: true
            model: root.backups ? root.backups.backupList : null
            delegate: ListRow {
                objectName: "backupRow_" + index
                width: list.width
                text: model.name
                selected: model.name === root.chosen
                onClicked: root.chosen = model.name
            }
        }
        ColumnLayout {
            FlatButton {
                objectName: "refreshBackupsButton"
                text: qsTr("Refresh")
                onClicked: root.ask("list")
            }
            FlatButton {
                objectName: "restoreButton"
                text: qsTr("Restore")
                enabled: root.chosen !== "" && !root.transferRunning
                onClicked: restoreConfirm.ask()
            }
            FlatButton {
                objectName: "deleteBackupButton"
                text: qsTr("Delete")
                // Not while the device may be reading the card's backups.
                enabled: root.chosen !== "" && !root.transferRunning
                onClicked: deleteConfirm.ask()
            }
        }
    }

    ConfirmDialog {
        id: restoreConfirm
        objectName: "restoreConfirm"
        title: qsTr("Restore \u201c%1\u201d?").arg(root.chosen)
        text: qsTr("The device's presets, settings and libraries are replaced by those in the backup. Whatever is on the device now and not in a backup is lost.")
        confirmText: qsTr("Restore")
        onAccepted: root.ask("restore")
    }
    ConfirmDialog {
        id: deleteConfirm
        objectName: "deleteBackupConfirm"
        title: qsTr("Delete \u201c%1\u201d?").arg(root.chosen)
        text: qsTr("The backup is removed from the SD card for good.")
        confirmText: qsTr("Delete")
        // The list is asked for again once the deletion has run (a request sooner would replace it).
        onAccepted: { root.ask("delete"); root.chosen = "" }
    }
}
