import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Songs 1.0

// A song footswitch's Assign shows the device's word: the footswitch keeps what the device holds, and a
// preset the device does not take is said to be unconfirmed at the Assign, or refused at once when the
// device refuses it.
Item {
    id: scene
    width: 900
    height: 600

    Songs {
        id: songs
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SongFootswitchAssign"

        function rowOf(name) {
            var list = findChild(songs, "songsListView")
            for (var row = 0; row < list.count; ++row) {
                var item = findChild(songs, "songRow_" + row)
                if (item && item.text === name)
                    return item
            }
            return null
        }
        function assignsSince(count) {
            return scriptedPeer.libraryCommands().slice(count).filter(function(c) { return c.indexOf("song assign ") === 0 })
        }

        // A test that holds the waits and fails half-way must not leave the next one held.
        function cleanup() { releaseWatches() }

        function test_anAssignTheDeviceDoesNotTakeIsSaid() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Ballad"])
            tryVerify(function() { return rowOf("Intro") !== null }, 20000, "songs listed")
            clickSettled(rowOf("Intro"))
            scriptedPeer.sendSongPresets(1, [2, 0, 0, 0, 0, 0])
            var song = backend.songsManager.activeSongModel
            tryCompare(song, "slot", 1, 10000)
            tryCompare(song, "initialized", true, 10000)
            // Clicked where it stands once the footswitches are laid out: a click while they were still
            // being placed picked another footswitch.
            clickInView(findChild(songs, "songFootswitch_1"))
            var footswitches = findChild(songs, "songFootswitches")
            tryCompare(footswitches, "currentIndex", 1, 5000)
            tryVerify(function() { return footswitches.presetChoices.slots.indexOf(3) >= 0 }, 20000, "presets offered")
            findChild(songs, "presetChoice").choiceRequested(footswitches.presetChoices.slots.indexOf(3))
            var note = findChild(songs, "assignNote")
            var assign = findChild(songs, "assignButton")
            var labelField = findChild(songs, "labelField")
            var labelY = labelField.mapToItem(songs, 0, 0).y

            // Not answered: the footswitch stays empty, and the Assign says so.
            holdWatches()
            var sent = scriptedPeer.libraryCommands().length
            clickInView(assign)
            var row = findChild(songs, "songFootswitch_1")
            tryVerify(function() { return assignsSince(sent).length === 1 }, 10000, "the request")
            compare(row.pending, true, "drawn as waiting")
            compare(row.secondaryText, "Waiting for the device")
            compare(note.shown, false)
            saveScreenshot(songs, "song_footswitch_assign_pending")
            runOutWatches()
            tryCompare(note, "shown", true, 10000)
            compare(row.pending, false)
            compare(note.text, "Not confirmed by the device")
            verify(song.getAssignment(1).isEmpty, "nothing drawn as assigned")
            compare(labelField.mapToItem(songs, 0, 0).y, labelY, "the note moves nothing")
            saveScreenshot(songs, "song_footswitch_assign_unconfirmed")

            // Answered: assigned, and no note.
            sent = scriptedPeer.libraryCommands().length
            clickInView(assign)
            tryVerify(function() { return assignsSince(sent).length === 1 }, 10000, "the request")
            compare(note.shown, false, "a new request starts afresh")
            scriptedPeer.sendSongPresetAssigned(1, 2, 3, 8, "")
            tryVerify(function() { return !song.getAssignment(1).isEmpty && song.getAssignment(1).presetSlot === 3 },
                      10000, "footswitch 2 assigned")
            tryCompare(note, "pending", false, 5000)
            compare(note.shown, false)

            // Refused: said at once, and the footswitch keeps the device's preset.
            var other = footswitches.presetChoices.slots.filter(function(slot) { return slot !== 3 })[0]
            findChild(songs, "presetChoice").choiceRequested(footswitches.presetChoices.slots.indexOf(other))
            sent = scriptedPeer.libraryCommands().length
            clickInView(assign)
            tryVerify(function() { return assignsSince(sent).length === 1 }, 10000, "the request")
            verify(note.pending)
            verify(scriptedPeer.sendRefusal("song", 7)) // a swap's, not the assign's
            verify(scriptedPeer.sendRefusal("song", 5))
            tryCompare(note, "shown", true, 2000)
            compare(note.text, "The device refused the change")
            compare(row.pending, false)
            compare(song.getAssignment(1).presetSlot, 3, "the device's preset stays")
            compare(labelField.mapToItem(songs, 0, 0).y, labelY, "the note moves nothing")
            saveScreenshot(songs, "song_footswitch_assign_refused")
        }
    }
}
