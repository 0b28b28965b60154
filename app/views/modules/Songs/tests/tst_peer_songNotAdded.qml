import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Songs 1.0
import Singletones 1.0

// A song the device never adds is said so on the songs screen, and its name stays in the field; once the
// device lists it, the note goes and the field empties.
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

        // The reason stands right below Add, covering none of the list's controls.
        function verifyBesideAdd(note) {
            verifyRightBelow(songs, note, findChild(songs, "addSongButton"),
                             ["songNameField", "addSongButton", "renameSongButton", "songSearch", "songsListView",
                              "removeSongsButton"])
        }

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
            var field = findChild(songs, "songNameField")
            compare(field.text, "Encore", "kept while the device is asked")
            tryCompare(note, "visible", true, 10000)
            compare(list.count, 2)
            compare(field.text, "Encore", "the name stays to add it again")
            compare(findChild(songs, "addSongButton").enabled, true, "it can be asked for again")
            verifyBesideAdd(note)
            saveScreenshot(songs, "songs_not_added")

            scriptedPeer.sendSongList(["Intro", "Closer", "Encore"])
            tryCompare(list, "count", 3, 10000)
            tryCompare(note, "visible", false, 5000)
            tryCompare(field, "text", "", 5000)
        }

        // A list the device reports while the add waits, without the new song in it (as after a
        // reconnection), is no word on the add: the name stays and the note says it was not added.
        function test_anUnchangedListIsNoConfirmation() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Closer", "Encore"])
            var list = findChild(songs, "songsListView")
            tryCompare(list, "count", 3, 20000)
            var field = findChild(songs, "songNameField")
            var add = findChild(songs, "addSongButton")
            var note = findChild(songs, "songNotAdded")
            field.text = ""
            var sent = scriptedPeer.libraryCommands().length
            mouseClick(field)
            typeText("Ballad")
            mouseClick(add)
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("song add Ballad") >= 0 },
                      5000, "the request reached the device")
            scriptedPeer.sendSongList(["Intro", "Closer", "Encore"])
            tryCompare(note, "visible", true, 10000)
            compare(field.text, "Ballad", "the name stays to add it again")
            compare(list.count, 3)
            saveScreenshot(songs, "songs_unchanged_list_not_added")

            scriptedPeer.sendSongList(["Intro", "Closer", "Encore", "Ballad"])
            tryCompare(field, "text", "", 5000)
            tryCompare(note, "visible", false, 5000)
        }

        // A song the device refuses is said so at once, not after the wait, whatever other command the
        // device refused before.
        function test_aSongTheDeviceRefuses() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Closer"])
            var list = findChild(songs, "songsListView")
            tryCompare(list, "count", 2, 20000)
            var field = findChild(songs, "songNameField")
            var add = findChild(songs, "addSongButton")
            var note = findChild(songs, "songNotAdded")
            field.text = ""
            var sent = scriptedPeer.libraryCommands().length
            mouseClick(field)
            typeText("Finale")
            mouseClick(add)
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("song add Finale") >= 0 },
                      5000, "the request reached the device")
            verify(scriptedPeer.sendRefusal("song", 4)) // a rename's
            verify(scriptedPeer.sendRefusal("song", 1))
            tryCompare(note, "visible", true, 2000)
            compare(note.text, "The device refused to add the song.")
            compare(field.text, "Finale", "the name stays")
            compare(list.count, 2)
            compare(add.enabled, true, "it can be asked for again")
            saveScreenshot(songs, "songs_add_refused")
        }
    }
}
