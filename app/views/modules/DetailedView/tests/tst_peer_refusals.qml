import QtQuick 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import DetailedView 1.0

// A knob's turn and a block's bypass flip show at once and stay: the device library drops the device's report
// of a change made here, so nothing confirms them. The device's refusal (its preset error 3, which the peer
// sends when told) names no parameter: nothing moves on it, and the editor asks the device for the current
// preset. The test answers that request as the device, with the preset it holds; the controls the answer
// moves go back with "The device refused the change", and a change the device took stays without a word.
// Against the simulated device, which takes and echoes every change, they stay: the echo of a change is the
// device's word on it. A change the device is to refuse reaches no device here (turnUnheard, clickUnheard),
// as a device that refuses a change neither takes nor echoes it.
ViewTestCase {
    id: testCase
    name: "ParameterRefusals"
    visible: true
    width: 1200
    height: 900

    readonly property string boost: "ACD_Boost"
    readonly property string delay: "ACD_BoilerPlateMono"
    // The device's preset error for a refused parameter change.
    readonly property int changeParameterFailed: 3

    Item {
        id: stage
        width: testCase.width
        height: testCase.height
        SignalPathView {
            id: path
            width: parent.width
            height: 440
        }
        DetailedView {
            id: detail
            y: 440
            width: parent.width
            height: parent.height - 440
        }
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    SignalSpy {
        id: reports
        target: backend.signalChain
        signalName: "parameterUpdateReceived"
    }

    // The device's account after a refusal has the time of every other wait: held here, so that a busy
    // machine cannot end it before the test answers; the tests that look at an answer that never comes let
    // it run out.
    function init() {
        holdWatches()
    }

    function cleanup() {
        scriptedPeer.releaseHolds()
        releaseWatches()
        BlockSelection.node = null
        stage.width = Qt.binding(function () { return testCase.width })
        stage.height = Qt.binding(function () { return testCase.height })
    }

    // A node of `unit` with the settings the device holds beyond the defaults ({"time": 0.5}).
    function nodeJson(unit, settings) {
        var parameters = { "bypass": false, "bypassType": "Post" }
        for (var key in settings)
            parameters[key] = settings[key]
        return '{"nodeId":"' + unit + '","nodeType":"dspUnit","QuarneId":"' + unit
                + '","dspUnitParameters":' + JSON.stringify(parameters) + '}'
    }
    // The demo preset with a first guitar group of the boost and the delay, each with its settings.
    function presetWith(boostSettings, delaySettings) {
        return demoPresetWithFirstGroup([nodeJson(boost, boostSettings), nodeJson(delay, delaySettings)])
    }
    // Refuses the parameter changes sent so far, as the device does (`times` refusals, one by default), and
    // checks that nothing moves until the device's account of the preset comes: the editor asks for it,
    // once for each refusal.
    function refuse(watched, times) {
        var count = times === undefined ? 1 : times
        var sent = scriptedPeer.deviceCommands().length
        var shownOf = function (p) { return p.toggled !== undefined ? p.toggled : p.position }
        var shown = watched.map(shownOf)
        for (var r = 0; r < count; ++r)
            scriptedPeer.sendPresetError(changeParameterFailed)
        tryVerify(function () {
            return commandsSince(sent).filter(function (c) {
                return c.indexOf("currentPresetDataRequest") === 0
            }).length === count
        }, 10000, "the editor asks the device for the current preset, once for each refusal")
        for (var i = 0; i < watched.length; ++i) {
            var p = watched[i]
            compare(shownOf(p), shown[i], "nothing moves before the answer")
            if (typeof p.refused === "boolean")
                verify(!p.refused, "and nothing says the refusal yet")
        }
    }
    // The device's answer to that request: the preset as it holds it.
    function answer(boostSettings, delaySettings) {
        nodePeer.sendPreset(presetWith(boostSettings, delaySettings))
    }
    // Returns once the editor has taken everything the device sent before: a report of the preset's name,
    // which comes after them.
    property int syncs: 0
    function takenInOrder() {
        var name = "Sync " + (++syncs)
        verify(scriptedPeer.sendDeviceText('presetMessage { currentPresetInfoChanged { displayName: "' + name + '" } }'))
        tryCompare(backend.signalChain, "presetName", name, 10000, "the device's reports so far are taken")
    }
    // The time for the device's answer runs out, once the editor has taken the refusal that started it.
    function runOutAnswerTime() {
        takenInOrder()
        runOutWatches()
    }
    // The device's setting of a knob at the value it shows.
    function held(parameter) {
        var settings = {}
        var wire = parameter.wireValueOfTypedValue(parameter.value)
        verify(wire !== undefined && wire !== null, "a wire value for " + parameter.value)
        settings[parameter.parameterId] = wire
        return settings
    }

    function group() { return backend.signalChain.guitarGroupModelForIndex(0) }
    function lane() { return findItem(path, "guitarLane0") }
    function tileOf(unit) { return findItem(lane(), "block_G1$" + unit) }
    function commandsSince(count) { return scriptedPeer.deviceCommands().slice(count) }
    function waitForChange(count, nodeId, parameterId) {
        tryVerify(function () {
            return commandsSince(count).some(function (c) {
                return c.indexOf("changeParameter ") === 0 && c.indexOf(" nodeId=" + nodeId + " ") > 0
                        && c.indexOf(" parameterId=" + parameterId + " ") > 0
            })
        }, 10000, "a change of " + parameterId + " reached the device")
    }

    // Loads a first guitar group of the boost and a delay and selects the block of `unit` by a click.
    function loadAndSelect(unit) {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"], "vexabox": [boost], "delay": [delay] })
        loads.clear()
        // Loaded as the device loads a preset: no answer a test before left awaited is awaited any more.
        verify(scriptedPeer.sendDeviceText('presetMessage { presetLoaded { tabEnum: 1 presetSlot: 3 } }'))
        nodePeer.sendPreset(presetWith({}, {}))
        tryVerify(function () {
            var g = group()
            return loads.count > 0 && g !== null && g.size === 2 && g.nodeModelForIndex(1).quarneId === delay
        }, 20000, "the chain holds the boost and the delay")
        tryVerify(function () { return tileOf(unit) !== null }, 10000, "the block is shown")
        waitForRendering(path)
        var tile = tileOf(unit)
        mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === unit })
        waitForRendering(detail)
        return BlockSelection.node
    }

    // The knobs of the selected block with their controls, once the view shows them.
    function knobs() {
        var found = []
        tryVerify(function () {
            found = []
            var params = BlockSelection.node.parametersModel.regularParameters
            for (var i = 0; i < params.length; ++i) {
                if (!(params[i] instanceof KnobParameter))
                    continue
                var control = findItem(detail, "parameter_" + params[i].parameterId)
                if (control && control.item)
                    found.push({ parameter: params[i], control: control.item })
            }
            return found.length >= 2
        }, 10000, "the block shows two knobs")
        waitForRendering(detail)
        return found
    }

    // Turns a knob by a vertical drag, whichever way leaves room.
    // Turns the knob by a drag, and returns once every change of the turn has reached the device: a
    // device's answer sent before the last of them would be an answer to a part of the turn only.
    function turn(knob) {
        var dial = findItem(knob.control, "knobMouseArea")
        verify(dial !== null)
        var parameter = knob.parameter
        var sent = scriptedPeer.deviceCommands().length
        var moves = 0
        var count = function () { ++moves }
        parameter.positionChanged.connect(count)
        var dy = parameter.normalizedPosition(parameter.position) < 0.5 ? -60 : 60
        // The drag begins once the pointer has gone the drag distance, which moves nothing by itself.
        var y = dial.height / 2 + (dy < 0 ? -1 : 1) * Qt.styleHints.startDragDistance
        mousePress(dial, dial.width / 2, dial.height / 2)
        mouseMove(dial, dial.width / 2, y)
        for (var step = 1; step <= 6; ++step)
            mouseMove(dial, dial.width / 2, y + dy * step / 6)
        mouseRelease(dial, dial.width / 2, y + dy)
        parameter.positionChanged.disconnect(count)
        tryVerify(function () {
            return commandsSince(sent).filter(function (c) {
                return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=" + parameter.parameterId + " ") > 0
            }).length >= moves
        }, 10000, "every change of the turn reached the device")
        return moves
    }

    // A turn or a click the device neither takes nor echoes: every change of it is left to the test.
    function turnUnheard(knob) {
        scriptedPeer.leaveParameterChangesToTheTest(true)
        var moves = turn(knob)
        scriptedPeer.leaveParameterChangesToTheTest(false)
        return moves
    }
    function clickUnheard(item, nodeId, parameterId) {
        var sent = scriptedPeer.deviceCommands().length
        scriptedPeer.leaveParameterChangesToTheTest(true)
        mouseClick(item)
        waitForChange(sent, nodeId, parameterId)
        scriptedPeer.leaveParameterChangesToTheTest(false)
    }

    // Moves a knob of the delay other than `turned` (and `alsoTurned`) to an end of its range by a wire value,
    // which the device reports back as its word: once the knob shows it, the device's answers to everything
    // sent before are in too.
    function awaitDeviceAnswers(turned, alsoTurned) {
        var node = group().nodeModelForIndex(1)
        var other = null
        var params = node.parametersModel.regularParameters
        for (var i = 0; other === null && i < params.length; ++i) {
            if (params[i] instanceof KnobParameter && params[i] !== turned && params[i] !== alsoTurned)
                other = params[i]
        }
        verify(other !== null, "the delay has another knob")
        var target = other.position === other.minPosition ? other.maxPosition : other.minPosition
        var wire = other.wireValueOfTypedValue(String(target))
        verify(wire !== undefined && wire !== null, "a wire value for " + target)
        other.setWireValue(node.nodeId, wire)
        tryCompare(other, "position", target, 10000, "the device reported the wire change of " + other.parameterId)
    }

    function noteOf(knob) { return findItem(knob.control, "parameterNote") }

    function test_refusedTurnGoesBackWithTheNote() {
        var node = loadAndSelect(delay)
        var found = knobs()
        var knob = found[0]
        var parameter = knob.parameter
        var before = parameter.position
        var beforeText = parameter.displayText
        var placeBefore = knob.control.mapToItem(stage, 0, 0)
        var otherPlace = found[1].control.mapToItem(stage, 0, 0)
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(knob)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved")
        waitForChange(sent, delay, parameter.parameterId)
        verify(!noteOf(knob).visible)

        refuse([parameter, found[1].parameter])
        verify(!noteOf(knob).visible, "no note before the device's answer")
        answer({}, {})
        tryCompare(parameter, "position", before, 5000)
        compare(parameter.displayText, beforeText)
        compare(findItem(knob.control, "knobValue").text, beforeText)
        var note = noteOf(knob)
        verify(note.visible, "the knob says the device refused the turn")
        compare(findItem(note, "parameterNoteText").text, "The device refused the change")
        verify(!noteOf(found[1]).visible, "the knob not turned says nothing")
        compare(BlockSelection.node, node, "the block is the same, not built anew")
        waitForRendering(stage)
        var placeAfter = knob.control.mapToItem(stage, 0, 0)
        compare(placeAfter.x, placeBefore.x, "the knob did not move")
        compare(placeAfter.y, placeBefore.y)
        compare(found[1].control.mapToItem(stage, 0, 0).y, otherPlace.y, "its row did not move")
        saveScreenshot(stage, "detailed_knob_refused")

        // The next turn takes the note away, and stays.
        sent = scriptedPeer.deviceCommands().length
        turn(knob)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved again")
        verify(!noteOf(knob).visible)
        waitForChange(sent, delay, parameter.parameterId)
        var turned = parameter.position
        awaitDeviceAnswers(parameter)
        compare(parameter.position, turned, "the device took the turn: it stays")
        verify(!noteOf(knob).visible)
    }

    // The refusal names no parameter: a turn the device took before another one it refused stays, without a
    // word, and so does a knob turned twice at the value the device took first.
    function test_onlyWhatTheDeviceRefusedGoesBack_data() {
        return [ { tag: "another knob refused", sameKnob: false }, { tag: "the same knob refused", sameKnob: true } ]
    }
    function test_onlyWhatTheDeviceRefusedGoesBack(data) {
        loadAndSelect(delay)
        var found = knobs()
        var taken = found[0]
        var refused = data.sameKnob ? found[0] : found[1]
        var refusedBefore = refused.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turn(taken)
        waitForChange(sent, delay, taken.parameter.parameterId)
        var takenAt = taken.parameter.position
        var takenText = taken.parameter.displayText
        verify(takenAt !== refusedBefore || !data.sameKnob, "the first turn moved the knob")
        // What the device holds once it took the first turn.
        var holds = held(taken.parameter)
        // The device's echoes of the first turn are in: they are its word on it.
        awaitDeviceAnswers(taken.parameter, refused.parameter)
        sent = scriptedPeer.deviceCommands().length
        turnUnheard(refused)
        waitForChange(sent, delay, refused.parameter.parameterId)
        verify(refused.parameter.position !== (data.sameKnob ? takenAt : refusedBefore), "the second turn moved")

        refuse([taken.parameter, refused.parameter])
        answer({}, holds)
        var refusedAt = data.sameKnob ? takenAt : refusedBefore
        tryCompare(refused.parameter, "position", refusedAt, 5000, "the refused turn goes back to what the device holds")
        tryVerify(function () { return noteOf(refused).visible }, 5000, "the refused knob says so")
        if (!data.sameKnob) {
            compare(taken.parameter.position, takenAt, "the turn the device took stays")
            compare(findItem(taken.control, "knobValue").text, takenText)
            verify(!noteOf(taken).visible, "and says nothing")
        } else {
            compare(findItem(refused.control, "knobValue").text, takenText, "the value of the first turn")
        }
        for (var i = 0; i < found.length; ++i) {
            if (found[i] !== refused)
                verify(!noteOf(found[i]).visible, found[i].parameter.parameterId + " says nothing")
        }
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_taken_then_refused_" + (data.sameKnob ? "same" : "other"))
    }

    // The device answers the request with the preset as it was when the request came, and applies a turn
    // made while the answer is on its way only then: that turn keeps its own value, without a word, while
    // the refused one goes back with the note.
    function test_aTurnWhileTheAnswerIsOnItsWayStays() {
        loadAndSelect(delay)
        var found = knobs()
        var refused = found[0]
        var later = found[1]
        var refusedBefore = refused.parameter.position
        var laterBefore = later.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(refused)
        waitForChange(sent, delay, refused.parameter.parameterId)
        refuse([refused.parameter, later.parameter])

        sent = scriptedPeer.deviceCommands().length
        turn(later)
        waitForChange(sent, delay, later.parameter.parameterId)
        var laterAt = later.parameter.position
        var laterText = later.parameter.displayText
        var laterId = later.parameter.parameterId
        verify(laterAt !== laterBefore, "the later turn moved the knob")

        // What the device held when the request came: neither turn.
        answer({}, {})
        tryCompare(refused.parameter, "position", refusedBefore, 5000, "the refused turn goes back")
        tryVerify(function () { return noteOf(refused).visible }, 5000, "the refused knob says so")
        compare(later.parameter.position, laterAt, "the turn made after the request stays")
        compare(findItem(later.control, "knobValue").text, laterText)
        verify(!noteOf(later).visible, "and says nothing")
        verify(!later.parameter.refused)

        waitForRendering(stage)
        saveScreenshot(stage, "detailed_turn_while_answer_on_its_way")

        // The device library's model holds the later turn too: the chain built anew from it keeps it.
        loads.clear()
        nodePeer.sendTemplateSwitched("gtrMicSeries")
        tryVerify(function () { return loads.count > 0 }, 10000, "the chain is built anew")
        var rebuilt = null
        tryVerify(function () {
            var g = group()
            var n = g !== null && g.size === 2 ? g.nodeModelForIndex(1) : null
            rebuilt = n !== null ? n.parametersModel.parameterById(laterId) : null
            return rebuilt !== null
        }, 10000, "the delay is there again")
        compare(rebuilt.position, laterAt, "the library's model kept the later turn")
        compare(rebuilt.displayText, laterText)
    }

    // The device refuses every refused change of a drag, one refusal each, and answers each refusal's request:
    // every answer is its account, taken in place. The block stays selected, the detailed view stays open, the
    // knob goes back to the device's value and says so, and the note stays through the answers that follow.
    // Two refusals with a turn of another knob after both requests, which the device takes: the answers hold
    // the preset from before that turn, and the turn stays over both, also in the device library's model.
    function test_everyRefusalIsAnsweredInPlace_data() {
        return [ { tag: "a drag of six, each refused", refusals: 0, turnAfter: false },
                 { tag: "two refusals, a turn after both requests", refusals: 2, turnAfter: true } ]
    }
    function test_everyRefusalIsAnsweredInPlace(data) {
        var node = loadAndSelect(delay)
        var found = knobs()
        var knob = found[0]
        var later = found[1]
        var before = knob.parameter.position
        var beforeText = knob.parameter.displayText
        var laterBefore = later.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        var changes = turnUnheard(knob)
        waitForChange(sent, delay, knob.parameter.parameterId)
        var refusals = data.refusals > 0 ? data.refusals : changes
        if (data.refusals === 0)
            compare(refusals, 6, "the drag sent six changes")
        verify(knob.parameter.position !== before, "the drag moved the knob")
        refuse([knob.parameter, later.parameter], refusals)

        var laterAt = laterBefore
        var laterText = later.parameter.displayText
        if (data.turnAfter) {
            sent = scriptedPeer.deviceCommands().length
            turn(later)
            waitForChange(sent, delay, later.parameter.parameterId)
            laterAt = later.parameter.position
            laterText = later.parameter.displayText
            verify(laterAt !== laterBefore, "the later turn moved the knob")
        }

        loads.clear()
        for (var r = 0; r < refusals; ++r)
            answer({}, {})
        tryCompare(knob.parameter, "position", before, 5000, "the refused turn goes back")
        takenInOrder()
        compare(loads.count, 0, "no answer builds the chain anew")
        compare(BlockSelection.node, node, "the block stays selected")
        verify(!findItem(detail, "noBlockText").visible, "the detailed view stays open")
        compare(knob.parameter.position, before, "the device's value")
        compare(findItem(knob.control, "knobValue").text, beforeText)
        var note = noteOf(knob)
        verify(note.visible, "the knob says the device refused the turn")
        compare(findItem(note, "parameterNoteText").text, "The device refused the change")
        compare(later.parameter.position, laterAt, "the turn the device took stays")
        compare(findItem(later.control, "knobValue").text, laterText)
        verify(!noteOf(later).visible, "and says nothing")
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_refusals_answered_" + refusals)

        if (!data.turnAfter)
            return
        // The device library's model holds the later turn too: what a Save stores is what the window shows.
        var laterId = later.parameter.parameterId
        loads.clear()
        nodePeer.sendTemplateSwitched("gtrMicSeries")
        tryVerify(function () { return loads.count > 0 }, 10000, "the chain is built anew")
        var rebuilt = null
        tryVerify(function () {
            var g = group()
            var n = g !== null && g.size === 2 ? g.nodeModelForIndex(1) : null
            rebuilt = n !== null ? n.parametersModel.parameterById(laterId) : null
            return rebuilt !== null
        }, 10000, "the delay is there again")
        compare(rebuilt.position, laterAt, "the library's model kept the later turn")
    }

    // The answer moves only what the device holds: a knob nobody turned here takes the device's value (its
    // own panel changed it) without a word; the note stands where the user acted.
    function test_anUntouchedControlMovedByTheAnswerSaysNothing() {
        loadAndSelect(delay)
        var found = knobs()
        var knob = found[0]
        var untouched = found[1].parameter
        var before = knob.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(knob)
        waitForChange(sent, delay, knob.parameter.parameterId)
        refuse([knob.parameter, untouched])

        var target = untouched.position === untouched.minPosition ? untouched.maxPosition : untouched.minPosition
        var panel = {}
        panel[untouched.parameterId] = untouched.wireValueOfTypedValue(String(target))
        verify(panel[untouched.parameterId] !== undefined && panel[untouched.parameterId] !== null)
        answer({}, panel)
        tryCompare(untouched, "position", target, 5000, "the device's value")
        tryCompare(knob.parameter, "position", before, 5000, "the refused turn goes back")
        verify(noteOf(knob).visible, "the turned knob says the device refused the turn")
        verify(!untouched.refused, "the knob nobody turned says nothing")
        verify(!noteOf(found[1]).visible)
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_untouched_moved_by_answer")
    }

    // An answer that comes after its time: until it comes, the knob shows what was sent and says that the
    // device did not confirm it, and the editor asks nothing more; the answer is the account all the same,
    // taken in place: the turn goes back with the refusal's note, the block stays selected and its editor
    // open. The next preset the device sends is a preset of its own, built anew.
    function test_anAnswerAfterItsTimeIsTakenInPlace() {
        var node = loadAndSelect(delay)
        var found = knobs()
        var knob = found[0]
        var id = knob.parameter.parameterId
        var before = knob.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(knob)
        waitForChange(sent, delay, id)
        var turnedAt = knob.parameter.position
        refuse([knob.parameter, found[1].parameter])
        verify(!noteOf(knob).visible, "nothing said while the device may still answer")

        runOutAnswerTime()
        var note = noteOf(knob)
        tryVerify(function () { return note.visible }, 5000, "the knob says the device did not confirm the turn")
        compare(findItem(note, "parameterNoteText").text, "Not confirmed by the device")
        compare(knob.parameter.position, turnedAt, "the knob shows what was sent")
        verify(!noteOf(found[1]).visible, "the knob not turned says nothing")
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_answer_not_in_time")

        sent = scriptedPeer.deviceCommands().length
        loads.clear()
        answer({}, {})
        tryCompare(knob.parameter, "position", before, 5000, "the late answer takes the refused turn back")
        tryCompare(findItem(note, "parameterNoteText"), "text", "The device refused the change", 5000)
        verify(note.visible)
        takenInOrder()
        compare(loads.count, 0, "the late answer builds nothing anew")
        compare(BlockSelection.node, node, "the block stays selected")
        verify(!findItem(detail, "noBlockText").visible, "the detailed view stays open")
        verify(!noteOf(found[1]).visible, "the knob not turned says nothing")
        compare(commandsSince(sent).filter(function (c) { return c.indexOf("currentPresetDataRequest") === 0 }).length,
                0, "the editor asked nothing more")
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_answer_late")

        // After it, a new preset of the same blocks: built as a new chain, without a note.
        loads.clear()
        answer({}, {})
        tryVerify(function () { return loads.count > 0 }, 10000, "the next preset is built as a new chain")
        var rebuilt = null
        tryVerify(function () {
            var g = group()
            var n = g !== null && g.size === 2 ? g.nodeModelForIndex(1) : null
            rebuilt = n !== null ? n.parametersModel.parameterById(id) : null
            return rebuilt !== null
        }, 10000, "the delay is there again")
        verify(!rebuilt.refused && !rebuilt.unconfirmed)
    }

    // A late answer is its own refusal's, not a later one's: two turns refused, the first answer late, and a
    // turn of the first knob again after both requests, which the device takes. Each answer is taken in
    // place; the second knob goes back with the note, and the first keeps its last turn.
    function test_aLateAnswerIsNotALaterRefusalsAnswer() {
        var node = loadAndSelect(delay)
        var found = knobs()
        var first = found[0]
        var second = found[1]
        var secondBefore = second.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(first)
        waitForChange(sent, delay, first.parameter.parameterId)
        refuse([first.parameter, second.parameter])
        runOutAnswerTime()
        tryVerify(function () { return noteOf(first).visible }, 5000, "the first turn is not confirmed")

        sent = scriptedPeer.deviceCommands().length
        turnUnheard(second)
        waitForChange(sent, delay, second.parameter.parameterId)
        refuse([first.parameter, second.parameter])
        sent = scriptedPeer.deviceCommands().length
        turn(first)
        waitForChange(sent, delay, first.parameter.parameterId)
        var firstAt = first.parameter.position
        var firstText = first.parameter.displayText

        loads.clear()
        // What the device held at each request: none of the turns.
        answer({}, {})
        answer({}, {})
        tryCompare(second.parameter, "position", secondBefore, 5000, "the second refused turn goes back")
        tryVerify(function () { return noteOf(second).visible }, 5000, "and says so")
        compare(findItem(noteOf(second), "parameterNoteText").text, "The device refused the change")
        // The device's echoes of the last turn are in, and dropped as echoes.
        awaitDeviceAnswers(first.parameter, second.parameter)
        compare(loads.count, 0, "no answer builds the chain anew")
        compare(BlockSelection.node, node, "the block stays selected")
        compare(first.parameter.position, firstAt, "the turn the device took after both requests stays")
        compare(findItem(first.control, "knobValue").text, firstText)
        verify(!noteOf(first).visible, "and says nothing")
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_late_answer_own_request")
    }

    // The device's echo of a change made here is its word on it: a knob turned and a block flipped from the
    // toolbar, both echoed, say nothing when a later refusal's account does not come; the knob whose change
    // the device did not echo says that the device did not confirm it.
    function test_anEchoedChangeIsNeverSaidUnconfirmed() {
        var node = loadAndSelect(delay)
        var found = knobs()
        var taken = found[0]
        var unheard = found[1]
        var bypass = node.parametersModel.bypass
        var button = findItem(path, "bypassButton")
        var toolbarNote = findItem(path, "toolbarNote")
        verify(button !== null && toolbarNote !== null)
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(button)
        tryCompare(bypass, "toggled", true, 5000)
        waitForChange(sent, delay, "bypass")
        sent = scriptedPeer.deviceCommands().length
        turn(taken)
        waitForChange(sent, delay, taken.parameter.parameterId)
        var takenAt = taken.parameter.position
        awaitDeviceAnswers(taken.parameter, unheard.parameter)

        sent = scriptedPeer.deviceCommands().length
        turnUnheard(unheard)
        waitForChange(sent, delay, unheard.parameter.parameterId)
        refuse([taken.parameter, unheard.parameter, bypass])
        runOutAnswerTime()
        tryVerify(function () { return noteOf(unheard).visible }, 5000, "the knob the device did not echo says so")
        compare(findItem(noteOf(unheard), "parameterNoteText").text, "Not confirmed by the device")
        takenInOrder()
        verify(!noteOf(taken).visible, "the echoed turn says nothing")
        compare(taken.parameter.position, takenAt)
        verify(bypass.toggled, "the echoed flip stays")
        compare(toolbarNote.text, "", "and says nothing")
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_echoed_not_unconfirmed")
    }

    // The data of a scene loaded on the device's own panel is no answer: it is built as the scene it is,
    // with the turn the device takes after it on top, before the answer or after it; the answer still tells
    // the fate of the turn refused before it, in place.
    function test_aScenesDataIsNoAnswer_data() {
        return [ { tag: "before the answer", sceneFirst: true }, { tag: "after the answer", sceneFirst: false } ]
    }
    function test_aScenesDataIsNoAnswer(data) {
        loadAndSelect(delay)
        var found = knobs()
        var refusedId = found[0].parameter.parameterId
        var laterId = found[1].parameter.parameterId
        var refusedBefore = found[0].parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(found[0])
        waitForChange(sent, delay, refusedId)
        refuse([found[0].parameter, found[1].parameter])
        sent = scriptedPeer.deviceCommands().length
        turn(found[1])
        waitForChange(sent, delay, laterId)
        var laterAt = found[1].parameter.position
        var laterText = found[1].parameter.displayText
        // Once the device took the later turn, its scenes' data hold it.
        var afterTurn = held(found[1].parameter)
        awaitDeviceAnswers(found[1].parameter, found[0].parameter)

        var parameterOf = function (id) {
            var g = group()
            var n = g !== null && g.size === 2 ? g.nodeModelForIndex(1) : null
            return n !== null ? n.parametersModel.parameterById(id) : null
        }
        var scene = function (settings) {
            loads.clear()
            nodePeer.sendPreset(presetWith({}, settings), true)
            tryVerify(function () { return loads.count > 0 }, 10000, "the scene's data is built as a chain")
            tryVerify(function () { return parameterOf(laterId) !== null }, 10000, "the delay is there again")
            compare(parameterOf(laterId).position, laterAt, "the turn the device took stays")
            compare(parameterOf(laterId).displayText, laterText)
        }
        if (data.sceneFirst)
            scene({})
        loads.clear()
        answer({}, {})
        tryCompare(parameterOf(refusedId), "position", refusedBefore, 5000, "the device's value")
        // The scene's data set the refused knob to the scene's value already: only an answer that moves it
        // says more.
        if (!data.sceneFirst)
            tryVerify(function () { return parameterOf(refusedId).refused }, 5000, "the device refused the turn")
        takenInOrder()
        compare(loads.count, 0, "the answer builds nothing anew")
        compare(parameterOf(laterId).position, laterAt, "the turn the device took stays")
        verify(!parameterOf(laterId).refused && !parameterOf(laterId).unconfirmed)
        if (!data.sceneFirst)
            scene(afterTurn)
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_scene_" + (data.sceneFirst ? "before" : "after") + "_answer")
    }

    // A preset loaded while a refusal's answer is awaited ends the wait: the loaded preset is built anew, and
    // the late answer is a preset of its own too.
    function test_aPresetLoadBeforeTheAnswerEndsTheWait() {
        var node = loadAndSelect(delay)
        var knob = knobs()[0]
        var id = knob.parameter.parameterId
        var before = knob.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(knob)
        waitForChange(sent, delay, id)
        refuse([knob.parameter], 2)
        // The first answer comes, the second is still on its way when the preset is loaded.
        loads.clear()
        answer({}, {})
        tryCompare(knob.parameter, "position", before, 5000, "the refused turn goes back")
        verify(noteOf(knob).visible)
        compare(loads.count, 0)
        compare(BlockSelection.node, node)

        for (var step = 0; step < 2; ++step) {
            loads.clear()
            if (step === 0)
                verify(scriptedPeer.sendDeviceText('presetMessage { presetLoaded { tabEnum: 1 presetSlot: 3 } }'))
            answer({}, {})
            tryVerify(function () { return loads.count > 0 }, 10000,
                      step === 0 ? "the loaded preset is built anew" : "the late answer is a preset of its own")
            var rebuilt = null
            tryVerify(function () {
                var g = group()
                var n = g !== null && g.size === 2 ? g.nodeModelForIndex(1) : null
                rebuilt = n !== null ? n.parametersModel.parameterById(id) : null
                return rebuilt !== null
            }, 10000, "the delay is there")
            compare(rebuilt.position, before, "the preset's value")
            verify(!rebuilt.refused, "with nothing to say about a refusal on the preset before")
        }
    }

    // A flip the device took, then a turn it refused: the flip stays, the knob goes back.
    function test_aTakenFlipStaysWhenATurnIsRefused() {
        var node = loadAndSelect(delay)
        var bypass = node.parametersModel.bypass
        var button = findItem(detail, "detailBypassButton")
        var bypassNote = findItem(detail, "detailBypassNote")
        verify(button !== null && bypassNote !== null)
        verify(!bypass.toggled)
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(button)
        tryCompare(bypass, "toggled", true, 5000)
        waitForChange(sent, delay, "bypass")
        var knob = knobs()[0]
        var before = knob.parameter.position
        sent = scriptedPeer.deviceCommands().length
        turnUnheard(knob)
        waitForChange(sent, delay, knob.parameter.parameterId)

        refuse([bypass, knob.parameter])
        answer({}, { "bypass": true })
        tryCompare(knob.parameter, "position", before, 5000)
        verify(noteOf(knob).visible, "the knob says the device refused the turn")
        verify(bypass.toggled, "the flip the device took stays")
        compare(bypassNote.text, "", "and says nothing")
        compare(button.text, "Off", "the block shows bypassed")
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_flip_taken_knob_refused")
    }

    // A switch follows the device library's echo of a flip; the device's answer after a refusal takes it
    // back, with the note over the switch.
    function test_refusedSwitchGoesBackWithTheNote() {
        loadAndSelect(delay)
        var parameter = null
        var control = null
        tryVerify(function () {
            var params = BlockSelection.node.parametersModel.regularParameters
            for (var i = 0; i < params.length; ++i) {
                if (params[i] instanceof SwitchParameter && params[i].values.length === 2) {
                    parameter = params[i]
                    var loader = findItem(detail, "parameter_" + parameter.parameterId)
                    control = loader ? loader.item : null
                    return control !== null
                }
            }
            return false
        }, 10000, "the delay shows a switch")
        var before = parameter.position
        var segment = findItem(control, "switchSegment" + (1 - before))
        verify(segment !== null)
        clickUnheard(segment, delay, parameter.parameterId)
        tryCompare(parameter, "position", 1 - before, 5000, "the switch shows the flip")
        var note = findItem(control, "parameterNote")
        verify(!note.visible)

        refuse([parameter])
        answer({}, {})
        tryCompare(parameter, "position", before, 5000)
        tryVerify(function () { return note.visible }, 5000, "the switch says the device refused the flip")
        var others = knobs()
        for (var i = 0; i < others.length; ++i)
            verify(!noteOf(others[i]).visible, others[i].parameter.parameterId + " says nothing")
        waitForRendering(stage)
        saveScreenshot(stage, "detailed_switch_refused")
    }

    // The switch's note leaves its segments in sight, which show the state the device holds, and covers no
    // other control either, on a small and a large window.
    function test_aSwitchsNoteCoversNothing_data() {
        return [ { tag: "1100x700", width: 1100, height: 700 }, { tag: "1440x900", width: 1440, height: 900 } ]
    }
    function test_aSwitchsNoteCoversNothing(data) {
        stage.width = data.width
        stage.height = data.height
        loadAndSelect(delay)
        var parameter = null
        var control = null
        tryVerify(function () {
            var params = BlockSelection.node.parametersModel.regularParameters
            for (var i = 0; i < params.length; ++i) {
                if (params[i] instanceof SwitchParameter && params[i].values.length === 2) {
                    parameter = params[i]
                    var loader = findItem(detail, "parameter_" + parameter.parameterId)
                    control = loader ? loader.item : null
                    return control !== null
                }
            }
            return false
        }, 10000, "the delay shows a switch")
        var before = parameter.position
        clickUnheard(findItem(control, "switchSegment" + (1 - before)), delay, parameter.parameterId)
        tryCompare(parameter, "position", 1 - before, 5000, "the switch shows the flip")
        refuse([parameter])
        answer({}, {})
        var note = findItem(control, "parameterNote")
        tryVerify(function () { return note.visible }, 5000, "the switch says the device refused the flip")
        waitForRendering(stage)

        var rectOf = function (item) {
            var p = item.mapToItem(stage, 0, 0)
            return { x: p.x, y: p.y, width: item.width, height: item.height }
        }
        var overlaps = function (a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }
        var noteRect = rectOf(note)
        verify(noteRect.x >= 0 && noteRect.x + noteRect.width <= stage.width
               && noteRect.y + noteRect.height <= stage.height, "the note is inside the window")
        for (var s = 0; s < parameter.values.length; ++s) {
            var segment = findItem(control, "switchSegment" + s)
            verify(segment !== null)
            verify(!overlaps(noteRect, rectOf(segment)), "the note leaves segment " + s + " in sight")
        }
        var params = BlockSelection.node.parametersModel.regularParameters
        for (var i = 0; i < params.length; ++i) {
            var other = findItem(detail, "parameter_" + params[i].parameterId)
            if (params[i] !== parameter && other && other.item && other.item.visible)
                verify(!overlaps(noteRect, rectOf(other.item)), "the note covers no " + params[i].parameterId)
        }
        saveScreenshot(stage, "detailed_switch_note_" + data.tag)
    }

    // A template switch the device reports before its answer builds the chain anew from the device
    // library's model, which still holds the refused turn; the answer that follows still says the refusal.
    function test_aTemplateSwitchBeforeTheAnswerLeavesTheWait() {
        loadAndSelect(delay)
        var knob = knobs()[0]
        var id = knob.parameter.parameterId
        var before = knob.parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(knob)
        waitForChange(sent, delay, id)
        var turnedAt = knob.parameter.position
        refuse([knob.parameter])

        loads.clear()
        nodePeer.sendTemplateSwitched("gtrMicSeries")
        tryVerify(function () { return loads.count > 0 }, 10000, "the chain is built anew")
        var rebuilt = null
        tryVerify(function () {
            var g = group()
            var n = g !== null && g.size === 2 ? g.nodeModelForIndex(1) : null
            rebuilt = n !== null ? n.parametersModel.parameterById(id) : null
            return rebuilt !== null
        }, 10000, "the delay is there again")
        compare(rebuilt.position, turnedAt, "until the answer, the turn as sent")
        verify(!rebuilt.refused)

        answer({}, {})
        tryCompare(rebuilt, "position", before, 5000, "the refused turn goes back")
        tryVerify(function () { return rebuilt.refused === true }, 5000, "and says the device refused it")
    }

    // After the device's answer, a chain published again from the device library (a template switch it
    // reports) builds every block anew: the refused value does not come back.
    function test_aRefusedValueStaysGoneWhenTheChainIsBuiltAnew() {
        loadAndSelect(delay)
        var knob = knobs()[0]
        var id = knob.parameter.parameterId
        var before = knob.parameter.position
        var beforeText = knob.parameter.displayText
        var sent = scriptedPeer.deviceCommands().length
        turnUnheard(knob)
        waitForChange(sent, delay, id)
        refuse([knob.parameter])
        answer({}, {})
        tryCompare(knob.parameter, "position", before, 5000)

        loads.clear()
        nodePeer.sendTemplateSwitched("gtrMicSeries")
        tryVerify(function () { return loads.count > 0 }, 10000, "the chain is built anew")
        var rebuilt = null
        tryVerify(function () {
            var g = group()
            var n = g !== null && g.size === 2 ? g.nodeModelForIndex(1) : null
            rebuilt = n !== null ? n.parametersModel.parameterById(id) : null
            return rebuilt !== null
        }, 10000, "the delay is there again")
        verify(rebuilt !== knob.parameter, "a new control")
        compare(rebuilt.position, before, "the device's value, not the refused one")
        compare(rebuilt.displayText, beforeText)
        verify(!rebuilt.refused)
    }

    function test_turnTheDeviceTakesStays() {
        loadAndSelect(delay)
        var found = knobs()
        var knob = found[0]
        var parameter = knob.parameter
        var before = parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turn(knob)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved")
        var turned = parameter.position
        var turnedText = parameter.displayText
        waitForChange(sent, delay, parameter.parameterId)
        awaitDeviceAnswers(parameter)
        compare(parameter.position, turned)
        compare(findItem(knob.control, "knobValue").text, turnedText)
        verify(!noteOf(knob).visible)
        compare(knob.control.opacity, 1, "nothing is drawn pending")
        saveScreenshot(stage, "detailed_knob_taken")
    }

    // A flip by the toolbar's button, the detailed view's button or the tile's light: the note shows where
    // it was asked.
    function test_refusedFlipGoesBackWithTheNote_data() {
        return [ { tag: "toolbar", button: "bypassButton", note: "toolbarNote" },
                 { tag: "detailed view", button: "detailBypassButton", note: "detailBypassNote" },
                 { tag: "tile", button: "bypassLight", note: "laneNote" } ]
    }
    function test_refusedFlipGoesBackWithTheNote(data) {
        var node = loadAndSelect(boost)
        var bypass = node.parametersModel.bypass
        verify(!bypass.toggled)
        var button = data.tag === "tile" ? findItem(tileOf(boost), data.button)
                                         : findItem(data.tag === "toolbar" ? path : detail, data.button)
        verify(button !== null)
        var note = findItem(data.tag === "tile" ? lane() : (data.tag === "toolbar" ? path : detail), data.note)
        verify(note !== null)
        clickUnheard(button, boost, "bypass")
        tryCompare(bypass, "toggled", true, 5000)

        refuse([bypass])
        answer({}, {})
        tryCompare(bypass, "toggled", false, 5000)
        tryCompare(note, "text", "The device refused the change", 5000)
        verify(note.visible)
        verify(!findItem(tileOf(boost), "bypassedText").visible, "the tile shows the block as the device has it")
        saveScreenshot(stage, "bypass_refused_" + data.tag.replace(" ", "_"))

        // A flip the device takes stays.
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(button)
        tryCompare(bypass, "toggled", true, 5000)
        waitForChange(sent, boost, "bypass")
        awaitDeviceAnswers(null)
        verify(bypass.toggled, "the device took the flip: it stays")
        verify(!note.visible || note.text === "", "a new flip clears the note")
        mouseClick(button)
        tryCompare(bypass, "toggled", false, 5000)
    }
}
