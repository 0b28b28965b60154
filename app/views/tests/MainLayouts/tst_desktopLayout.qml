import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// The desktop window's regions over the simulated device, at the smallest and the common window sizes.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "DesktopLayout"

        // The top ribbon's commands stand side by side, whatever the width, and none is squeezed below what
        // its text needs: "" when so, else the first that is not.
        function ribbonCrowding(layout) {
            var order = ["device_0", "connectionStatus", "connectButton", "disconnectButton", "rescanButton",
                         "reportProblem"]
            for (var i = 1; i < order.length; ++i) {
                var before = findChild(layout, order[i - 1])
                var after = findChild(layout, order[i])
                if (before.mapToItem(layout, before.width, 0).x > after.mapToItem(layout, 0, 0).x + 0.5)
                    return order[i - 1] + " ends after " + order[i] + " begins"
                if (after.width < after.implicitWidth - 0.5)
                    return order[i] + " has no room for its text"
            }
            return ""
        }
        // The ribbon is laid out again at the window's next polish after a text in it changes, which on a busy
        // machine may come a little after the change.
        function verifyRibbonUncrowded(layout) {
            var crowding = ""
            tryVerify(function() { crowding = ribbonCrowding(layout); return crowding === "" }, 5000)
            compare(crowding, "")
        }

        function test_layoutShowsEveryRegionConnected_data() {
            return [{ tag: "1280x800", width: 1280, height: 800 }, { tag: "1440x900", width: 1440, height: 900 }]
        }

        function test_layoutShowsEveryRegionConnected(data) {
            compare(scriptedPeer, null, "the simulated device, no scripted peer")
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            for (var name of ["upperRibbon", "leftNavigationBar", "vexaList", "signalPathSlot", "sceneRibbon",
                              "detailedViewSlot", "snackbarHost"])
                verify(findChild(layout, name) !== null, name)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            var list = findChild(layout, "vexaList")
            tryVerify(function() { return list.count > 0 }, 20000, "the user presets are listed")

            // The simulated device offers the units of its presets: the loaded preset's amp is on the signal
            // path, and the processor budget counts it.
            tryVerify(function() {
                var group = backend.signalChain.guitarGroupModelForIndex(0)
                return group !== null && group.size > 0 && group.nodeModelForIndex(0).quarneId === "ACD_KV30Brilliant"
            }, 20000, "the preset's amp is in the chain")
            var empty = null
            tryVerify(function() { empty = findChild(layout, "emptyChainState"); return empty !== null }, 20000,
                      "the signal path is shown")
            tryVerify(function() { return !empty.visible }, 20000, "the chain is not shown as empty")
            var budget = findChild(layout, "processorBudget")
            verify(budget !== null && budget.visible && budget.width > 0, "the processor budget is shown")
            var provider = backend.processorUtilizationProvider
            tryVerify(function() { return provider.utilization > 0 }, 5000, "the amp is counted")
            tryCompare(findChild(budget, "meterValue"), "text",
                       Math.round(provider.utilization / provider.budget * 100) + " %", 5000)
            verifyRibbonUncrowded(layout)
            saveScreenshot(layout, "desktop_layout_" + data.tag)

            // The amp selected: its parameters below the signal path, scrolled to where they do not fit.
            var amp = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var tile = findChild(layout, "block_" + amp.nodeIdAsString)
            verify(tile !== null, "the amp's tile")
            mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
            var detail = findChild(layout, "detailedViewSlot")
            var flick = null
            tryVerify(function() { flick = findChild(detail, "detailFlickable"); return flick !== null && flick.visible },
                      10000, "the amp's parameters are shown")
            compare(findChild(detail, "blockName").text, amp.nodeName)
            waitForRendering(layout)
            if (flick.contentHeight > flick.height)
                verify(findChild(flick, "detailScrollBar").visible, "the parameters' scroll bar is shown")
            verifyRibbonUncrowded(layout)
            saveScreenshot(layout, "desktop_layout_" + data.tag + "_amp_selected")
        }

        // Assigning the selected block from its toolbar opens the front panel, whose editors offer to take it.
        function test_theSelectedBlockIsAssignedOnTheFrontPanel() {
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            var layout = createTemporaryObject(component, scene, { width: 1280, height: 800 })
            var amp = null
            tryVerify(function() {
                var group = backend.signalChain.guitarGroupModelForIndex(0)
                amp = group !== null && group.size > 0 ? group.nodeModelForIndex(0) : null
                return amp !== null && findChild(layout, "block_" + amp.nodeIdAsString) !== null
            }, 20000, "the preset's amp is on the signal path")
            var tile = findChild(layout, "block_" + amp.nodeIdAsString)
            mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
            var assign = findChild(findChild(layout, "signalPathSlot"), "assignButton")
            tryVerify(function() { return assign.enabled }, 5000, "a block to assign")
            mouseClick(assign)
            compare(layout.screen, "frontPanel")
            var panel = null
            tryVerify(function() { panel = findChild(layout, "footswitchAssignmentEditor"); return panel !== null && panel.visible },
                      10000, "the front panel's footswitch editor is shown")
            var use = findChild(panel, "pickSelectedBlockButton")
            compare(use.text, "Use " + (amp.nodeName || amp.shortNodeName), "the whole name")
            mouseClick(use)
            var choice = findChild(panel, "newBlockChoice")
            compare(choice.values[choice.currentIndex], amp.nodeName)
            waitForRendering(layout)
            saveScreenshot(layout, "desktop_layout_assign_selected_block")
        }
    }
}
