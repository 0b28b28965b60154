import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.Enums 1.0

// The cloud preset library: browse by category or genre, search the whole library, page through long
// lists, and act on the chosen preset beside the list. Sharing the current preset opens its form here.
Item {
    id: root
    objectName: "cloudLibrary"
    property var cloud: null
    property bool signedIn: false
    // The category browsed: "featured", "artist", "popular", "recent", "user" or "genre".
    property string category: "featured"
    property int genre: PresetGenre.Rock
    // The text searched on the service; empty while browsing.
    property string searchText: ""
    property var searchTracker: null
    property bool sharing: false
    // The list shown is still the previous category's until the first page of the new one arrives: no
    // further page of it may be asked for meanwhile, or it would land in the new list.
    property bool firstPagePending: false
    property string browsedKey: ""
    property bool started: false

    readonly property bool searching: searchText !== ""
    readonly property var listModel: cloud === null ? null
        : searching ? cloud.globalSearchResultsListModel : cloud.currentCloudListModel
    readonly property var genreNames: {
        var names = []
        for (var g = 1; ; ++g) {
            var name = genres.convertToString(g)
            if (name === "")
                break
            names.push(name)
        }
        return names
    }

    signal signInRequested()

    function browse(key) {
        root.category = key
        root.searchText = ""
        search.clear()
        list.currentIndex = -1
        if (!root.cloud)
            return
        var fullKey = key === "genre" ? "genre/" + root.genre : key
        if (fullKey !== root.browsedKey)
            root.firstPagePending = true
        root.browsedKey = fullKey
        if (key === "featured") root.cloud.requestFeaturedPresets()
        else if (key === "artist") root.cloud.requestArtistPresets()
        else if (key === "popular") root.cloud.requestPopularPresets()
        else if (key === "recent") root.cloud.requestRecentPresets()
        else if (key === "user") root.cloud.requestUploadedPresets()
        else if (key === "genre") root.cloud.requestGenrePresets(root.genre)
    }

    function runSearch() {
        var text = search.text.trim()
        if (text === "") {
            root.browse(root.category)
            return
        }
        list.currentIndex = -1
        root.searchText = text
        if (root.cloud)
            root.searchTracker = root.cloud.searchPresetsRequest(text)
    }

    function loadMore() {
        if (!root.cloud || !root.listModel || root.listModel.allPagesLoaded || list.count === 0)
            return
        if (root.searching) {
            if (root.searchTracker && (root.searchTracker.finished || root.searchTracker.failed))
                root.searchTracker = root.cloud.requestNextBunchOfSearchResults()
        } else if (!root.firstPagePending) {
            root.cloud.requestNextBunchOfCurrentCategoryPresets()
        }
    }

    function start() {
        if (root.started || !root.cloud)
            return
        root.started = true
        root.browse(root.category)
    }

    onCloudChanged: start()
    Component.onCompleted: start()

    // The model announces a first page before it has taken the page's category: a further page is asked
    // for only once the whole answer is in.
    function firstPageArrived() {
        if (!root.firstPagePending)
            return
        root.firstPagePending = false
        if (list.atYEnd)
            root.loadMore()
    }

    Connections {
        target: root.cloud ? root.cloud.currentCloudListModel : null
        function onModelReset() { Qt.callLater(root.firstPageArrived) }
        function onTotalPresetsChanged() { Qt.callLater(root.firstPageArrived) }
    }

    PresetGenre { id: genres }

    Timer {
        id: searchDelay
        interval: Theme.animationMs * 3
        onTriggered: root.runSearch()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 2 * Theme.spacing

        ColumnLayout {
            Layout.preferredWidth: Theme.libraryWidth / 2
            Layout.fillHeight: true
            spacing: Theme.spacing

            SectionHeader {
                Layout.fillWidth: true
                text: qsTr("Browse")
            }
            Repeater {
                model: [
                    { key: "featured", text: qsTr("Featured") },
                    { key: "artist", text: qsTr("Artists") },
                    { key: "popular", text: qsTr("Popular") },
                    { key: "recent", text: qsTr("Recent") },
                    { key: "user", text: qsTr("My uploads") },
                    { key: "genre", text: qsTr("By genre") }
                ]
                delegate: FlatButton {
                    objectName: "cloudCategory_" + modelData.key
                    Layout.fillWidth: true
                    text: modelData.text
                    enabled: modelData.key !== "user" || root.signedIn
                    checked: !root.searching && root.category === modelData.key
                    onClicked: root.browse(modelData.key)
                }
            }
            ChoiceList {
                objectName: "cloudGenreChoice"
                Layout.fillWidth: true
                label: qsTr("Genre")
                values: root.genreNames
                currentIndex: root.genre - 1
                onChoiceRequested: {
                    root.genre = index + 1
                    root.browse("genre")
                }
            }
            Item { Layout.fillHeight: true }
            FlatButton {
                objectName: "shareCurrentPresetButton"
                Layout.fillWidth: true
                text: qsTr("Share current preset…")
                checked: root.sharing
                onClicked: {
                    if (!root.signedIn)
                        root.signInRequested()
                    else
                        root.sharing = !root.sharing
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing

            SearchField {
                id: search
                objectName: "cloudSearchField"
                Layout.fillWidth: true
                placeholderText: qsTr("Search the cloud library")
                onSearchRequested: searchDelay.restart()
                onAccepted: {
                    searchDelay.stop()
                    root.runSearch()
                }
            }
            Text {
                objectName: "cloudListSummary"
                Layout.fillWidth: true
                text: root.searchTracker && root.searching && !root.searchTracker.finished
                      && !root.searchTracker.failed ? qsTr("Searching…")
                    : root.searchTracker && root.searching && root.searchTracker.failed
                      ? (root.cloud && !root.cloud.isInternetConnected
                         ? qsTr("The search needs the internet: check the connection, then search again.")
                         : qsTr("The search failed. Please search again in a moment."))
                    : !root.listModel ? ""
                    : root.listModel.totalPresets === 1 ? qsTr("1 preset")
                    : qsTr("%1 presets").arg(root.listModel.totalPresets)
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.panel
                border.color: Theme.border
                border.width: Theme.borderWidth
                radius: Theme.radius

                KeptListPosition { listView: list; category: "cloudLibrary" }

                ListView {
                    id: list
                    objectName: "cloudPresetList"
                    anchors.fill: parent
                    anchors.margins: Theme.borderWidth
                    clip: true
                    model: root.listModel
                    currentIndex: -1
                    keyNavigationEnabled: true
                    delegate: CloudPresetRow {
                        likable: root.signedIn
                        onLikeToggleRequested: {
                            if (liked)
                                root.cloud.unlikePreset(presetId)
                            else
                                root.cloud.likePreset(presetId)
                        }
                    }
                    onAtYEndChanged: if (atYEnd) root.loadMore()
                }
            }
        }

        StackLayout {
            Layout.preferredWidth: Theme.libraryWidth
            Layout.fillHeight: true
            currentIndex: root.sharing ? 1 : 0

            CloudPresetDetails {
                cloud: root.cloud
                signedIn: root.signedIn
                listModel: root.listModel
                preset: list.currentItem
                ownUploads: !root.searching && root.category === "user"
            }
            SharePresetForm {
                cloud: root.cloud
                genreNames: root.genreNames
                onDone: root.sharing = false
                onShared: if (!root.searching && root.category === "user") root.browse("user")
            }
        }
    }
}
