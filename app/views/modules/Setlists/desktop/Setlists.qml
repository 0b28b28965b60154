import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// The setlists screen: the setlists at the left, the open setlist's songs at the right.
Rectangle {
    id: root
    objectName: "setlistsScreen"
    property var setlistsManager: backend.setlistsManager
    property var songsManager: backend.songsManager

    color: Theme.background
    // Playing from this screen loads setlist songs, not songs of the library; once the screen goes, songs
    // load as songs again.
    Component.onCompleted: if (songsManager) songsManager.setlistActive = true
    Component.onDestruction: if (songsManager) songsManager.setlistActive = false

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SetlistList {
            Layout.preferredWidth: Theme.libraryWidth
            Layout.fillHeight: true
            manager: root.setlistsManager
        }
        SetlistSongs {
            Layout.fillWidth: true
            Layout.fillHeight: true
            setlist: root.setlistsManager ? root.setlistsManager.currSetlist : null
            songsManager: root.songsManager
        }
    }
}
