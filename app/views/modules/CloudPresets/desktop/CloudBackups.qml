import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The device's backups in the cloud: back the device up under a name, restore a backup to the device, or
// delete one; restoring and deleting ask first. A backup or restore request stays held here until the
// device and the cloud are done with it; meanwhile the device's progress reports show, and no other backup
// or restore is started, nor one while the device runs another (an SD-card one, say).
Item {
    id: root
    objectName: "cloudBackups"
    property var cloud: null
    // The page is showing for a signed-in user: the list is fetched each time it is shown.
    property bool active: false
    property var pendingBackup: null
    property var pendingRestore: null
    property string message: ""
    property bool failure: false
    // Bumped with every new list, so that the checks against the list are made again.
    property int listRevision: 0

    readonly property var backups: cloud ? cloud.backupsListModel : null
    readonly property bool deviceConnected: backend.device.isConnected
    readonly property bool busy: pendingBackup !== null || pendingRestore !== null
    readonly property var deviceProgress: backend.localBackupsModel ? backend.localBackupsModel.progress : null
    readonly property bool deviceBusy: deviceProgress !== null && deviceProgress.running
    // The device's last report for this page's transfer; it stays while the cloud finishes its part.
    property real shownDone: 0
    property real shownTotal: 0
    readonly property bool titleTaken: listRevision >= 0 && backups !== null && backups.contains(title.text.trim())

    function report(text, isFailure) {
        root.message = text
        root.failure = isFailure
    }

    function backUp() {
        var name = title.text.trim()
        if (!root.cloud || name === "" || root.titleTaken || root.busy || root.deviceBusy)
            return
        root.pendingBackup = root.cloud.makeBackupRequest(name)
        backend.device.executeBackupRequest(root.pendingBackup)
        root.report(qsTr("Backing up the device…"), false)
    }

    function restore() {
        if (!root.cloud || list.currentItem === null || root.busy || root.deviceBusy)
            return
        root.pendingRestore = backend.device.makeRestoreRequest(list.currentItem.timestamp)
        root.cloud.executeRestoreRequest(root.pendingRestore)
        root.report(qsTr("Restoring the device…"), false)
    }

    onActiveChanged: if (active && cloud) cloud.requestBackupsList()
    onBusyChanged: {
        root.shownDone = 0
        root.shownTotal = 0
    }

    Connections {
        target: root.deviceProgress
        function onChanged() {
            if (root.busy && root.deviceProgress.running) {
                root.shownDone = root.deviceProgress.done
                root.shownTotal = root.deviceProgress.total
            }
        }
    }

    Connections {
        target: root.cloud
        function onBackupsListChanged(data) { root.listRevision++ }
        function onBackupSaved() {
            root.pendingBackup = null
            title.clear()
            root.report(qsTr("The backup is in the cloud."), false)
            root.cloud.requestBackupsList()
        }
        function onBackupFailed() {
            root.pendingBackup = null
            root.report(qsTr("The backup could not be saved."), true)
        }
        function onRestoreFailed() {
            root.pendingRestore = null
            root.report(qsTr("The backup could not be fetched."), true)
        }
        function onBackupDeleted() { root.report(qsTr("The backup is deleted."), false) }
    }
    Connections {
        target: backend.device
        function onBackupFailed() {
            root.pendingBackup = null
            root.report(qsTr("The device could not make a backup."), true)
        }
        function onRestoreFinished() {
            root.pendingRestore = null
            root.report(qsTr("The device is restored."), false)
        }
        function onRestoreFailed() {
            root.pendingRestore = null
            root.report(qsTr("The device could not be restored."), true)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Back up the device")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            TextField {
                id: title
                objectName: "backupTitle"
                Layout.fillWidth: true
                placeholderText: qsTr("Backup name")
                onAccepted: root.backUp()
            }
            FlatButton {
                objectName: "backupButton"
                accent: true
                text: qsTr("Back up")
                enabled: root.cloud !== null && root.deviceConnected && !root.busy && !root.deviceBusy
                         && title.text.trim() !== ""
                         && !root.titleTaken && root.backups !== null && !root.backups.isFull
                onClicked: root.backUp()
            }
        }
        FormMessage {
            objectName: "backupNotes"
            Layout.fillWidth: true
            text: root.backups !== null && root.backups.isFull ? qsTr("The cloud holds as many backups as it can: delete one first.")
                : root.titleTaken ? qsTr("A backup of that name exists.") : ""
        }
        SectionHeader {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            text: qsTr("Backups in the cloud")
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.panel
            border.color: Theme.border
            border.width: Theme.borderWidth
            radius: Theme.radius

            ListView {
                id: list
                objectName: "backupList"
                anchors.fill: parent
                anchors.margins: Theme.borderWidth
                clip: true
                model: root.backups
                currentIndex: -1
                keyNavigationEnabled: true
                delegate: ListRow {
                    objectName: "backupRow_" + index
                    readonly property int timestamp: model.timestamp
                    width: ListView.view.width
                    text: model.name
                    secondaryText: Qt.formatDateTime(new Date(model.timestamp * 1000), Qt.DefaultLocaleShortDate)
                    selected: ListView.isCurrentItem
                    onClicked: KeyboardReveal.setCurrentIndex(ListView.view, index)
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatButton {
                objectName: "restoreButton"
                Layout.fillWidth: true
                text: qsTr("Restore to the device")
                enabled: list.currentItem !== null && root.deviceConnected && !root.busy && !root.deviceBusy
                onClicked: {
                    restoreDialog.name = list.currentItem.text
                    restoreDialog.ask()
                }
            }
            FlatButton {
                objectName: "deleteBackupButton"
                Layout.fillWidth: true
                text: qsTr("Delete")
                enabled: list.currentItem !== null && !root.busy
                onClicked: {
                    deleteDialog.name = list.currentItem.text
                    deleteDialog.timestamp = list.currentItem.timestamp
                    deleteDialog.ask()
                }
            }
            FlatButton {
                objectName: "refreshBackupsButton"
                text: qsTr("Refresh")
                enabled: root.cloud !== null
                onClicked: root.cloud.requestBackupsList()
            }
        }
        TransferProgress {
            objectName: "cloudBackupProgress"
            Layout.fillWidth: true
            running: root.busy
            done: root.shownDone
            total: root.shownTotal
            label: root.pendingBackup !== null ? qsTr("Backing up the device") : qsTr("Restoring the device")
        }
        FormMessage {
            objectName: "backupMessage"
            Layout.fillWidth: true
            text: root.message
            failure: root.failure
        }
    }

    ConfirmDialog {
        id: restoreDialog
        objectName: "restoreBackupDialog"
        property string name: ""
        title: qsTr("Restore \u201c%1\u201d to the device?").arg(name)
        text: qsTr("The device's presets, songs, setlists, impulse responses and settings are replaced by those of the backup. What is on the device now and not backed up is lost.")
        confirmText: qsTr("Restore")
        onAccepted: root.restore()
    }
    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteBackupDialog"
        property string name: ""
        property int timestamp: 0
        title: qsTr("Delete the backup \u201c%1\u201d?").arg(name)
        text: qsTr("The backup is deleted from the cloud. This cannot be undone.")
        confirmText: qsTr("Delete")
        onAccepted: {
            root.cloud.deleteBackup(timestamp)
            list.currentIndex = -1
        }
    }
}
