import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// The songs screen: the song library at the left, the loaded song's six footswitches at the right.
Rectangle {
    id: root
    objectName: "songsScreen"
    property var songsManager: backend.songsManager

    color: Theme.background
    // A song loaded or assigned here is a song of the library, never a setlist song.
    Component.onCompleted: if (songsManager) songsManager.setlistActive = false

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SongList {
            Layout.preferredWidth: Theme.libraryWidth
            Layout.fillHeight: true
            songsManager: root.songsManager
        }
        SongFootswitches {
            Layout.fillWidth: true
            Layout.fillHeight: true
            song: root.songsManager ? root.songsManager.activeSongModel : null
        }
    }
}
