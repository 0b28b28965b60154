import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The cloud preset library on a phone: a category or a search (typed on the virtual keyboard), the presets
// it finds, each with its author and likes, and the download of the tapped one into the device's cloud
// presets. The preset's document is fetched once, when first needed; a row counts as downloaded only once
// the device reports the new preset. Browsing needs no account.
Item {
    id: root
    objectName: "mobileCloudPresets"
    readonly property var cloud: backend.cloudClient !== undefined ? backend.cloudClient : null
    // "featured", "popular" or "recent"; "" while a search is shown.
    property string category: ""
    readonly property bool searching: category === ""
    readonly property var listModel: !cloud ? null
                                     : searching ? cloud.globalSearchResultsListModel : cloud.currentCloudListModel

    // The tapped row (its delegate), what waits for its document, and the row the device's answer is for.
    readonly property var chosen: list.currentItem
    property bool documentPending: false
    property var awaitedRow: null
    property string message: ""
    // The message tells of a failure.
    property bool messageFailure: false
    // How long a download waits for the device to report the new preset.
    property int downloadAnswerTimeoutMs: 15000
    // Where the list shown stands: "loading" until the cloud answers, "loaded", or "failed" with the
    // cloud client's word on why. A cloud out of reach is no empty list.
    property string listState: "loading"
    property string listProblem: ""
    property var searchTracker: null

    function download() {
        if (!root.chosen || root.awaitedRow)
            return
        if (root.chosen.signalPath === "") {
            root.documentPending = true
            root.messageFailure = false
            root.message = qsTr("Fetching the preset…")
            root.cloud.requestPresetDSP(root.chosen.presetId)
            return
        }
        root.send()
    }

    function send() {
        root.documentPending = false
        root.awaitedRow = root.chosen
        root.messageFailure = false
        root.message = qsTr("Saving the preset on the device…")
        answerTimer.restart()
        backend.device.saveDownloadedPreset(root.chosen.signalPath)
    }

    function answered(success, text) {
        if (!root.awaitedRow)
            return
        answerTimer.stop()
        if (success)
            root.awaitedRow.markDownloaded(true)
        root.awaitedRow = null
        root.messageFailure = !success
        root.message = text
    }

    function listArrived() {
        if (root.listState === "loading")
            root.listState = "loaded"
    }
    function listFailed(problem) {
        root.listState = "failed"
        root.listProblem = problem
    }

    onChosenChanged: {
        root.documentPending = false
        if (!root.awaitedRow)
            root.message = ""
    }

    Timer {
        id: answerTimer
        interval: root.downloadAnswerTimeoutMs
        onTriggered: root.answered(false, qsTr("The device did not confirm the download."))
    }
    Connections {
        target: backend.device
        function onCloudPresetAdded() { root.answered(true, qsTr("Downloaded to the device's cloud presets.")) }
        function onIsConnectedChanged() {
            if (!backend.device.isConnected)
                root.answered(false, qsTr("The device was disconnected."))
        }
    }
    Connections {
        target: root.chosen
        function onSignalPathChanged() {
            if (root.documentPending && root.chosen.signalPath !== "")
                root.send()
        }
    }
    Connections {
        target: root.cloud
        // The fetch of the chosen preset's document ended without it: the download ends here, with why.
        function onPresetDSPReceivingError(sharedPresetId) {
            if (!root.documentPending || !root.chosen || root.chosen.presetId !== sharedPresetId)
                return
            root.documentPending = false
            root.messageFailure = true
            root.message = root.cloud.isInternetConnected
                ? qsTr("The preset could not be fetched from the cloud. Please try again in a moment.")
                : qsTr("The preset could not be fetched: the cloud could not be reached. Check your internet connection, then try again.")
        }
        function onCurrentListFailed(problem) { if (!root.searching) root.listFailed(problem) }
        function onCurrentListReceived() { if (!root.searching) root.listArrived() }
        function onSearchFailed(problem) { if (root.searching) root.listFailed(problem) }
    }
    Connections {
        target: root.searchTracker
        function onFinishedChanged() { if (root.searching) root.listArrived() }
    }

    // The screen is made when first shown: only then does it ask the cloud for anything.
    Component.onCompleted: if (cloud) browse("featured")

    function browse(key) {
        root.category = key
        root.listState = "loading"
        if (key === "featured") root.cloud.requestFeaturedPresets()
        else if (key === "popular") root.cloud.requestPopularPresets()
        else root.cloud.requestRecentPresets()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Repeater {
                model: [{ key: "featured", text: qsTr("Featured") }, { key: "popular", text: qsTr("Popular") },
                        { key: "recent", text: qsTr("Recent") }]
                delegate: FlatButton {
                    objectName: "mobileCloudCategory_" + modelData.key
                    text: modelData.text
                    enabled: root.cloud !== null
                    checked: root.category === modelData.key
                    onClicked: root.browse(modelData.key)
                }
            }
            SearchField {
                id: search
                objectName: "mobileCloudSearch"
                Layout.fillWidth: true
                enabled: root.cloud !== null
                placeholderText: qsTr("Search")
                onAccepted: {
                    if (text.length === 0)
                        return
                    root.category = ""
                    root.listState = "loading"
                    root.searchTracker = root.cloud.searchPresetsRequest(text)
                }
            }
            StatusLight {
                objectName: "mobileCloudOnline"
                lit: root.cloud !== null && root.cloud.isInternetConnected
                litColor: Theme.ok
            }
        }
        Text {
            objectName: "mobileCloudAccount"
            Layout.fillWidth: true
            text: root.cloud !== null && root.cloud.isUserLoggedIn
                  ? qsTr("Signed in as %1").arg(root.cloud.userDisplayName || root.cloud.username)
                  : qsTr("Not signed in: browsing only")
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
        ListView {
            id: list
            objectName: "mobileCloudList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.listModel
            // A list that could not be had is not shown as if it were the one asked for.
            visible: root.listState !== "failed"
            currentIndex: -1
            delegate: ListRow {
                readonly property string presetId: model.id
                readonly property string signalPath: model.signalPathData
                readonly property bool downloaded: model.presetDownloaded
                function markDownloaded(value) { model.presetDownloaded = value }

                objectName: "mobileCloudRow_" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                text: model.presetName
                secondaryText: (downloaded ? qsTr("On the device") + "  ·  " : "") + model.authorName
                               + "  ♥ " + model.likesCount
                selected: ListView.isCurrentItem
                onClicked: KeyboardReveal.setCurrentIndex(list, index)
            }
            EmptyState {
                objectName: "mobileCloudEmpty"
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.spacing
                visible: list.count === 0 && root.listState !== "failed"
                title: root.listState === "loading" ? qsTr("Looking in the cloud library…")
                     : root.searching ? qsTr("Nothing found") : qsTr("No presets here yet")
                detail: root.listState === "loading" ? "" : qsTr("Choose a category or search the cloud library.")
            }
        }
        // In the list's place, which is hidden while it failed.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.listState === "failed"
            EmptyState {
                objectName: "mobileCloudFailed"
                anchors.centerIn: parent
                title: root.searching ? qsTr("The search failed") : qsTr("The presets could not be fetched")
                detail: root.listProblem
            }
        }
        RowLayout {
            Layout.fillWidth: true
            // No preset is offered from a list that is not shown.
            visible: root.chosen !== null && root.listState !== "failed"
            spacing: Theme.spacing
            Text {
                objectName: "mobileCloudMessage"
                Layout.fillWidth: true
                text: root.message !== "" ? root.message : root.chosen ? root.chosen.text : ""
                color: root.message !== "" && root.messageFailure ? Theme.error : Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }
            FlatButton {
                objectName: "mobileCloudDownload"
                text: root.chosen && root.chosen.downloaded ? qsTr("Downloaded") : qsTr("Download to device")
                accent: true
                enabled: root.chosen !== null && !root.chosen.downloaded && root.awaitedRow === null
                         && !root.documentPending && backend.device.isConnected
                onClicked: root.download()
            }
        }
    }
}
