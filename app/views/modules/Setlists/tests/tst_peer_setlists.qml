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

        // The setlist commands that reached the device after the first `count` library commands; song loads
        // that a click starts may come before or after them.
        function commandsSince(count) {
            return scriptedPeer.libraryCommands().slice(count).filter(function(c) { return c.indexOf("setlist ") === 0 })
        }

        function songRowText(row) {
            var item = findChild(setlists, "setlistSongRow_" + row)
            return item ? item.text : ""
        }

        function expectCommands(sent, commands) {
            try {
                tryVerify(function() { return commandsSince(sent).join(",") === commands.join(",") }, 10000,
                          commands.join(","))
            } catch (failure) {
                console.log("sent instead: " + commandsSince(sent).join(" | "))
                throw failure
            }
        }

        function test_songsAreAddedReorderedAndRemoved() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Ballad", "Closer"])
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal"])
            tryCompare(findChild(setlists, "setlistsListView"), "count", 2, 20000)
            // Rehearsal (slot 2) opens when the device sends its songs.
            mouseClick(findChild(setlists, "setlistRow_1"))
            scriptedPeer.sendSetlistSongs(2, [3, 1])
            tryCompare(backend.setlistsManager, "currSetlistIndex", 1, 20000)
            var songs = findChild(setlists, "setlistSongsListView")
            tryCompare(songs, "count", 2, 20000)
            // The first song, Closer, is loaded: the device sends its footswitches, all empty.
            scriptedPeer.sendSongPresets(3, [])

            // Add Ballad (slot 2) from the library below: listed by name, Ballad first.
            var library = findChild(setlists, "setlistLibraryListView")
            tryCompare(library, "count", 3, 5000)
            var ballad = findChild(setlists, "librarySongRow_0")
            compare(ballad.text, "Ballad")
            var sent = scriptedPeer.libraryCommands().length
            mouseClick(ballad)
            expectCommands(sent, ["setlist addSong 2 2"])
            scriptedPeer.sendSetlistSongAdded(2, 2)
            tryCompare(songs, "count", 3, 10000)
            tryCompare(findChild(setlists, "setlistSongRow_2"), "text", "Ballad", 5000)

            // Ballad one up: the device is asked to move position 3 to 2 and reports it.
            mouseClick(findChild(setlists, "setlistSongRow_2"))
            tryCompare(backend.setlistsManager.currSetlist, "currSongIndex", 2, 10000)
            scriptedPeer.sendSongPresets(2, [])
            sent = scriptedPeer.libraryCommands().length
            mouseClick(findChild(setlists, "moveSongUpButton"))
            expectCommands(sent, ["setlist moveSong 2 3 2"])
            scriptedPeer.sendSetlistSongMoved(2, 3, 2)
            tryVerify(function() { return songRowText(1) === "Ballad" && songRowText(2) === "Intro" }, 10000,
                      "Ballad moved up")
            saveScreenshot(setlists, "setlists_song_added_and_moved")

            // Remove Closer, chosen by a click: exactly that one reaches the device.
            mouseClick(findChild(setlists, "setlistSongRow_0"))
            var remove = findChild(setlists, "removeSetlistSongsButton")
            tryCompare(remove, "text", "Remove selected (1)", 5000)
            sent = scriptedPeer.libraryCommands().length
            mouseClick(remove)
            expectCommands(sent, ["setlist removeSong 2 1"])
            scriptedPeer.sendSetlistSongs(2, [2, 1])
            tryCompare(songs, "count", 2, 10000)
            tryCompare(findChild(setlists, "setlistSongRow_0"), "text", "Ballad", 5000)
            saveScreenshot(setlists, "setlists_song_removed")
        }
    }
}
