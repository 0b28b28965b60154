import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import SharedComponents 1.0
import SettingsComponents 1.0
import Singletones 1.0

// The shared looks: a disabled button is flat and grey beside its enabled twin, whatever its kind; every
// control that takes keys shows the focus ring from the first Tab press on, the knob included, and keeps
// none when the focus moves on (a stepper too, whose value stays in the plain colour); a loaded row, a picked
// row and the keyboard's current row look apart.
ViewTestCase {
    id: testCase
    name: "SharedLooks"
    visible: true
    width: sheet.width
    height: sheet.height

    Rectangle {
        id: sheet
        width: 760
        height: 480
        color: Theme.background

        Column {
            x: Theme.spacing * 2
            y: Theme.spacing * 2
            spacing: Theme.spacing * 2

            // First in Tab order: every kind of control that takes keys.
            Row {
                id: controls
                spacing: Theme.spacing * 2
                FlatButton { id: firstButton; objectName: "tabButton"; text: "Rename" }
                Knob { id: knob; objectName: "tabKnob"; label: "Gain"; valueText: "5.0"; normalizedValue: 0.5 }
                Slider { id: slider; objectName: "tabSlider"; label: "Level"; valueText: "-6 dB"; normalizedValue: 0.7 }
                Switch { id: toggle; objectName: "tabSwitch"; label: "Mode"; values: ["Low", "High"] }
                ChoiceList { id: choice; objectName: "tabChoice"; label: "Mic"; values: ["Cond Q23", "Dyn 57"]; currentIndex: 0 }
            }
            Row {
                spacing: Theme.spacing * 2
                TextField { id: field; objectName: "tabField"; placeholderText: "Preset name" }
                Encoder { id: encoder; objectName: "tabEncoder" }
                FootswitchTile { id: footswitch; objectName: "tabFootswitch"; topText: "Drive" }
            }
            Grid {
                id: buttons
                columns: 4
                spacing: Theme.spacing
                FlatButton { id: connectOn; objectName: "connectOn"; text: "Connect"; accent: true }
                FlatButton { id: connectOff; objectName: "connectOff"; text: "Connect"; accent: true; enabled: false }
                FlatButton { id: saveOn; objectName: "saveOn"; text: "Save\u2026" }
                FlatButton { id: saveOff; objectName: "saveOff"; text: "Save\u2026"; enabled: false }
                FlatButton { id: removeOn; text: "Remove"; accent: true; danger: true }
                FlatButton { id: removeOff; text: "Remove"; accent: true; danger: true; enabled: false }
                FlatButton { id: favOn; text: "Favourites only"; checkable: true; checked: true }
                FlatButton { id: favOff; text: "Favourites only"; checkable: true; checked: true; enabled: false }
            }
            Column {
                width: Theme.libraryWidth
                ListRow { id: loadedRow; objectName: "loadedRow"; width: parent.width; text: "Clean Crunch"; secondaryText: "1"; loaded: true }
                ListRow { id: pickedRow; objectName: "pickedRow"; width: parent.width; text: "Lead Boost"; secondaryText: "2"; selected: true }
                ListRow { id: bothRow; objectName: "bothRow"; width: parent.width; text: "Ambient Pad"; secondaryText: "3"; loaded: true; selected: true; visible: false }
                ListRow { id: currentRow; objectName: "currentRow"; width: parent.width; text: "Rhythm"; secondaryText: "4"; current: true }
            }
            StepperSetting { id: stepper; objectName: "stepper"; label: "Line gain"; valueText: "3 dB" }
        }
    }

    SignalSpy { id: connectClicks; target: connectOff; signalName: "clicked" }
    SignalSpy { id: knobSteps; target: knob; signalName: "stepsRequested" }

    // Whether a focus ring shows on `item` or on a part of it.
    function ringShown(item) {
        if (!item || !item.visible)
            return false
        if (item.objectName === "focusRing")
            return true
        for (var i = 0; i < item.children.length; ++i)
            if (ringShown(item.children[i]))
                return true
        return false
    }
    function colour(c) {
        return String(c)
    }

    function test_disabledButtonsLookDisabled() {
        waitForRendering(sheet)
        var pairs = [[connectOn, connectOff], [saveOn, saveOff], [removeOn, removeOff], [favOn, favOff]]
        for (var i = 0; i < pairs.length; ++i) {
            var on = findItem(pairs[i][0], "buttonFace")
            var off = findItem(pairs[i][1], "buttonFace")
            var label = pairs[i][1].text
            compare(colour(off.color), colour(Theme.controlDisabled), label + ": a disabled button is flat")
            verify(colour(on.color) !== colour(off.color), label + ": apart from its enabled twin")
            for (var c of [Theme.accent, Theme.accentDim, Theme.error])
                verify(colour(off.color) !== colour(c), label + ": no accent on a disabled button")
        }
        compare(colour(findItem(connectOn, "buttonFace").color), colour(Theme.accent), "the enabled main action")
        // A click on a disabled button does nothing.
        connectClicks.clear()
        mouseClick(connectOff)
        compare(connectClicks.count, 0)
        saveScreenshot(buttons, "buttons_disabled_beside_enabled")
    }

    function test_focusShowsFromTheFirstTab() {
        // Nothing has the focus: the first Tab gives it to the first control, which shows it at once.
        testCase.forceActiveFocus()
        var order = [firstButton, knob, slider, toggle, choice, field, encoder, footswitch]
        keyClick(Qt.Key_Tab)
        var focused = order[0].Window.activeFocusItem
        verify(focused === firstButton, "the first Tab reaches the first control: " + focused)
        verify(ringShown(firstButton), "its focus ring shows")
        waitForRendering(sheet)
        saveScreenshot(sheet, "focus_after_one_tab")
        for (var i = 1; i < order.length; ++i) {
            keyClick(Qt.Key_Tab)
            var target = order[i]
            verify(isInside(target.Window.activeFocusItem, target), target.objectName + " takes the focus")
            verify(ringShown(target), target.objectName + " shows its focus ring")
            verify(!ringShown(order[i - 1]), order[i - 1].objectName + " shows none once the focus moved on")
            if (target === knob) {
                waitForRendering(sheet)
                saveScreenshot(sheet, "focus_on_a_knob")
                knobSteps.clear()
                keyClick(Qt.Key_Up)
                compare(knobSteps.count, 1, "the focused knob takes the arrow keys")
                compare(knobSteps.signalArguments[0][0], 1)
            }
        }
    }

    function isInside(item, ancestor) {
        for (var p = item; p; p = p.parent)
            if (p === ancestor)
                return true
        return false
    }

    // The accent marks what is loaded: a stepper with the keyboard shows the focus ring, its value plain.
    function test_aSteppersFocusIsTheRing() {
        var value = findItem(stepper, "stepperValue")
        stepper.forceActiveFocus()
        verify(stepper.activeFocus)
        verify(ringShown(stepper), "the focus ring shows")
        compare(colour(value.color), colour(Theme.text))
        waitForRendering(sheet)
        saveScreenshot(stepper, "stepper_focused")
        testCase.forceActiveFocus()
        verify(!ringShown(stepper))
        compare(colour(value.color), colour(Theme.text))
    }

    // The rings shown under `item`.
    function ringsShown(item, out) {
        if (out === undefined)
            out = []
        if (!item || !item.visible)
            return out
        if (item.objectName === "focusRing")
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            ringsShown(item.children[i], out)
        return out
    }

    // Tab stops once on a stepper and shows one ring there; a click on its "+" or its "\u2212" leaves the
    // button's ring alone.
    function test_aStepperShowsOneRing() {
        var before = stepper.nextItemInFocusChain(false)
        verify(before !== null && !isInside(before, stepper))
        before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(isInside(stepper.Window.activeFocusItem, stepper), "Tab reaches the stepper")
        compare(ringsShown(stepper).length, 1, "one ring on the stepper")
        waitForRendering(sheet)
        saveScreenshot(stepper, "stepper_tabbed")
        keyClick(Qt.Key_Tab)
        verify(!isInside(stepper.Window.activeFocusItem, stepper), "the next Tab leaves the stepper")
        compare(ringsShown(stepper).length, 0)

        for (var name of ["stepDown", "stepUp"]) {
            mouseClick(findItem(stepper, name))
            var rings = ringsShown(stepper)
            compare(rings.length, 1, "one ring after a click on " + name)
            verify(isInside(rings[0], findItem(stepper, name)), "the clicked button's")
        }
        saveScreenshot(stepper, "stepper_clicked")
        testCase.forceActiveFocus()
    }

    function test_loadedPickedAndCurrentRowsLookApart() {
        waitForRendering(sheet)
        var loadedText = findItem(loadedRow, "rowText")
        var pickedText = findItem(pickedRow, "rowText")
        compare(colour(findItem(loadedRow, "rowMarker").color), colour(Theme.loaded), "the loaded row's bar")
        verify(loadedText.font.bold)
        compare(colour(loadedText.color), colour(Theme.loaded))
        compare(colour(pickedRow.color), colour(Theme.selection), "a picked row's colour")
        compare(colour(pickedText.color), colour(Theme.text), "a picked row's text is plain")
        verify(!pickedText.font.bold)
        verify(colour(pickedRow.color) !== colour(loadedRow.color), "picked and loaded look apart")
        verify(colour(Theme.selection) !== colour(Theme.loaded))
        verify(colour(Theme.focusRing) !== colour(Theme.loaded) && colour(Theme.focusRing) !== colour(Theme.selection))
        verify(ringShown(currentRow) && !ringShown(loadedRow) && !ringShown(pickedRow))
        // A row both loaded and picked keeps both looks.
        bothRow.visible = true
        compare(colour(bothRow.color), colour(Theme.selection))
        compare(colour(findItem(bothRow, "rowMarker").color), colour(Theme.loaded))
        bothRow.visible = false
    }
}
