import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Setlists 1.0
import Songs 1.0

// The window shows one library screen at a time: after the setlists screen, a song loaded on the songs
// screen is a song of the library again, not a song of the setlist last played.
Item {
    id: scene
    width: 900
    height: 600

    Loader {
        id: screen
        anchors.fill: parent
        sourceComponent: setlistsScreen
    }
    Component { id: setlistsScreen; Setlists {} }
    Component { id: songsScreen; Songs {} }

    ViewTestCase {
        name: "SetlistsThenSongs"

        function presetLoadsSince(count) {
            return scriptedPeer.deviceCommands().slice(count).filter(function(c) {
                return c.indexOf("loadPreset ") === 0
            })
        }

        function test_songsLoadAsSongsAfterTheSetlistsScreen() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Ballad", "Closer"])
            scriptedPeer.sendSetlistList(["Gig"])
            tryCompare(findChild(screen.item, "setlistsListView"), "count", 1, 20000)
            compare(backend.songsManager.setlistActive, true)
            // Gig opens and its first song, Closer (slot 3), is played from the setlist.
            mouseClick(findChild(screen.item, "setlistRow_0"))
            scriptedPeer.sendSetlistSongs(1, [3, 1])
            tryCompare(backend.setlistsManager, "currSetlistIndex", 0, 20000)
            tryCompare(findChild(screen.item, "setlistSongsListView"), "count", 2, 20000)

            screen.sourceComponent = songsScreen
            tryVerify(function() { return findChild(screen.item, "songsListView") !== null }, 5000)
            compare(backend.songsManager.setlistActive, false)

            // Ballad (slot 2) loads as a song: its first preset comes from the song, not from the setlist.
            var list = findChild(screen.item, "songsListView")
            tryCompare(list, "count", 3, 20000)
            var ballad = null
            tryVerify(function() {
                for (var row = 0; row < list.count; ++row) {
                    var item = findChild(list, "songRow_" + row)
                    if (item && item.text === "Ballad")
                        ballad = item
                }
                return ballad !== null
            }, 5000, "Ballad listed")
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(ballad)
            scriptedPeer.sendSongPresets(2, [4, 0, 0, 0, 0, 0])
            tryCompare(backend.songsManager.activeSongModel, "slot", 2, 10000)
            tryVerify(function() { return presetLoadsSince(sent).length > 0 }, 10000, "a preset load reached the device")
            var loads = presetLoadsSince(sent)
            // A song preset load (tab 5), not a setlist song's (tab 6).
            verify(loads.every(function(c) { return c.indexOf("tabEnum=5 songSlot=2 ") >= 0 && c.indexOf("setlistSlot") < 0 }),
                   loads.join(" | "))
            saveScreenshot(scene, "songs_after_setlists")
        }
    }
}
