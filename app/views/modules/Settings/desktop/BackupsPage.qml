import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// Backups on the device's SD card: back up under a name, and restore or delete a listed backup. Names are
// bare file names; the model refuses any other. Restores report through the device model.
SettingsPageFrame {
    id: root
    objectName: "backupsPage"
    property var backups: backend.localBackupsModel ? backend.localBackupsModel : null
    property string chosen: ""
    property string status: ""

    title: qsTr("SD card backups")
    enabled: backups !== null
    Component.onCompleted: if (backups) backups.requestListOfRestoreFilesOnSdCard()

    Connections {
        target: root.backups
        function onSdCardStatusReceived(isMounted) { if (!isMounted) root.status = qsTr("No SD card inserted") }
        function onBackupStarted() { root.status = qsTr("Backing up...") }
        function onBackupFinished() { root.status = qsTr("Backup finished"); root.backups.requestListOfRestoreFilesOnSdCard() }
        function onBackupFailed() { root.status = qsTr("Backup failed") }
        function onBackupRemoved(name, removed) {
            root.status = removed ? qsTr("Deleted %1").arg(name) : qsTr("%1 could not be deleted").arg(name)
            root.backups.requestListOfRestoreFilesOnSdCard()
        }
        function onBackupNameRejected(name) { root.status = qsTr("Use a plain file name, without / or ..") }
    }
    Connections {
        target: backend.device
        function onRestoreStarted() { root.status = qsTr("Restoring...") }
        function onRestoreFinished() { root.status = qsTr("Restore finished"); root.backups.requestListOfRestoreFilesOnSdCard() }
        function onRestoreFailed() { root.status = qsTr("Restore failed"); root.backups.requestListOfRestoreFilesOnSdCard() }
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
            enabled: root.backups !== null && root.backups.isValidBackupName(nameField.text)
            onClicked: root.backups.requestBackupToSdCard(nameField.text)
        }
        InfoLine { objectName: "backupStatus"; label: qsTr("Status"); value: root.status }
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
                onClicked: root.backups.requestListOfRestoreFilesOnSdCard()
            }
            FlatButton {
                objectName: "restoreButton"
                text: qsTr("Restore")
                enabled: root.chosen !== ""
                onClicked: restoreConfirm.ask()
            }
            FlatButton {
                objectName: "deleteBackupButton"
                text: qsTr("Delete")
                enabled: root.chosen !== ""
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
        onAccepted: root.backups.requestRestoreFromSdCard(root.chosen)
    }
    ConfirmDialog {
        id: deleteConfirm
        objectName: "deleteBackupConfirm"
        title: qsTr("Delete \u201c%1\u201d?").arg(root.chosen)
        text: qsTr("The backup is removed from the SD card for good.")
        confirmText: qsTr("Delete")
        // The list is asked for again once the deletion has run (a request sooner would replace it).
        onAccepted: { root.backups.removeBackupFromSdCard(root.chosen); root.chosen = "" }
    }
}
