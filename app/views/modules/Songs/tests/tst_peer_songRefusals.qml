import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Songs 1.0

// A song edit the device refuses goes back to the device's value, and the refusal is said under the control
// that asked for it; the refusal of another command says nothing there. A tempo switch the device leaves
// unanswered says so too, though switching off shows at once.
Item {
    id: scene
    width: 1200
    height: 700

    Songs {
        id: songs
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SongRefusals"

        function rowOf(name) {
            var list = findChild(songs, "songsListView")
            for (var row = 0; row < list.count; ++row) {
                var item = findChild(songs, "songRow_" + row)
                if (item && item.text === name)
                    return item
            }
            return null
        }
        function item(name) {
            var found = findChild(songs, name)
            verify(found !== null, name)
            return found
        }
        function songCommandsSince(count) {
            return scriptedPeer.libraryCommands().slice(count).filter(function(c) {
                return c.indexOf("song ") === 0 && c.indexOf("song presets? ") !== 0
            })
        }
        // The device's report of the first song's notes and tempo.
        function reportSong(notes, bpmActive, bpm) {
            verify(scriptedPeer.sendDeviceText("songMessage { songChanged { dummy: true record { songSlot: 1 songName: \"Intro\" songNotes: \""
                                               + notes + "\" songBpmActive: " + bpmActive + " songBpm: " + bpm + " } } }"))
            var song = backend.songsManager.activeSongModel
            tryVerify(function() { return song.notes === notes && song.songBpmActive === bpmActive }, 10000, "the song reported")
        }
        function footswitchTexts() {
            var texts = []
            for (var i = 0; i < 6; ++i)
                texts.push(item("songFootswitch_" + i).text)
            return texts
        }

        function initTestCase() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Ballad"])
            tryVerify(function() { return rowOf("Intro") !== null }, 20000, "songs listed")
            clickSettled(rowOf("Intro"))
            scriptedPeer.sendSongPresets(1, [2, 3, 0, 0, 0, 0])
            var song = backend.songsManager.activeSongModel
            tryCompare(song, "slot", 1, 10000)
            tryCompare(song, "initialized", true, 10000)
            tryVerify(function() { return !song.getAssignment(1).isEmpty }, 10000, "the footswitches")
        }
        // Every case holds the waits, so that only the device's refusal ends them; each gives them back.
        function init() { holdWatches() }
        function cleanup() { releaseWatches() }

        function test_aRefusedSongEditGoesBackAndIsSaid_data() {
            var tempo = function() { return item("songTempoButton").text }
            var clickTempo = function() { clickSettled(item("songTempoButton")) }
            return [
                { tag: "notes", notes: "Old notes", bpmActive: false, note: "songNotesNote", code: 9, other: 11,
                  command: "song notes 1 New notes", words: "The device refused the change",
                  act: function() {
                      var field = item("songNotesField")
                      mouseClick(field)
                      field.selectAll()
                      typeText("New notes")
                      clickSettled(item("saveNotesButton"))
                  },
                  shown: function() { return item("songNotesField").text }, before: "Old notes" },
                { tag: "tempo switched on", notes: "", bpmActive: false, note: "songTempoNote", code: 11, other: 9,
                  command: "song bpmActive 1 1", words: "The device refused the change", act: clickTempo,
                  shown: tempo, before: "Song tempo: off" },
                // Switching off shows at once; the refusal puts the tempo back on.
                { tag: "tempo switched off", notes: "", bpmActive: true, note: "songTempoNote", code: 11, other: 9,
                  command: "song bpmActive 1 0", words: "The device refused the change", act: clickTempo,
                  shown: tempo, before: "Song tempo: 100.0 BPM" },
                { tag: "tempo refused", notes: "", bpmActive: false, note: "songTempoNote", code: 10, other: 9,
                  command: "song bpmActive 1 1", words: "The device refused the song's tempo.", act: clickTempo,
                  shown: tempo, before: "Song tempo: off" },
                { tag: "swap", notes: "", bpmActive: false, note: "swapNote", code: 7, other: 9,
                  command: "song swap 1 1 2", words: "The device refused to swap the footswitches.",
                  act: function() {
                      clickInView(item("songFootswitch_0"))
                      item("otherFootswitchChoice").choiceRequested(1)
                      clickInView(item("swapButton"))
                  },
                  shown: footswitchTexts },
                { tag: "clear", notes: "", bpmActive: false, note: "assignNote", code: 8, other: 7,
                  command: "song clear 1 1", words: "The device refused to clear the footswitch.",
                  act: function() {
                      clickInView(item("songFootswitch_0"))
                      clickInView(item("clearButton"))
                      var dialog = item("songFootswitchConfirm")
                      tryCompare(dialog, "opened", true, 5000)
                      mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
                  },
                  shown: footswitchTexts },
            ]
        }

        function test_aRefusedSongEditGoesBackAndIsSaid(data) {
            reportSong(data.notes, data.bpmActive, 100)
            var note = item(data.note)
            var before = data.before !== undefined ? data.before : data.shown()
            compare(data.shown(), before)

            var sent = scriptedPeer.libraryCommands().length
            data.act()
            tryVerify(function() { return songCommandsSince(sent).indexOf(data.command) >= 0 }, 10000,
                      songCommandsSince(sent).join(" | "))
            compare(songCommandsSince(sent), [data.command], "one command")
            compare(note.shown, false, "nothing said while the device is asked")
            if (data.tag === "tempo switched off")
                compare(data.shown(), "Song tempo: off", "shown at once")

            verify(scriptedPeer.sendRefusal("song", data.other))
            settle()
            compare(note.shown, false, "another command's refusal")
            if (data.note === "songNotesNote" || data.note === "songTempoNote")
                compare(note.pending, true, "still waiting")

            verify(scriptedPeer.sendRefusal("song", data.code))
            tryCompare(note, "shown", true, 10000)
            compare(note.text, data.words)
            compare(data.shown(), before, "the device's value")
            saveScreenshot(songs, "song_refused_" + data.tag.replace(/ /g, "_"))
        }

        function test_aTempoSwitchTheDeviceLeavesUnansweredIsSaid_data() {
            return [{ tag: "switched off", bpmActive: true, shown: "Song tempo: off" },
                    { tag: "switched on", bpmActive: false, shown: "Song tempo: off" }]
        }
        function test_aTempoSwitchTheDeviceLeavesUnansweredIsSaid(data) {
            reportSong("", data.bpmActive, 100)
            var note = item("songTempoNote")
            var sent = scriptedPeer.libraryCommands().length
            clickSettled(item("songTempoButton"))
            var command = "song bpmActive 1 " + (data.bpmActive ? "0" : "1")
            tryVerify(function() { return songCommandsSince(sent).indexOf(command) >= 0 }, 10000,
                      songCommandsSince(sent).join(" | "))
            compare(item("songTempoButton").text, data.shown, data.bpmActive ? "shown at once" : "only asked")
            compare(note.shown, false, "nothing said while the device is asked")
            runOutWatches()
            tryCompare(note, "shown", true, 5000)
            compare(note.text, "Not confirmed by the device")
            saveScreenshot(songs, "song_tempo_unanswered_" + data.tag.replace(/ /g, "_"))
            // The device's report after the time: the switch shows what it holds, and the note goes.
            reportSong("", !data.bpmActive, 100)
            tryCompare(note, "shown", false, 5000)
        }

        property int marks: 0
        // Sends a report after whatever was sent before and waits until the views have it: what was sent
        // earlier has reached them too.
        function settle() {
            ++marks
            var level = (marks % 9 + 1) / 10
            verify(scriptedPeer.sendDeviceText("mixerMessage { masterLevelInfoChanged { masterLevel: " + level + " } }"))
            tryVerify(function() {
                return Math.abs(backend.globalSettings.outputMixerSettings.masterVolumeLevel - level) < 0.001
            }, 5000, "the mark " + level)
        }
    }
}
