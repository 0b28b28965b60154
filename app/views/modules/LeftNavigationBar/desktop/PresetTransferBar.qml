import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.AppSettings 1.0

// Export of the selected presets of the shown list into a folder, and import of .preset files (paths
// separated by ";"), with the progress of either.
ColumnLayout {
    id: root
    objectName: "presetTransferBar"
    property int listType
    property var presetsManager: backend.presetsManager
    readonly property bool busy: presetsManager ? presetsManager.importInProgress || presetsManager.exportInProgress
                                                : false

    spacing: Theme.spacing

    // The folders last used, kept between runs and offered again while a field is empty.
    AppSettings {
        id: folders
        category: "folders"
        property string presetExport: ""
        property string presetImport: ""
    }
    function folderOf(path) {
        var cut = path.lastIndexOf("/")
        return cut > 0 ? path.substring(0, cut) : ""
    }

    RowLayout {
        Layout.fillWidth: true
        TextField {
            id: folder
            objectName: "exportFolderField"
            Layout.fillWidth: true
            placeholderText: qsTr("Export folder")
            enabled: !root.busy
        }
        FlatButton {
            objectName: "lastExportFolderButton"
            visible: folder.text.length === 0 && folders.presetExport.length > 0
            text: qsTr("Last folder")
            onClicked: folder.text = folders.presetExport
        }
        FlatButton {
            objectName: "exportPresetsButton"
            text: qsTr("Export selected")
            enabled: folder.text.length > 0 && !root.busy && root.presetsManager != null
                     && presetNavigator.selectedDisplayIndices.length > 0 && backend.device.isConnected
            onClicked: {
                folders.presetExport = folder.text
                root.presetsManager.exportPresets(root.listType, presetNavigator.selectedDisplayIndices,
                                                  backend.localFileUrl(folder.text))
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        TextField {
            id: files
            objectName: "importFilesField"
            Layout.fillWidth: true
            placeholderText: qsTr(".preset files, separated by ;")
            enabled: !root.busy
        }
        FlatButton {
            objectName: "lastImportFolderButton"
            visible: files.text.length === 0 && folders.presetImport.length > 0
            text: qsTr("Last folder")
            onClicked: files.text = folders.presetImport + "/"
        }
        FlatButton {
            objectName: "importPresetsButton"
            text: qsTr("Import")
            enabled: files.text.length > 0 && !root.busy && root.presetsManager != null && backend.device.isConnected
            onClicked: {
                var paths = files.text.split(";").filter(function(p) { return p.trim().length > 0 })
                if (root.folderOf(paths[0]).length > 0)
                    folders.presetImport = root.folderOf(paths[0])
                root.presetsManager.importPresets(paths.map(function(p) { return backend.localFileUrl(p) }))
                files.text = ""
            }
        }
    }
    Text {
        objectName: "presetTransferProgress"
        visible: root.busy
        text: root.presetsManager ? qsTr("%1 of %2").arg(root.presetsManager.presetsProcessed)
                                                     .arg(root.presetsManager.presetsToProcess) : ""
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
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
