import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The cloud preset library on a phone: a category or a search (typed on the virtual keyboard), and the
// presets it finds, each with its author and likes. Browsing needs no account.
Item {
    id: root
    objectName: "mobileCloudPresets"
    readonly property var cloud: backend.cloudClient !== undefined ? backend.cloudClient : null
    // "featured", "popular" or "recent"; "" while a search is shown.
    property string category: ""
    readonly property bool searching: category === ""
    readonly property var listModel: !cloud ? null
                                     : searching ? cloud.globalSearchResultsListModel : cloud.currentCloudListModel

    // The screen is made when first shown: only then does it ask the cloud for anything.
    Component.onCompleted: if (cloud) browse("featured")

    function browse(key) {
        root.category = key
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
                    root.cloud.searchPresetsRequest(text)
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
            delegate: ListRow {
                objectName: "mobileCloudRow_" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                text: model.presetName
                secondaryText: model.authorName + "  ♥ " + model.likesCount
            }
            EmptyState {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.spacing
                visible: list.count === 0
                title: root.searching ? qsTr("Nothing found yet") : qsTr("No presets here yet")
                detail: qsTr("Choose a category or search the cloud library.")
            }
        }
    }
}
