import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Setlists 1.0

// A setlist the device never adds is said so beside the field, whose name stays to add it again; once the
// device lists it, the note goes and the field empties.
Item {
    id: scene
    width: 900
    height: 600

    Setlists {
        id: setlists
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SetlistNotAdded"

        function test_aSetlistTheDeviceNeverAdds() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal"])
            var list = findChild(setlists, "setlistsListView")
            tryCompare(list, "count", 2, 20000)

            var field = findChild(setlists, "setlistNameField")
            var add = findChild(setlists, "addSetlistButton")
            var note = findChild(setlists, "setlistNotAdded")
            compare(note.visible, false)
            var sent = scriptedPeer.libraryCommands().length
            mouseClick(field)
            typeText("Festival")
            mouseClick(add)
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("setlist add Festival") >= 0 },
                      5000, "the request reached the device")
            compare(add.enabled, false, "not asked for twice while the device is asked")
            tryCompare(note, "visible", true, 10000)
            compare(note.text, "The device did not add the setlist. Check that it is switched on and connected, then add it again.")
            compare(field.text, "Festival", "the name stays to add it again")
            compare(list.count, 2)
            compare(add.enabled, true, "it can be asked for again")
            // Right below Add, covering none of the list's controls.
            verifyRightBelow(setlists, note, add, ["setlistNameField", "addSetlistButton", "renameSetlistButton",
                                                   "setlistsListView", "moveSetlistUpButton", "removeSetlistsButton"])
            saveScreenshot(setlists, "setlists_not_added")

            // Asked again, and this time the device adds it.
            sent = scriptedPeer.libraryCommands().length
            mouseClick(add)
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("setlist add Festival") >= 0 },
                      5000, "asked again")
            compare(note.visible, false, "a new request starts afresh")
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal", "Festival"])
            tryCompare(list, "count", 3, 10000)
            tryCompare(field, "text", "", 5000)
            compare(note.visible, false)
        }

        // A list the device reports while the add waits, without the new setlist in it (as after a
        // reconnection), is no word on the add: the name stays and the note says it was not added.
        function test_anUnchangedListIsNoConfirmation() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal", "Festival"])
            var list = findChild(setlists, "setlistsListView")
            tryCompare(list, "count", 3, 20000)
            var field = findChild(setlists, "setlistNameField")
            var add = findChild(setlists, "addSetlistButton")
            var note = findChild(setlists, "setlistNotAdded")
            field.text = ""
            // A name listed already: only a second one of it confirms.
            var sent = scriptedPeer.libraryCommands().length
            mouseClick(field)
            typeText("Gig")
            mouseClick(add)
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("setlist add Gig") >= 0 },
                      5000, "the request reached the device")
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal", "Festival"])
            scriptedPeer.sendSetlistList(["Festival", "Gig", "Rehearsal"])
            tryCompare(note, "visible", true, 10000)
            compare(note.text, "The device did not add the setlist. Check that it is switched on and connected, then add it again.")
            compare(field.text, "Gig", "the name stays to add it again")
            saveScreenshot(setlists, "setlists_unchanged_list_not_added")

            sent = scriptedPeer.libraryCommands().length
            mouseClick(add)
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("setlist add Gig") >= 0 },
                      5000, "asked again")
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal", "Festival", "Gig"])
            tryCompare(field, "text", "", 5000)
            compare(note.visible, false)
        }

        // A setlist the device refuses is said so at once, not after the wait, whatever other command the
        // device refused before.
        function test_aSetlistTheDeviceRefuses() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSetlistList(["Gig", "Rehearsal"])
            var list = findChild(setlists, "setlistsListView")
            tryCompare(list, "count", 2, 20000)
            var field = findChild(setlists, "setlistNameField")
            var add = findChild(setlists, "addSetlistButton")
            var note = findChild(setlists, "setlistNotAdded")
            field.text = ""
            var sent = scriptedPeer.libraryCommands().length
            mouseClick(field)
            typeText("Tour")
            mouseClick(add)
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).indexOf("setlist add Tour") >= 0 },
                      5000, "the request reached the device")
            verify(scriptedPeer.sendRefusal("setlist", 4)) // a rename's
            verify(scriptedPeer.sendRefusal("setlist", 1))
            // At once: the watch's own time (3 s) has not run out.
            tryCompare(note, "visible", true, 2000)
            compare(note.text, "The device refused to add the setlist.")
            compare(field.text, "Tour", "the name stays")
            compare(list.count, 2)
            compare(add.enabled, true, "it can be asked for again")
            saveScreenshot(setlists, "setlists_add_refused")
        }
    }
}
