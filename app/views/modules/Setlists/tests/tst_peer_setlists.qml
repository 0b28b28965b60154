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

            // The song played, Closer, holds presets 2 and 5: either can be auditioned from here.
            scriptedPeer.sendSongPresets(3, [2, 5, 0, 0, 0, 0])
            var second = null
            tryVerify(function() { second = findChild(setlists, "auditionPresetButton_1"); return second !== null && second.visible },
                      10000, "the song's presets offered")
            // The song's own first preset may still be on its way when the button shows: the audition is the
            // load of preset 5, whatever comes before it.
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(second)
            var loads = []
            tryVerify(function() {
                loads = scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return c.indexOf("loadPreset ") === 0 })
                return loads.some(function(c) { return /\bpresetSlot=5\b/.test(c) })
            }, 10000, "the audition of preset 5 reached the device")
            verify(loads.every(function(c) { return /\bpresetSlot=[25]\b/.test(c) }), loads.join(" | "))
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
            // The list view makes the row's delegate after it has counted the row.
            tryVerify(function() { return songRowText(2) === "Ballad" }, 5000, songRowText(2))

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

            // [Closer, Ballad, Intro]. Intro dragged onto Closer's place: the device is asked to move position 3
            // to 1.
            var intro = findChild(setlists, "setlistSongRow_2")
            var closer = findChild(setlists, "setlistSongRow_0")
            sent = scriptedPeer.libraryCommands().length
            mouseDrag(intro, intro.width / 2, intro.height / 2, 0, closer.y - intro.y, Qt.LeftButton)
            expectCommands(sent, ["setlist moveSong 2 3 1"])
            scriptedPeer.sendSetlistSongMoved(2, 3, 1)
            tryVerify(function() { return songRowText(0) === "Intro" && songRowText(1) === "Closer" }, 10000,
                      "Intro dragged to the top")
            compare(findChild(setlists, "setlistDropMarker").visible, false)
            // [Intro, Closer, Ballad]

            // Closer chosen by a click, Shift+click on Ballad takes the range; asked first, cancel sends nothing.
            mouseClick(findChild(setlists, "setlistSongRow_1"))
            tryCompare(backend.setlistsManager.currSetlist, "currSongIndex", 1, 10000)
            var ballad2 = findChild(setlists, "setlistSongRow_2")
            mouseClick(ballad2, ballad2.width / 2, ballad2.height / 2, Qt.LeftButton, Qt.ShiftModifier)
            var remove = findChild(setlists, "removeSetlistSongsButton")
            tryCompare(remove, "text", "Remove selected (2)\u2026", 5000)
            verify(!findChild(setlists, "setlistSongRow_0").selected)
            sent = scriptedPeer.libraryCommands().length
            mouseClick(remove)
            var dialog = findChild(setlists, "removeSetlistSongsDialog")
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.text, "\u201cCloser\u201d, \u201cBallad\u201d will be taken out of \u201cRehearsal\u201d. The songs stay in the song library.")
            saveWindowScreenshot(setlists, "setlists_remove_asked")
            mouseClick(findChild(dialog.contentItem, "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)
            compare(commandsSince(sent), [])

            // Confirmed: exactly those two reach the device, one after the other, the last position first.
            mouseClick(remove)
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            expectCommands(sent, ["setlist removeSong 2 3"])
            scriptedPeer.sendSetlistSongRemoved(2, 3)
            expectCommands(sent, ["setlist removeSong 2 3", "setlist removeSong 2 2"])
            scriptedPeer.sendSetlistSongRemoved(2, 2)
            tryCompare(songs, "count", 1, 10000)
            tryCompare(findChild(setlists, "setlistSongRow_0"), "text", "Intro", 5000)
            saveScreenshot(setlists, "setlists_song_removed")
        }

        function test_theSelectedSetlistsAreRemovedAfterAsking() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal", "Tour", "Spare"])
            var list = findChild(setlists, "setlistsListView")
            tryCompare(list, "count", 4, 20000)
            mouseClick(findChild(setlists, "setlistRow_1"))
            scriptedPeer.sendSetlistSongs(2, [])
            tryCompare(backend.setlistsManager, "currSetlistIndex", 1, 20000)
            var spare = findChild(setlists, "setlistRow_3")
            mouseClick(spare, spare.width / 2, spare.height / 2, Qt.LeftButton, Qt.ShiftModifier)
            var gig = findChild(setlists, "setlistRow_0")
            mouseClick(gig, gig.width / 2, gig.height / 2, Qt.LeftButton, Qt.ControlModifier)
            mouseClick(gig, gig.width / 2, gig.height / 2, Qt.LeftButton, Qt.ControlModifier)
            var remove = findChild(setlists, "removeSetlistsButton")
            tryCompare(remove, "text", "Remove (3)\u2026", 5000)
            verify(!gig.selected)

            var sent = scriptedPeer.libraryCommands().length
            mouseClick(remove)
            var dialog = findChild(setlists, "removeSetlistsDialog")
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.title, "Remove 3 setlists?")
            verify(dialog.text.indexOf("\u201cRehearsal\u201d, \u201cTour\u201d, \u201cSpare\u201d") === 0, dialog.text)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false, 5000)
            compare(commandsSince(sent), [])
            mouseClick(remove)
            tryCompare(dialog, "opened", true, 5000)
            saveWindowScreenshot(setlists, "setlists_remove_setlists_asked")
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            // One at a time, the last slot first; the next goes once the device reported this one.
            expectCommands(sent, ["setlist remove 4"])
            scriptedPeer.sendSetlistRemoved(4)
            expectCommands(sent, ["setlist remove 4", "setlist remove 3"])
            scriptedPeer.sendSetlistRemoved(3)
            expectCommands(sent, ["setlist remove 4", "setlist remove 3", "setlist remove 2"])
            scriptedPeer.sendSetlistRemoved(2)
            tryCompare(list, "count", 1, 10000)
            compare(findChild(setlists, "setlistRow_0").text, "Gig")
        }
    }
}
