import QtQuick 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import FrontPanelView 1.0

// The front panel's parameters page over the simulated device, with the scripted peer offering the amp of
// its preset: a block selected in the signal path shows its parameters six at a time, an encoder turned on
// screen changes the parameter on the device, and the pages turn over.
ViewTestCase {
    id: testCase
    name: "FrontPanelParametersPage"
    visible: true
    width: 1000
    height: 1000

    Item {
        id: stage
        width: 1000
        height: 1000
        SignalPathView {
            id: path
            width: parent.width
            height: 300
        }
        FrontPanelView {
            id: view
            y: 300
            width: parent.width
            height: 700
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

    // The preset showParameters loaded, as the device holds it.
    property string loadedPreset: ""
    // The device's preset error for a refused parameter change.
    readonly property int changeParameterFailed: 3

    function cell(row) { return findItem(view, "parameterControl_" + row) }
    function screenText(row, line) { return findItem(cell(row), line).text }

    function cleanup() {
        scriptedPeer.releaseHolds()
        BlockSelection.node = null
        view.page = "footswitches"
    }

    function blockAt(index) {
        var lane = findItem(path, "guitarLane0")
        var group = backend.signalChain.guitarGroupModelForIndex(0)
        if (!lane || !group || group.size <= index)
            return null
        return findItem(lane, "block_" + group.nodeModelForIndex(index).nodeIdAsString)
    }

    // Loads the demo preset, its amp followed by `extraAmp` when one is given, offers them, selects the last
    // block and opens the parameters page.
    function showParameters(extraAmp) {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        var amps = ["ACD_KV30Brilliant"]
        var preset = nodePeer.demoPreset()
        if (extraAmp) {
            amps.push(extraAmp)
            verify(preset.indexOf('}}],"G2"') > 0, "the demo preset's first group ends where expected")
            preset = preset.replace('}}],"G2"', '}},{"nodeId":"' + extraAmp + '","nodeType":"dspUnit","QuarneId":"'
                                    + extraAmp + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}],"G2"')
        }
        nodePeer.sendProductProfile({ "combos": amps })
        loads.clear()
        loadedPreset = preset
        nodePeer.sendPreset(preset)
        tryVerify(function () {
            var first = backend.signalChain.guitarGroupModelForIndex(0)
            var second = backend.signalChain.guitarGroupModelForIndex(1)
            return loads.count > 0 && first !== null && first.size === amps.length && second !== null
                    && second.size === 0
        }, 20000, "the preset is loaded")
        tryVerify(function () { return blockAt(amps.length - 1) !== null }, 30000, "the chain shows its blocks")
        var empty = findItem(view, "parametersPageEmpty")
        mouseClick(findItem(view, "parametersPageButton"))
        compare(view.page, "parameters")
        verify(empty.visible, "without a selected block the page says so")
        var block = blockAt(amps.length - 1)
        mouseClick(block, block.width / 2, block.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null })
        compare(BlockSelection.node.quarneId, amps[amps.length - 1])
        tryVerify(function () { return cell(0) !== null && cell(0).control.parameter !== null }, 10000,
                  "the first control holds a parameter")
        verify(!empty.visible)
        waitForRendering(view)
    }

    function ownChangeReported() {
        for (var i = 0; i < reports.count; ++i) {
            if (reports.signalArguments[i][3] === true)
                return true
        }
        return false
    }

    // Each control shows its parameter's name and value as the device's screen does, on the controls the
    // device uses for a page.
    function test_pageShowsTheBlockParameters() {
        showParameters()
        var params = BlockSelection.node.parametersModel
        var expectedControls = [2, 3, 4, 7, 8, 9]
        for (var row = 0; row < 6; ++row) {
            var control = cell(row).control
            compare(control.attachedTo, expectedControls[row])
            if (control.parameter === null)
                continue
            compare(screenText(row, "footswitchTopText"), control.parameter.shortName.toUpperCase())
            compare(screenText(row, "footswitchBottomText"), control.botText)
            verify(control.botText.length > 0, "row " + row + " shows a value")
        }
        compare(cell(0).control.parameter, params.parameterById(params.regularParameters[0].parameterId))
        saveScreenshot(stage, "front_panel_parameters_page")
    }

    // Turning an encoder on screen moves its parameter, the device takes the change and the screen shows
    // the new value; the wheel and a drag turn it too.
    function test_encoderTurnReachesDevice() {
        showParameters()
        // The chain can be built again while the connection's own data still come in: the amp is selected
        // again until the page holds its knobs.
        var row = -1
        tryVerify(function () {
            for (var r = 0; r < 6; ++r) {
                if (cell(r) !== null && cell(r).control.parameter instanceof KnobParameter) {
                    row = r
                    return true
                }
            }
            var block = blockAt(0)
            if (block !== null && BlockSelection.node === null)
                mouseClick(block, block.width / 2, block.height / 2 + 10)
            return false
        }, 20000, "the page holds a knob")
        var control = cell(row).control
        var parameter = control.parameter
        var before = parameter.position
        var up = parameter.normalizedPosition(before) < 0.5
        var button = findItem(cell(row), up ? "encoderUp" : "encoderDown")
        reports.clear()
        for (var i = 0; i < 3; ++i)
            mouseClick(button)
        tryVerify(function () { return parameter.position !== before }, 5000, "the parameter moved")
        verify(up ? parameter.position > before : parameter.position < before, "it moved the way it was turned")
        tryVerify(ownChangeReported, 10000, "the device reports the change back")
        tryCompare(control, "botText", parameter.value.toUpperCase(), 5000)
        compare(screenText(row, "footswitchBottomText"), parameter.value.toUpperCase())
        saveScreenshot(stage, "front_panel_parameters_turned")

        // The wheel turns the other way back.
        var turned = parameter.position
        var dial = findItem(cell(row), "encoderMouseArea")
        reports.clear()
        for (var n = 0; n < 4; ++n)
            mouseWheel(dial, dial.width / 2, dial.height / 2, 0, up ? -120 : 120)
        tryVerify(function () { return parameter.position !== turned }, 5000, "the wheel moved the parameter")
        verify(up ? parameter.position < turned : parameter.position > turned)
        tryVerify(ownChangeReported, 10000, "the device reports the wheel's change back")

        // A drag up turns forward, a drag down back.
        var wheeled = parameter.position
        var dy = up ? -40 : 40
        mousePress(dial, dial.width / 2, dial.height / 2)
        for (var step = 1; step <= 4; ++step)
            mouseMove(dial, dial.width / 2, dial.height / 2 + dy * step / 4)
        mouseRelease(dial, dial.width / 2, dial.height / 2 + dy)
        tryVerify(function () { return parameter.position !== wheeled }, 5000, "the drag moved the parameter")
        verify(up ? parameter.position > wheeled : parameter.position < wheeled)
    }

    // A turn the device refuses goes back once the device's account of the preset says so, and the encoder
    // it was made on says "The device refused the change"; the screen above shows the device's value.
    function test_aRefusedTurnIsSaidAtItsEncoder() {
        showParameters()
        // The chain can be built again while the connection's own data still come in: the amp is selected
        // again until the page holds its knobs.
        var row = -1
        tryVerify(function () {
            for (var r = 0; r < 6; ++r) {
                if (cell(r) !== null && cell(r).control.parameter instanceof KnobParameter) {
                    row = r
                    return true
                }
            }
            var block = blockAt(0)
            if (block !== null && BlockSelection.node === null)
                mouseClick(block, block.width / 2, block.height / 2 + 10)
            return false
        }, 20000, "the page holds a knob")
        var parameter = cell(row).control.parameter
        var before = parameter.position
        var shown = parameter.value
        var note = findItem(cell(row), "parameterNote")
        verify(note !== null, "the encoder has its note")
        compare(note.visible, false)
        var up = parameter.normalizedPosition(before) < 0.5
        var sent = scriptedPeer.deviceCommands().length
        // A device that refuses the turn neither takes nor echoes it first.
        scriptedPeer.leaveNextParameterChangeToTheTest()
        mouseClick(findItem(cell(row), up ? "encoderUp" : "encoderDown"))
        tryVerify(function () {
            return scriptedPeer.deviceCommands().slice(sent).some(function (c) {
                return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=" + parameter.parameterId + " ") > 0
            })
        }, 10000, "the turn reached the device")
        verify(parameter.position !== before, "the turn shows at once")
        var asked = scriptedPeer.deviceCommands().length
        scriptedPeer.sendPresetError(changeParameterFailed)
        tryVerify(function () {
            return scriptedPeer.deviceCommands().slice(asked).some(function (c) {
                return c.indexOf("currentPresetDataRequest") === 0
            })
        }, 10000, "the editor asks the device for the current preset")
        compare(note.visible, false, "nothing is said before the answer")
        nodePeer.sendPreset(loadedPreset)
        tryCompare(parameter, "position", before, 10000)
        tryCompare(note, "visible", true, 5000)
        compare(findItem(note, "parameterNoteText").text, "The device refused the change")
        var covered = ["parameterEncoder", "encoderUp", "encoderDown", "parameterScreen"]
        for (var c = 0; c < covered.length; ++c)
            verify(!overlaps(note, findItem(cell(row), covered[c])), "the note covers " + covered[c])
        if (cell(row + 3) !== null)
            verify(!overlaps(note, findItem(cell(row + 3), "parameterScreen")), "the note covers the screen below")
        tryCompare(cell(row).control, "botText", shown.toUpperCase(), 5000)
        compare(screenText(row, "footswitchBottomText"), shown.toUpperCase())
        waitForRendering(view)
        saveScreenshot(stage, "front_panel_encoder_refused")
        // The next turn there takes the note away.
        mouseClick(findItem(cell(row), up ? "encoderUp" : "encoderDown"))
        tryCompare(note, "visible", false, 5000)
    }

    // The pages turn over and come back to the first; a block with one page has no page to turn to.
    function test_pagesTurnOver() {
        showParameters()
        var page = findItem(view, "parametersPage").pageModel
        compare(page.pagesCount, 1)
        verify(!findItem(view, "parametersNextPage").enabled)

        showParameters("ACD_MarkIIWClassA") // an amp with a graphic EQ: its bands are sliders
        tryVerify(function () { return page.pagesCount > 1 }, 5000, "the amp has more than six parameters")
        var first = cell(0).control.parameter
        mouseClick(findItem(view, "parametersNextPage"))
        compare(page.currentPageIndex, 1)
        compare(findItem(view, "parametersPageIndex").text, "Page 2 of " + page.pagesCount)
        verify(cell(0).control.parameter !== first, "the second page holds other parameters")
        saveScreenshot(stage, "front_panel_parameters_second_page")
        for (var i = 1; i < page.pagesCount; ++i)
            mouseClick(findItem(view, "parametersNextPage"))
        compare(page.currentPageIndex, 0)
        compare(cell(0).control.parameter, first)
    }
}
