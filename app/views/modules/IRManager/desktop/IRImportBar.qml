import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// Imports .wav and .aif files named by their paths (separated by ";") and shows the import's progress.
RowLayout {
    id: root
    objectName: "irImportBar"
    property var userIRs: null
    readonly property var model: userIRs ? userIRs.model : null
    readonly property bool loading: model ? model.isLoading : false

    spacing: Theme.spacing

    TextField {
        id: paths
        objectName: "irPathsField"
        Layout.fillWidth: true
        placeholderText: qsTr("Files to import (.wav, .aif), separated by ;")
        enabled: !root.loading
    }
    FlatButton {
        objectName: "importIRsButton"
        text: qsTr("Import")
        accent: true
        enabled: paths.text.length > 0 && !root.loading && root.userIRs !== null
        onClicked: {
            root.userIRs.import(paths.text.split(";").filter(function(p) { return p.trim().length > 0 })
                                .map(function(p) { return backend.localFileUrl(p) }))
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
