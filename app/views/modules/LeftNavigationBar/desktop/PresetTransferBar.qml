import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.AppSettings 1.0

// Export of the selected presets into a folder chosen in the folder dialog, import of .preset files chosen
// in the file dialog or dropped on the library (`importFiles`), with the progress of either. The selection
// belongs to the list of the loaded preset: export is offered only while that list is shown (a user preset
// loaded from the favourites is exported as the user preset it is, from either list). The simulated device
// transfers no presets: there both are disabled beside a line that says why, and files dropped on the
// library are refused, said by the library while they are over it.
ColumnLayout {
    id: root
    objectName: "presetTransferBar"
    property int listType
    property var presetsManager: backend.presetsManager
    readonly property bool busy: presetsManager ? presetsManager.importInProgress || presetsManager.exportInProgress
                                                : false
    readonly property bool userPresetLoaded: presetNavigator.loadedUserSlot > 0
    readonly property bool selectionShown: (presetNavigator.currentPresetType === root.listType
                                            || (root.userPresetLoaded
                                                && (root.listType === Selection.My || root.listType === Selection.Favorite)))
                                           && presetNavigator.selectedDisplayIndices.length > 0
    // The list the selected presets are exported from: the favourites name user slots.
    readonly property int exportedList: root.userPresetLoaded ? Selection.My : presetNavigator.currentPresetType
    // Why the connected device cannot import or export, empty when it can.
    readonly property string importReason: backend.deviceManager.simulatedDeviceConnected
                                           ? backend.deviceManager.unservedReason("importPresets") : ""
    readonly property string exportReason: backend.deviceManager.simulatedDeviceConnected
                                           ? backend.deviceManager.unservedReason("exportPresets") : ""
    // Why files dropped on the library are not taken, empty when they are: the device's reason, or that
    // there is no device to import into.
    readonly property string dropRefusal: root.importReason !== "" ? root.importReason
                                          : !backend.device.isConnected
                                            ? qsTr("No device connected: connect one to import presets.")
                                            : ""
    // The line that says why the device transfers no presets, and whether a drop area's reason stands in its
    // place meanwhile (the line then keeps its room, unseen).
    readonly property Item unservedLine: unservedLine
    property bool unservedReplaced: false
    readonly property string runningText: qsTr("A transfer is running: wait until it ends.")
    // Why the last files offered were not imported, or why a transfer was not started; empty once files
    // were taken.
    property string message: ""
    // Where the lines that say why go, when not below the buttons.
    property Item notesParent: null
    readonly property string unservedText: [root.exportReason, root.importReason]
                                           .filter(function(reason) { return reason.length > 0 }).join("\n")
    readonly property bool notesShown: root.message.length > 0 || root.unservedText.length > 0
                                       || (root.presetsManager ? root.presetsManager.problem !== "" : false)

    // The line that asked to wait has done its work once the transfer is over.
    onBusyChanged: if (!busy && root.message === root.runningText) root.message = ""

    spacing: Theme.spacing / 2

    // Imports the files when every one of them is a preset file and no transfer runs; otherwise says why
    // and sends nothing. Returns whether the import started.
    function importFiles(urls) {
        // Without a device the work area says so already.
        if (!root.presetsManager || !backend.device.isConnected)
            return false
        // The line below says why already, once.
        if (root.importReason.length > 0)
            return false
        if (root.busy) {
            root.message = root.runningText
            return false
        }
        var refused = []
        for (var i = 0; i < urls.length; ++i) {
            if (!root.presetsManager.takesFile(urls[i]))
                refused.push(decodeURIComponent(String(urls[i]).replace(/^.*\//, "")))
        }
        if (refused.length > 0) {
            root.message = qsTr("Not imported: %1 is not a .preset file.").arg(refused.join(", "))
            return false
        }
        if (urls.length === 0)
            return false
        root.message = ""
        root.presetsManager.importPresets(urls)
        return true
    }

    // The folders last used, kept between runs: each dialog opens there.
    AppSettings {
        id: folders
        category: "folders"
        property string presetExport: ""
        property string presetImport: ""
    }

    FileChooser {
        id: exportChooser
        objectName: "exportFolderChooser"
        title: qsTr("Export the selected presets into")
        selectFolder: true
        startFolder: folders.presetExport
        onChosen: {
            folders.presetExport = String(urls[0])
            if (!root.busy && root.selectionShown)
                root.presetsManager.exportPresets(root.exportedList,
                                                  presetNavigator.selectedDisplayIndices, urls[0])
        }
    }
    FileChooser {
        id: importChooser
        objectName: "importFilesChooser"
        title: qsTr("Import presets")
        selectMultiple: true
        nameFilters: [qsTr("Presets (*.preset)")]
        startFolder: folders.presetImport
        onChosen: {
            folders.presetImport = String(urls[0]).replace(/\/[^\/]*$/, "")
            root.importFiles(urls)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        FlatButton {
            objectName: "exportPresetsButton"
            Layout.fillWidth: true
            text: root.selectionShown ? qsTr("Export (%1)\u2026").arg(presetNavigator.selectedDisplayIndices.length)
                                      : qsTr("Export\u2026")
            // Nothing can be exported or imported without a device.
            // A device that exports nothing has it disabled, with its reason on the line below.
            enabled: !root.busy && root.presetsManager !== null && root.selectionShown && backend.device.isConnected
                     && root.exportReason.length === 0
            onClicked: {
                root.message = ""
                exportChooser.open()
            }
        }
        FlatButton {
            objectName: "importPresetsButton"
            Layout.fillWidth: true
            text: qsTr("Import\u2026")
            enabled: !root.busy && root.presetsManager !== null && backend.device.isConnected
                     && root.importReason.length === 0
            onClicked: importChooser.open()
        }
    }
    TransferProgress {
        objectName: "presetTransferProgress"
        Layout.fillWidth: true
        running: root.busy
        done: root.presetsManager ? root.presetsManager.presetsProcessed : 0
        total: root.presetsManager ? root.presetsManager.presetsToProcess : 0
        unit: qsTr("presets")
        unitOne: qsTr("preset")
        label: root.presetsManager && root.presetsManager.exportInProgress ? qsTr("Exporting") : qsTr("Importing")
    }
    // Why an action did nothing, or what went wrong in the last transfer. The owner may give them a place
    // of their own (`notesParent`, above the preset's name field in the library), so that no button moves
    // when they show.
    ColumnLayout {
        id: notes
        parent: root.notesParent !== null ? root.notesParent : root
        visible: root.notesShown
        Layout.fillWidth: true
        spacing: root.spacing
        // Why the connected device transfers no presets, said before anything is asked.
        Text {
            id: unservedLine
            objectName: "presetTransferUnserved"
            Layout.fillWidth: true
            visible: text.length > 0
            opacity: root.unservedReplaced ? 0 : 1
            text: root.unservedText
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "presetTransferMessage"
            Layout.fillWidth: true
            visible: root.message.length > 0
            text: root.message
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
        }
        // What went wrong in the last transfer, where it was started.
        Text {
            objectName: "presetTransferProblem"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.presetsManager ? root.presetsManager.problem : ""
            color: Theme.error
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
}
