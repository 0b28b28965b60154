import QtQuick 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import Singletones 1.0

// The base of every view test: runs once the test window is shown and saves screenshots of what it drove.
TestCase {
    id: testCase
    when: windowShown

    // The item named `name` in the visual tree under `item`, delegates of repeaters and loaders included,
    // and the content of items whose content is not among their children (a popup's); null when none is.
    function findItem(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.children
        for (var i = 0; kids && i < kids.length; ++i) {
            var found = findItem(kids[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item && kids.indexOf && kids.indexOf(item.contentItem) < 0)
            return findItem(item.contentItem, name)
        return null
    }

    // Whether `item` still stands in the scene. A list that makes its rows again destroys the old ones, and
    // every property of a destroyed item reads undefined.
    function isAlive(item) {
        return item !== null && item !== undefined && typeof item.objectName === "string"
    }

    // Waits until no layout above `item` still has to place its children. Until then the item's position is
    // where it stood before the last change (a form that has just appeared, a row that grew), and a click
    // aimed at it lands on whatever is drawn there now. Gives whether the item is still there: a list can
    // make its rows again while its layout is placed, and the old row is gone then.
    function waitForLayout(item) {
        if (!isAlive(item))
            return false
        var what = String(item)
        for (var round = 0; round < 10; ++round) {
            var pending = null
            for (var p = item; isAlive(p) && !pending; p = p.parent) {
                if (isPolishScheduled(p))
                    pending = p
            }
            if (!pending)
                return isAlive(item)
            // Polled, not waited for in one call: the layout can be destroyed while events run, and must not be
            // looked at after that.
            for (var waited = 0; isAlive(pending) && isPolishScheduled(pending); waited += 5) {
                if (waited >= 5000)
                    fail("the layout above " + what + " was not placed")
                wait(5)
            }
        }
        fail("the layout above " + what + " kept changing")
    }

    // Clicks `item` once it stands where it is drawn.
    function clickSettled(item) {
        verify(isAlive(item), "an item to click")
        var what = String(item)
        verify(waitForLayout(item), what + " is still shown once its layout is placed")
        mouseClick(item)
    }

    // Whether two items drawn in the window cover part of each other.
    function overlaps(a, b) {
        var p = a.mapToItem(null, 0, 0)
        var q = b.mapToItem(null, 0, 0)
        return p.x < q.x + b.width && q.x < p.x + a.width && p.y < q.y + b.height && q.y < p.y + a.height
    }

    // Checks that `note` stands right below `control` and under it, and covers none of the items named in
    // `others` under `root`: a reason shown where the player looks for it, hiding nothing.
    function verifyRightBelow(root, note, control, others) {
        var reason = note.mapToItem(null, 0, 0)
        var above = control.mapToItem(null, 0, 0)
        verify(reason.y >= above.y + control.height && reason.y - (above.y + control.height) <= 2 * Theme.spacing,
               "right below " + control.objectName + ": " + reason.y + " after " + (above.y + control.height))
        verify(reason.x <= above.x + control.width && above.x <= reason.x + note.width, "under " + control.objectName)
        for (var i = 0; i < others.length; ++i) {
            var other = findItem(root, others[i])
            verify(other !== null, others[i])
            verify(!overlaps(note, other), "the note covers " + others[i])
        }
    }

    // Scrolls every view that holds `item` until the item shows whole in it, as a player scrolls to what
    // they want to click; a view's own scrolling on focus is not asked for.
    function scrollIntoView(item) {
        verify(item !== null && item !== undefined, "an item to scroll to")
        for (var view = item.parent; view; view = view.parent) {
            if (view.flicking === undefined || view.contentItem === undefined)
                continue
            var at = item.mapToItem(view.contentItem, 0, 0)
            if (view.contentHeight > view.height + 1
                    && (at.y < view.contentY || at.y + item.height > view.contentY + view.height))
                view.contentY = Math.max(0, Math.min(view.contentHeight - view.height,
                                                     at.y < view.contentY ? at.y : at.y + item.height - view.height))
            if (view.contentWidth > view.width + 1
                    && (at.x < view.contentX || at.x + item.width > view.contentX + view.width))
                view.contentX = Math.max(0, Math.min(view.contentWidth - view.width,
                                                     at.x < view.contentX ? at.x : at.x + item.width - view.width))
        }
        waitForLayout(item)
    }
    // Clicks `item` once it is scrolled into view and stands where it is drawn.
    function clickInView(item) {
        scrollIntoView(item)
        clickSettled(item)
    }

    // Opens the selected block's page `key` ("controls", "more", "cabinet", "cabinet2", "presets") in the
    // detailed view inside `root`, by its tab, as a player does.
    function showDetailPage(root, key) {
        var flick = null
        tryVerify(function () { flick = findItem(root, "detailFlickable"); return flick !== null }, 5000,
                  "the detailed view shows a block")
        if (flick.page === key)
            return
        var tab = null
        tryVerify(function () { tab = findItem(root, "detailPage_" + key); return tab !== null && tab.visible },
                  5000, "the block has the page " + key)
        if (!tab.checked)
            clickSettled(tab)
        tryVerify(function () { return flick.page === key }, 5000, key + " is shown")
    }
    // The texts shown under `item` that do not fit their room (elided or cut), as "objectName: text".
    function cutTexts(item, out) {
        if (out === undefined)
            out = []
        if (!item || !item.visible)
            return out
        if (item.truncated === true && item.text !== undefined && item.text !== "")
            out.push(item.objectName + ": " + item.text)
        var kids = item.children
        for (var i = 0; kids && i < kids.length; ++i)
            cutTexts(kids[i], out)
        return out
    }

    // Waits until the item named `name` under `parent` holds `value` in `property`, finding the item anew at
    // each look: a list makes its rows, and makes them again, as its model changes. Gives the item.
    function tryCompareNamed(parent, name, property, value, timeout) {
        var item = null
        tryVerify(function() {
            item = findChild(parent, name)
            return item !== null && item[property] === value
        }, timeout === undefined ? 5000 : timeout, name + "." + property + " becomes " + value)
        return item
    }

    // Types `text` into the item that has the focus, one key at a time.
    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Saves `item` as <build dir>/screenshots/<name>.png and waits until the file is written. Popups
    // (dialogs, menus) live in the window's overlay, not in the item: `saveWindowScreenshot` takes them too.
    function saveScreenshot(item, name) {
        var path = viewTest.screenshotPath(name)
        verify(path !== "", "a bare screenshot name: " + name)
        var state = { saved: false }
        verify(item.grabToImage(function(result) { state.saved = result.saveToFile(path) }),
               "grabbing " + name)
        tryVerify(function() { return state.saved }, 10000, "screenshot " + name + " saved")
    }

    // Saves the whole test window, with the popups open above the tested item.
    function saveWindowScreenshot(item, name) {
        verify(item.Window.window !== null, "a shown item for " + name)
        saveScreenshot(item.Window.window.contentItem, name)
    }

    // The device's demo preset with its first guitar group made of `nodes` (each node's JSON text), for a
    // test that speaks as the device (the scripted peer's nodePeer).
    function demoPresetWithFirstGroup(nodes) {
        var preset = nodePeer.demoPreset()
        var start = preset.indexOf('"G1":[')
        var end = preset.indexOf('],"G2"')
        verify(start > 0 && end > start, "the demo preset's first group is where expected")
        return preset.substring(0, start) + '"G1":[' + nodes.join(",") + preset.substring(end)
    }

    // Confirmation watches held by the test: the views' watches and the models' own waits (a footswitch's
    // settings, a drag, an effects loop's bypass). A view draws a request as waiting only for its watch's time
    // (3 s): a test that must see that state holds the watches first, so that a busy machine cannot end it
    // before the test looks, and lets them run out when it looks at what a request never answered leaves.
    // From holdWatches() on, every request waits for the device however long it takes.
    function holdWatches() { viewTest.holdWatches() }
    // Every request waiting now ends as if its time were up (once the test has seen its command arrive);
    // later requests are held still.
    function runOutWatches() { viewTest.runOutWatches() }
    // Every watch has its own time again; also done when the test case ends.
    function releaseWatches() { viewTest.releaseWatches() }
    Component.onDestruction: if (viewTest) viewTest.releaseWatches()
}
