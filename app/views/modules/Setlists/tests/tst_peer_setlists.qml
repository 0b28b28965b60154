import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Setlists 1.0

// The setlists screen over the scripted peer, which speaks as the device for songs and setlists.
Item {
    id: scene
    width: 900
    height: 600

    Setlists {
        id: setlists
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SetlistsScreen"

        function test_aSetlistIsOpenedWithItsSongs() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Ballad", "Closer"])
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal"])
            var list = findChild(setlists, "setlistsListView")
            tryCompare(list, "count", 2, 20000)

            mouseClick(findChild(setlists, "setlistRow_1"))
            // The setlist opens when the device sends its songs.
            scriptedPeer.sendSetlistSongs(2, [3, 1])
            tryCompare(backend.setlistsManager, "currSetlistIndex", 1, 20000)
            var songs = findChild(setlists, "setlistSongsListView")
            tryCompare(songs, "count", 2, 20000)
            tryCompare(findChild(setlists, "setlistSongRow_0"), "text", "Closer", 5000)
            compare(findChild(setlists, "moveSongDownButton").enabled, true)

            var library = findChild(setlists, "setlistLibraryListView")
            tryCompare(library, "count", 3, 5000)
            saveScreenshot(setlists, "setlists_screen")
        }
    }
}
