import QtQuick 2.15
import com.quarne.FrontPanel 1.0

// The device's own footswitch screens and light rings, showing what the display updater works out, as the
// tiles of the footswitch strip show it on this screen. While disabled (another screen has the encoders)
// they send nothing; enabled again, they send their screens and colours anew. Without a front panel they
// only keep their state.
Item {
    id: root
    objectName: "footswitchPanelItems"
    property var updater: backend.footswitchDisplayUpdater

    function item(index) { return controls.itemAt(index) }

    Repeater {
        id: controls
        model: 10
        delegate: FrontPanelItem {
            objectName: "footswitchPanelItem_" + index
            frontPanel: backend.frontPanel
            attachedTo: AbstractFrontPanelItem.Footswitch0 + index
            enabled: root.enabled
            visible: false // draws nothing
        }
    }

    Connections {
        target: root.updater
        function onDisplayUpdated(updatedIndex, displayString1, displayString2, displayFormat) {
            var control = controls.itemAt(updatedIndex)
            if (control)
                control.setScreen(displayFormat, displayString1, displayString2)
        }
        function onLedUpdated(updatedIndex, ledColor, ledTempoMs) {
            var control = controls.itemAt(updatedIndex)
            if (!control)
                return
            control.color = ledColor
            // A negative period leaves the light's blinking as it was.
            if (ledTempoMs >= 0)
                control.tempoMs = ledTempoMs
        }
    }

    Component.onCompleted: root.updater.refreshDisplay()
}
