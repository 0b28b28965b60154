import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Songs 1.0

// A song the device never adds is said so on the songs screen; once the device lists it, that goes.
Item {
    id: scene
    width: 900
    height: 600

    Songs {
        id: songs
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SongNotAdded"

        function test_aSongTheDeviceNeverAdds() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Closer"])
            var list = findChild(songs, "songsListView")
            tryCompare(list, "count", 2, 20000)

            var sent = scriptedPeer.libraryCommands().length
            mouseClick(findChild(songs, "songNameField"))
            typeText("Encore")
            mouseClick(findChild(songs, "addSongButton"))
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("song add Encore") >= 0 },
                      5000, "the request reached the device")
            var note = findChild(songs, "songNotAdded")
            tryCompare(note, "visible", true, 10000)
            compare(list.count, 2)
            saveScreenshot(songs, "songs_not_added")

            scriptedPeer.sendSongList(["Intro", "Closer", "Encore"])
            tryCompare(list, "count", 3, 10000)
            tryCompare(note, "visible", false, 5000)
        }
    }
}
