import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.AppSettings 1.0

// Imports .wav and .aif files chosen in the file dialog or dropped on the list (`importFiles`) and shows
// the import's progress. One import at a time: the device takes one file after the other.
ColumnLayout {
    id: root
    objectName: "irImportBar"
    property var userIRs: null
    // The line that says how to import, where a drop area's hint may stand in its place (`hintReplaced`).
    readonly property Item hintLine: hintLine
    property bool hintReplaced: false
    readonly property var model: userIRs ? userIRs.model : null
    readonly property bool loading: model ? model.isLoading : false
    // Why the last files offered were not imported; empty once files were taken.
    property string message: ""
    // Why the connected device cannot take impulse responses at all; empty when it can.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("impulseResponses") : ""
    // Why files dropped on the list are not taken, empty when they are: the device's reason, or that there
    // is no device to import into.
    readonly property string dropRefusal: root.unservedReason !== "" ? root.unservedReason
                                          : !backend.device.isConnected
                                            ? qsTr("No device connected: connect one to import impulse responses.")
                                            : ""

    spacing: Theme.spacing / 2

    // Imports the files when every one of them is an audio file the device takes and no import runs;
    // otherwise says why and sends nothing. Returns whether the import started.
    function importFiles(urls) {
        if (!root.userIRs)
            return false
        // The bar already says why, in place of its hint; without a device, the work area does.
        if (root.unservedReason !== "" || !backend.device.isConnected)
            return false
        if (root.loading) {
            root.message = qsTr("An import is running: wait until it ends.")
            return false
        }
        var refused = []
        for (var i = 0; i < urls.length; ++i) {
            if (!root.userIRs.takesFile(urls[i]))
                refused.push(decodeURIComponent(String(urls[i]).replace(/^.*\//, "")))
        }
        if (refused.length > 0) {
            root.message = qsTr("Not imported: %1 is not a .wav or .aif file.").arg(refused.join(", "))
            return false
        }
        if (urls.length === 0)
            return false
        root.message = ""
        root.userIRs.import(urls)
        return true
    }

    // The folder last imported from, kept between runs: the dialog opens there.
    AppSettings {
        id: folders
        category: "folders"
        property string impulseResponses: ""
    }

    FileChooser {
        id: chooser
        objectName: "irFilesChooser"
        title: qsTr("Import impulse responses")
        selectMultiple: true
        nameFilters: [qsTr("Impulse responses (*.wav *.aif)")]
        startFolder: folders.impulseResponses
        onChosen: {
            if (urls.length > 0)
                folders.impulseResponses = String(urls[0]).replace(/\/[^\/]*$/, "")
            root.importFiles(urls)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Text {
            id: hintLine
            objectName: "irImportHint"
            Layout.fillWidth: true
            // Files dragged over the list show their own hint here instead.
            opacity: root.hintReplaced ? 0 : 1
            text: root.unservedReason !== "" ? root.unservedReason
                                             : qsTr("Choose .wav or .aif files, or drop them on the list.")
            color: root.unservedReason !== "" ? Theme.warning : Theme.textDim
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
        FlatButton {
            objectName: "importIRsButton"
            text: qsTr("Import\u2026")
            accent: true
            enabled: !root.loading && root.userIRs !== null && root.unservedReason === "" && backend.device.isConnected
            onClicked: chooser.open()
        }
    }
    TransferProgress {
        objectName: "irImportProgress"
        Layout.fillWidth: true
        running: root.loading
        done: root.model ? root.model.loadedItemsCount : 0
        total: root.model ? root.model.itemsCountToLoad : 0
        unit: qsTr("files")
        unitOne: qsTr("file")
        label: qsTr("Importing")
    }
    Text {
        objectName: "irImportMessage"
        Layout.fillWidth: true
        visible: root.message.length > 0
        text: root.message
        color: Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.WordWrap
    }
}
