import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.AppSettings 1.0

// Imports .wav and .aif files named by their paths (separated by ";") and shows the import's progress.
RowLayout {
    id: root
    objectName: "irImportBar"
    property var userIRs: null
    readonly property var model: userIRs ? userIRs.model : null
    readonly property bool loading: model ? model.isLoading : false

    spacing: Theme.spacing

    // The folder last imported from, kept between runs and offered again while the field is empty.
    AppSettings {
        id: folders
        category: "folders"
        property string impulseResponses: ""
    }

    TextField {
        id: paths
        objectName: "irPathsField"
        Layout.fillWidth: true
        placeholderText: qsTr("Files to import (.wav, .aif), separated by ;")
        enabled: !root.loading
    }
    FlatButton {
        objectName: "lastIRFolderButton"
        visible: paths.text.length === 0 && folders.impulseResponses.length > 0
        text: qsTr("Last folder")
        onClicked: paths.text = folders.impulseResponses + "/"
    }
    FlatButton {
        objectName: "importIRsButton"
        text: qsTr("Import")
        accent: true
        enabled: paths.text.length > 0 && !root.loading && root.userIRs !== null
        onClicked: {
            var files = paths.text.split(";").filter(function(p) { return p.trim().length > 0 })
            var cut = files.length > 0 ? files[0].lastIndexOf("/") : -1
            if (cut > 0)
                folders.impulseResponses = files[0].substring(0, cut)
            root.userIRs.import(files.map(function(p) { return backend.localFileUrl(p) }))
            paths.text = ""
        }
    }
    Text {
        objectName: "irImportProgress"
        visible: root.loading
        text: qsTr("%1 of %2").arg(root.model ? root.model.loadedItemsCount : 0)
                              .arg(root.model ? root.model.itemsCountToLoad : 0)
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
