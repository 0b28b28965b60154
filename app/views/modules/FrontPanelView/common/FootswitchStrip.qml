import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// The device's ten footswitches as the display updater shows them, in the device's two rows (0 to 4 above,
// 5 to 9 below). A tile pressed on screen goes to the same footswitch executor as the device's own
// footswitches.
Item {
    id: root
    objectName: "footswitchStrip"
    property var updater: backend.footswitchDisplayUpdater
    property var executor: backend.footswitchFunctionExecutor
    readonly property int count: 10

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    // What each footswitch shows, as the updater last announced it.
    ListModel { id: shown }

    Component.onCompleted: {
        for (var i = 0; i < root.count; ++i)
            shown.append({ topText: "", bottomText: "", lightColor: 0, blinkPeriodMs: 0 })
        root.updater.refreshDisplay()
    }

    Connections {
        target: root.updater
        // An announcement made before the strip has its rows (another view may ask for one first) is
        // left to the strip's own refresh: setting a row past the end would add one.
        function onDisplayUpdated(updatedIndex, displayString1, displayString2, displayFormat) {
            if (updatedIndex >= 0 && updatedIndex < shown.count)
                shown.set(updatedIndex, { topText: displayString1, bottomText: displayString2 })
        }
        function onLedUpdated(updatedIndex, ledColor, ledTempoMs) {
            if (updatedIndex < 0 || updatedIndex >= shown.count)
                return
            shown.setProperty(updatedIndex, "lightColor", ledColor)
            // A negative period leaves the light's blinking as it was.
            if (ledTempoMs >= 0)
                shown.setProperty(updatedIndex, "blinkPeriodMs", ledTempoMs)
        }
    }

    Grid {
        id: grid
        columns: 5
        spacing: Theme.spacing
        Repeater {
            model: shown
            delegate: FootswitchTile {
                objectName: "footswitch_" + index
                topText: model.topText
                bottomText: model.bottomText
                lightColor: model.lightColor
                blinkPeriodMs: model.blinkPeriodMs
                onPressed: root.executor.footswitchPressed(index)
                onHeld: root.executor.footswitchHeld(index)
                onReleased: root.executor.footswitchReleased(index)
            }
        }
    }
}
