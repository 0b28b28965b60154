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
            name.selectAll()
            keyClick("E"); keyClick("n"); keyClick("d")
            var add = findChild(songs, "addSongButton")
            verify(add.enabled)
            mouseClick(add)
            // The name stays until the device has added the song.
            compare(name.text, "End")
            compare(add.enabled, false, "not added twice while the device is asked")
            scriptedPeer.sendSongList(["Intro", "ballad", "Closer", "End"])
            tryCompare(name, "text", "", 5000)

            // The search keeps the songs whose names hold every word typed, in any letter case.
            var search = findChild(songs, "songSearch")
            mouseClick(search)
            typeText("LOS")
            tryCompare(list, "count", 1, 5000)
            tryCompare(findChild(songs, "songRow_0"), "text", "Closer", 5000)
            saveScreenshot(songs, "songs_screen_search")
            mouseClick(findChild(search, "searchClear"))
            tryCompare(list, "count", 4, 5000)
            saveScreenshot(songs, "songs_screen")
        }

        // The song edits that reached the device after the first `count` library commands, without the
        // requests for a song's footswitches that loads send.
        function commandsSince(count) {
            return scriptedPeer.libraryCommands().slice(count).filter(function(c) {
                return c.indexOf("song ") === 0 && c.indexOf("song presets? ") !== 0
            })
        }

        function rowOf(name) {
            var list = findChild(songs, "songsListView")
            for (var row = 0; row < list.count; ++row) {
                var item = findChild(songs, "songRow_" + row)
                if (item && item.text === name)
                    return item
            }
            return null
        }

        function fillField(name, text) {
            var field = findChild(songs, name)
            clickInView(field)
            field.selectAll()
            typeText(text)
            return field
        }

        function expectCommand(sent, command) {
            try {
                tryVerify(function() { return commandsSince(sent).indexOf(command) >= 0 }, 10000, command)
            } catch (failure) {
                console.log("sent instead: " + commandsSince(sent).join(" | "))
                throw failure
            }
        }

        function test_songTasksReachTheDevice() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSongList(["Intro", "Ballad", "Closer"])
            var list = findChild(songs, "songsListView")
            tryVerify(function() { return list.count === 3 && rowOf("Intro") !== null }, 20000, "songs listed")

            // Add: the request reaches the device, the song shows once the device lists it.
            var sent = scriptedPeer.libraryCommands().length
            fillField("songNameField", "Encore")
            mouseClick(findChild(songs, "addSongButton"))
            expectCommand(sent, "song add Encore")
            scriptedPeer.sendSongList(["Intro", "Ballad", "Closer", "Encore"])
            tryVerify(function() { return rowOf("Encore") !== null }, 10000, "the new song is listed")

            // Load Intro (slot 1): the device sends its footswitches.
            mouseClick(rowOf("Intro"))
            scriptedPeer.sendSongPresets(1, [2, 0, 0, 0, 0, 0])
            var song = backend.songsManager.activeSongModel
            tryCompare(song, "slot", 1, 10000)
            tryCompare(song, "initialized", true, 10000)

            // Rename.
            sent = scriptedPeer.libraryCommands().length
            fillField("songNameField", "Opener")
            mouseClick(findChild(songs, "renameSongButton"))
            expectCommand(sent, "song rename 1 Opener")
            scriptedPeer.sendSongList(["Opener", "Ballad", "Closer", "Encore"])
            tryVerify(function() { return rowOf("Opener") !== null && rowOf("Intro") === null }, 10000, "renamed")

            // Assign preset 3 at scene 2 to footswitch 2, in the default colours.
            clickInView(findChild(songs, "songFootswitch_1"))
            // Picked by name: the user preset in slot 3, and its second scene.
            var footswitches = findChild(songs, "songFootswitches")
            tryVerify(function() { return footswitches.presetChoices.slots.indexOf(3) >= 0 }, 20000, "presets offered")
            var presetChoice = findChild(songs, "presetChoice")
            var presetRow = footswitches.presetChoices.slots.indexOf(3)
            verify(presetChoice.values[presetRow].indexOf("3  ") === 0, presetChoice.values[presetRow])
            presetChoice.choiceRequested(presetRow)
            var sceneChoice = findChild(songs, "sceneChoice")
            compare(sceneChoice.values[0], "The preset itself")
            compare(sceneChoice.values.length, 9)
            sceneChoice.choiceRequested(2)
            saveScreenshot(songs, "songs_footswitch_picked_by_name")
            sent = scriptedPeer.libraryCommands().length
            clickInView(findChild(songs, "assignButton"))
            expectCommand(sent, "song assign 1 2 3 1 20 20 ")
            scriptedPeer.sendSongPresetAssigned(1, 2, 3, 1, "")
            tryVerify(function() { return !song.getAssignment(1).isEmpty && song.getAssignment(1).presetSlot === 3 },
                      10000, "footswitch 2 assigned")
            compare(song.getAssignment(1).sceneSlot, 1)
            // Its light shows in the row, in the inactive colour while another preset plays.
            var light = findChild(songs, "songFootswitchLight_1")
            verify(light !== null && light.visible)
            compare(light.colour, song.getAssignment(1).isActive ? song.getAssignment(1).activeFootswitchColor
                                                                 : song.getAssignment(1).inactiveFootswitchColor)

            // Label and colours of footswitch 2: the same preset and scene go with them.
            sent = scriptedPeer.libraryCommands().length
            fillField("labelField", "Solo")
            clickInView(findChild(songs, "setLabelButton"))
            expectCommand(sent, "song assign 1 2 3 1 0 0 Solo")
            scriptedPeer.sendSongPresetAssigned(1, 2, 3, 1, "Solo")
            tryCompare(song.getAssignment(1), "footswitchLabel", "Solo", 10000)
            tryVerify(function() { return findChild(songs, "songFootswitch_1").secondaryText.indexOf("Solo") === 0 },
                      5000, "the label is shown")
            var active = findChild(songs, "activeColorChoice")
            compare(active.values[4], "Red")
            sent = scriptedPeer.libraryCommands().length
            active.choiceRequested(4)
            expectCommand(sent, "song assign 1 2 3 1 3 0 Solo")

            // Swap footswitch 2 with footswitch 1.
            findChild(songs, "otherFootswitchChoice").choiceRequested(0)
            sent = scriptedPeer.libraryCommands().length
            clickInView(findChild(songs, "swapButton"))
            expectCommand(sent, "song swap 1 2 1")
            scriptedPeer.sendSongPresetSwapped(1, 2, 1)
            tryVerify(function() { return song.getAssignment(0).presetSlot === 3 && song.getAssignment(1).presetSlot === 2 },
                      10000, "swapped")

            // Footswitch 2 takes over footswitch 1's preset, which is left empty.
            // Footswitch 2 holds an assignment of its own, which would be lost: asked first, cancel sends nothing.
            sent = scriptedPeer.libraryCommands().length
            clickInView(findChild(songs, "replaceButton"))
            var confirm = findChild(songs, "songFootswitchConfirm")
            tryCompare(confirm, "opened", true, 5000)
            compare(confirm.title, "Replace footswitch 2?")
            saveWindowScreenshot(scene, "songs_take_over_asked")
            mouseClick(findChild(confirm.contentItem, "confirmDialogCancel"))
            tryCompare(confirm, "visible", false, 5000)
            compare(commandsSince(sent), [])
            clickInView(findChild(songs, "replaceButton"))
            tryCompare(confirm, "opened", true, 5000)
            mouseClick(findChild(confirm.contentItem, "confirmDialogAccept"))
            tryVerify(function() { return commandsSince(sent).join(",") === "song swap 1 2 1,song clear 1 1" }, 10000,
                      "taken over")
            // The device reports the swap and the cleared footswitch 1.
            scriptedPeer.sendSongPresetSwapped(1, 2, 1)
            scriptedPeer.sendSongPresets(1, [0, 2, 0, 0, 0, 0])
            tryVerify(function() { return song.getAssignment(0).isEmpty && song.getAssignment(1).presetSlot === 2 },
                      10000, "footswitch 1 empty")

            // Footswitch 2's assignment moved to the empty footswitch 1: nothing is lost, so nothing is asked.
            sent = scriptedPeer.libraryCommands().length
            clickInView(findChild(songs, "moveToButton"))
            tryVerify(function() { return commandsSince(sent).join(",") === "song swap 1 1 2" }, 10000,
                      commandsSince(sent).join(","))
            compare(confirm.visible, false)

            // Notes and tempo.
            sent = scriptedPeer.libraryCommands().length
            fillField("songNotesField", "Capo 2")
            clickInView(findChild(songs, "saveNotesButton"))
            expectCommand(sent, "song notes 1 Capo 2")
            sent = scriptedPeer.libraryCommands().length
            clickInView(findChild(songs, "songTempoButton"))
            expectCommand(sent, "song bpmActive 1 1")
            saveScreenshot(songs, "songs_footswitches_edited")

            // The loaded song is selected; Ctrl+click adds Encore (slot 4). Asked first: cancel sends nothing.
            // Then exactly those two are removed, one after the device reported the other, the last slot first.
            var encore = rowOf("Encore")
            mouseClick(encore, encore.width / 2, encore.height / 2, Qt.LeftButton, Qt.ControlModifier)
            var remove = findChild(songs, "removeSongsButton")
            tryCompare(remove, "text", "Remove selected (2)\u2026", 5000)
            verify(rowOf("Encore").selected && rowOf("Opener").selected && !rowOf("Ballad").selected)
            sent = scriptedPeer.libraryCommands().length
            mouseClick(remove)
            var dialog = findChild(songs, "removeSongsDialog")
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.title, "Remove 2 songs?")
            verify(dialog.text.indexOf("\u201cOpener\u201d, \u201cEncore\u201d") === 0, dialog.text)
            saveWindowScreenshot(scene, "songs_remove_asked")
            mouseClick(findChild(dialog.contentItem, "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)
            compare(commandsSince(sent), [])
            mouseClick(remove)
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            tryVerify(function() { return commandsSince(sent).join(",") === "song remove 4" }, 10000, "Encore removed")
            scriptedPeer.sendSongRemoved(4)
            tryVerify(function() { return commandsSince(sent).join(",") === "song remove 4,song remove 1" }, 10000,
                      "Opener removed")
            scriptedPeer.sendSongRemoved(1)
            tryVerify(function() { return list.count === 2 && rowOf("Encore") === null && rowOf("Opener") === null },
                      10000, "both gone")
            // The loaded song went: the one that followed it by name is loaded in its place.
            var request = ""
            tryVerify(function() {
                var fresh = scriptedPeer.libraryCommands().slice(sent).filter(function(c) {
                    return c.indexOf("song presets? ") === 0
                })
                request = fresh.length > 0 ? fresh[fresh.length - 1] : ""
                return request !== ""
            }, 10000, "the next song is asked for")
            var next = Number(request.split(" ").pop())
            scriptedPeer.sendSongPresets(next, [])
            tryCompare(song, "slot", next, 10000)
            tryVerify(function() { return song.getAssignment(0).isEmpty }, 10000, "its footswitches are shown")
            // The notes typed for the removed song are not shown for this one.
            compare(findChild(songs, "songNotesField").text, "")
            saveScreenshot(songs, "songs_after_tasks")
        }
    }
}
