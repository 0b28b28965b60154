import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The chosen cloud preset: what it is, and what can be done with it: try it on the device, download it
// into a cloud slot of the device, like it, or withdraw one's own shared preset. Trying and downloading
// need the preset's document, fetched once when first needed. A row is marked as playing or downloaded only
// once the device reports it: a load on audition, a preset added to its cloud list.
ColumnLayout {
    id: root
    objectName: "cloudPresetDetails"
    property var cloud: null
    property bool signedIn: false
    property var listModel: null
    // The list's current row (a CloudPresetRow), or null.
    property var preset: null
    property bool ownUploads: false
    // What waits for the document: "", "audition" or "download".
    property string pendingAction: ""
    // What waits for the device's answer ("", "audition" or "download") and for which row.
    property string awaitedAnswer: ""
    property var awaitedRow: null
    // How long a download waits for the device to report the new preset.
    property int downloadAnswerTimeoutMs: 15000
    property string message: ""
    property bool failure: false
    // The preset whose page was last asked for: a list refreshed under the same preset asks no more.
    property string detailsAskedFor: ""

    readonly property bool hasPreset: preset !== null && preset !== undefined
    readonly property bool deviceConnected: backend.device.isConnected

    spacing: Theme.spacing

    function act(action) {
        if (!root.hasPreset || !root.cloud)
            return
        root.failure = false
        if (root.preset.signalPath === "") {
            root.pendingAction = action
            root.message = qsTr("Fetching the preset…")
            root.cloud.requestPresetDSP(root.preset.presetId)
            return
        }
        root.run(action)
    }

    function run(action) {
        root.pendingAction = ""
        root.awaitedAnswer = action
        root.awaitedRow = root.preset
        if (action === "audition") {
            root.message = qsTr("Starting the preset on the device…")
            backend.device.auditionCloudPreset(root.preset.signalPath)
        } else if (action === "download") {
            root.message = qsTr("Saving the preset on the device…")
            downloadAnswerTimer.restart()
            backend.device.saveDownloadedPreset(root.preset.signalPath)
        }
    }

    // The device answered (or will not): the awaited row is marked only on success.
    function answered(action, success, text) {
        if (root.awaitedAnswer !== action)
            return
        var row = root.awaitedRow
        root.awaitedAnswer = ""
        root.awaitedRow = null
        downloadAnswerTimer.stop()
        var shown = row !== null && row !== undefined && row === root.preset
        if (success && row) {
            if (action === "audition") {
                root.listModel.resetOnAuditionForAll()
                row.markOnAudition(true)
            } else {
                row.markDownloaded(true)
            }
        }
        if (shown) {
            root.failure = !success
            root.message = text
        }
    }

    onPresetChanged: {
        root.pendingAction = ""
        root.message = ""
        // The list holds a summary; the preset's own page brings its description and current counts.
        var chosen = root.preset
        if (chosen && root.cloud && chosen.presetId !== root.detailsAskedFor) {
            root.detailsAskedFor = chosen.presetId
            root.cloud.requestPresetDetail(chosen.presetId)
        }
    }

    Timer {
        id: downloadAnswerTimer
        interval: root.downloadAnswerTimeoutMs
        repeat: false
        onTriggered: root.answered("download", false, qsTr("The device did not confirm the download."))
    }
    Connections {
        target: backend.device
        function onPresetLoaded() {
            if (backend.device.isAuditioning)
                root.answered("audition", true, qsTr("Playing on the device."))
        }
        function onPresetLoadFailed() {
            root.answered("audition", false, qsTr("The device could not play the preset."))
        }
        function onCloudPresetAdded() {
            root.answered("download", true, qsTr("Downloaded to the device's cloud presets."))
        }
        function onIsConnectedChanged() {
            if (!backend.device.isConnected) {
                root.answered("audition", false, qsTr("The device was disconnected."))
                root.answered("download", false, qsTr("The device was disconnected."))
            }
        }
    }

    Connections {
        target: root.hasPreset ? root.preset : null
        function onSignalPathChanged() {
            if (root.pendingAction !== "" && root.preset.signalPath !== "")
                root.run(root.pendingAction)
        }
    }
    Connections {
        target: root.cloud
        function onPresetDSPReceivingError(sharedPresetId) {
            if (root.hasPreset && sharedPresetId === root.preset.presetId && root.pendingAction !== "") {
                root.pendingAction = ""
                root.failure = true
                root.message = qsTr("The preset could not be fetched.")
            }
        }
        function onSharedPresetDeleted(presetId) {
            if (root.listModel)
                root.listModel.deletePreset(presetId)
        }
    }

    SectionHeader {
        Layout.fillWidth: true
        text: qsTr("Preset")
    }
    Text {
        objectName: "cloudPresetName"
        Layout.fillWidth: true
        text: root.hasPreset ? root.preset.presetName : qsTr("Choose a preset from the list.")
        color: root.hasPreset ? Theme.text : Theme.textDim
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
    }
    Text {
        objectName: "cloudPresetFacts"
        Layout.fillWidth: true
        visible: root.hasPreset
        wrapMode: Text.WordWrap
        text: !root.hasPreset ? ""
            : qsTr("by %1").arg(root.preset.authorName)
              + (root.preset.genre !== "" ? "\n" + qsTr("Genre: %1").arg(root.preset.genre) : "")
              + (root.preset.songName !== "" ? "\n" + qsTr("%1 – %2").arg(root.preset.songName).arg(root.preset.artistName) : "")
              + "\n" + (root.preset.likesCount === 1 ? qsTr("1 like") : qsTr("%1 likes").arg(root.preset.likesCount))
              + ", " + (root.preset.downloadsCount === 1 ? qsTr("1 download")
                                                          : qsTr("%1 downloads").arg(root.preset.downloadsCount))
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Text {
        objectName: "cloudPresetDescription"
        Layout.fillWidth: true
        visible: root.hasPreset && root.preset.presetDescription !== ""
        wrapMode: Text.WordWrap
        maximumLineCount: 6
        elide: Text.ElideRight
        text: root.hasPreset ? root.preset.presetDescription : ""
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
    FlatButton {
        objectName: "auditionButton"
        Layout.fillWidth: true
        accent: true
        text: root.hasPreset && root.preset.onAudition ? qsTr("Playing on the device") : qsTr("Try on the device")
        enabled: root.hasPreset && root.deviceConnected && root.pendingAction === "" && root.awaitedAnswer === ""
        onClicked: root.act("audition")
    }
    FlatButton {
        objectName: "downloadButton"
        Layout.fillWidth: true
        text: root.hasPreset && root.preset.downloaded ? qsTr("Downloaded") : qsTr("Download to the device")
        enabled: root.hasPreset && root.deviceConnected && !root.preset.downloaded && root.pendingAction === ""
                 && root.awaitedAnswer === ""
        onClicked: root.act("download")
    }
    FlatButton {
        objectName: "likeButton"
        Layout.fillWidth: true
        text: root.hasPreset && root.preset.liked ? qsTr("Unlike") : qsTr("Like")
        enabled: root.hasPreset && root.signedIn
        onClicked: {
            if (root.preset.liked)
                root.cloud.unlikePreset(root.preset.presetId)
            else
                root.cloud.likePreset(root.preset.presetId)
        }
    }
    FlatButton {
        objectName: "withdrawButton"
        Layout.fillWidth: true
        visible: root.ownUploads
        text: qsTr("Stop sharing")
        enabled: root.hasPreset && root.signedIn
        onClicked: root.cloud.deleteSharedPreset(root.preset.presetId)
    }
    FormMessage {
        objectName: "cloudPresetMessage"
        Layout.fillWidth: true
        text: root.message
        failure: root.failure
    }
    Item { Layout.fillHeight: true }
}
