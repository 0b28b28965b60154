import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// One cloud preset in a list: its name, author and likes, the like star. It carries the row's data for the
// details beside the list and writes the per-row states (on audition, downloaded) back into the model.
ListRow {
    id: root
    objectName: "cloudPresetRow_" + index

    readonly property int row: index
    readonly property string presetId: model.id
    readonly property string presetName: model.presetName
    readonly property string authorName: model.authorName
    readonly property string presetDescription: model.description
    readonly property string genre: model.genre
    readonly property string songName: model.songName
    readonly property string artistName: model.artistName
    readonly property int likesCount: model.likesCount
    readonly property int downloadsCount: model.downloadsCount
    readonly property bool liked: model.presetLiked
    readonly property bool downloaded: model.presetDownloaded
    readonly property bool onAudition: model.onAudition
    readonly property bool makersPreset: model.quarnePreset
    readonly property string signalPath: model.signalPathData
    property bool likable: false

    signal likeToggleRequested()

    function markOnAudition(value) { model.onAudition = value }
    function markDownloaded(value) { model.presetDownloaded = value }

    width: ListView.view ? ListView.view.width : implicitWidth
    text: (root.onAudition ? "\u25b6 " : "") + root.presetName
    secondaryText: root.authorName + "  \u2665 " + root.likesCount
    selected: ListView.isCurrentItem
    showFavorite: root.likable
    favorite: root.liked
    marker: root.downloaded ? Theme.ok : "transparent"
    onClicked: KeyboardReveal.setCurrentIndex(ListView.view, index)
    onFavoriteToggleRequested: root.likeToggleRequested()
}
