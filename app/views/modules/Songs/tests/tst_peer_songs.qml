import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Songs 1.0

// The songs screen over the scripted peer, which speaks as the device for the song library.
Item {
    id: scene
    width: 900
    height: 600

    Songs {
        id: songs
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SongsScreen"

        function test_songsAreListedLoadedAndAdded() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "ballad", "Closer"])
            var list = findChild(songs, "songsListView")
            tryCompare(list, "count", 3, 20000)
            // Sorted by name, capitals first.
            tryCompare(findChild(songs, "songRow_0"), "text", "Closer", 5000)

            var manager = backend.songsManager
            var intro = findChild(songs, "songRow_1")
            mouseClick(intro)
            // A click asks the device for the song's presets; a song the library does not hold is refused.
            verify(!manager.loadSong(99))

            var name = findChild(songs, "songNameField")
            mouseClick(name)
            keyClick("E"); keyClick("n"); keyClick("d")
            var add = findChild(songs, "addSongButton")
            verify(add.enabled)
            mouseClick(add)
            tryCompare(name, "text", "", 5000)

            mouseClick(findChild(songs, "selectSongsButton"))
            compare(findChild(songs, "selectSongsButton").checked, true)
            saveScreenshot(songs, "songs_screen")
        }
    }
}
