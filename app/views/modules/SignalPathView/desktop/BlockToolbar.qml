import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0
import com.quarne.Settings 1.0

// The actions on the selected block: switch it on or off, let its settings follow the scenes or not, add
// a block after it, replace it, remove it, assign it to a footswitch or pedal. Split and mix points can
// only be selected. The buttons stand beside the block's name where the view is wide enough, and wrap onto
// more lines where it is not (the block library beside the lanes leaves them little room), so that the
// toolbar never makes the view wider than its place.
Flow {
    id: root
    property QtObject node: null
    readonly property QtObject bypass: node && node.parametersModel ? node.parametersModel.bypass : null
    readonly property bool editable: node !== null && !node.isSplitMix

    signal addRequested()
    signal replaceRequested()
    signal removeRequested()
    signal assignRequested()
    // The outcome of an action here that the device did not take, for the line below the toolbar.
    signal noteRequested(string text)

    // Why the device does not keep scenes (the simulated device does not); empty when it does.
    readonly property string scenesUnserved: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("editScenes") : ""
    // Why the device adds, replaces and removes no blocks; empty when it does.
    readonly property string editsUnserved: backend.deviceManager.simulatedDeviceConnected
                                            ? backend.deviceManager.unservedReason("editBlocks") : ""
    // Why the toolbar's block actions are disabled on the connected device, said before any click on the
    // line below the toolbar. Whether the block follows the scenes is disabled with the scenes' reason, which
    // the scene ribbon says.
    readonly property string unservedText: editsUnserved
    // Nothing here is sent without a device; the work area says so.
    readonly property bool connected: backend.device.isConnected
    // A flip of the block's bypass asked here, where its outcome is then said.
    BypassFlip {
        id: bypassFlip
        bypass: root.bypass
        onOutcome: root.noteRequested(text)
    }
    ConfirmationWatch {
        id: sceneWatch
        value: root.node !== null && root.node.sceneEditEnabled
        onUnconfirmedChanged: if (unconfirmed) root.noteRequested(qsTr("Not confirmed by the device"))
    }

    spacing: Theme.spacing

    // On one line the name takes what the buttons leave, the buttons standing at the right; where a short
    // name does not fit beside them, the name and the buttons wrap as words do.
    readonly property real buttonsWidth: {
        var sum = 0
        var shownButtons = 0
        for (var i = 0; i < children.length; ++i) {
            var button = children[i]
            if (button !== nameText && button.visible) {
                sum += button.implicitWidth
                ++shownButtons
            }
        }
        return sum + Math.max(0, shownButtons - 1) * spacing
    }
    readonly property bool oneLine: width - buttonsWidth - spacing >= Math.min(nameText.implicitWidth, 8 * Theme.buttonHeight)

    Text {
        id: nameText
        objectName: "toolbarBlockName"
        width: root.oneLine ? root.width - root.buttonsWidth - root.spacing : Math.min(implicitWidth, root.width)
        height: Theme.buttonHeight
        verticalAlignment: Text.AlignVCenter
        text: root.node ? root.node.nodeName : qsTr("No block selected")
        color: root.node ? Theme.text : Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        elide: Text.ElideRight
    }
    FlatButton {
        objectName: "bypassButton"
        // The bypass control is set while the block is bypassed.
        text: checked ? qsTr("On") : qsTr("Off")
        checkable: true
        checked: root.bypass !== null && !root.bypass.toggled
        enabled: root.bypass !== null && root.connected
        // A flip on its way to the device is drawn dimmed.
        opacity: !enabled || root.bypass.pending ? Theme.disabledOpacity : 1
        onClicked: {
            root.noteRequested("")
            bypassFlip.flip()
        }
    }
    FlatButton {
        objectName: "sceneEditButton"
        // Shown as the device reports it: the click only asks.
        text: checked ? qsTr("Follows scenes") : qsTr("Same in all scenes")
        checkable: true
        checked: root.node !== null && root.node.sceneEditEnabled
        enabled: root.editable && root.connected && root.scenesUnserved === ""
        onClicked: {
            root.noteRequested("")
            sceneWatch.expect(!root.node.sceneEditEnabled)
            root.node.sceneEditEnabled = !root.node.sceneEditEnabled
        }
    }
    FlatButton {
        objectName: "addAfterButton"
        text: qsTr("Add after")
        enabled: root.editable && root.connected && root.editsUnserved === ""
        onClicked: root.addRequested()
    }
    FlatButton {
        objectName: "replaceButton"
        text: qsTr("Replace")
        enabled: root.editable && root.connected && root.editsUnserved === ""
        onClicked: root.replaceRequested()
    }
    FlatButton {
        objectName: "assignButton"
        text: qsTr("Assign…")
        enabled: root.editable
        onClicked: root.assignRequested()
    }
    FlatButton {
        objectName: "removeButton"
        text: qsTr("Remove")
        enabled: root.editable && root.connected && root.editsUnserved === ""
        onClicked: root.removeRequested()
    }
}
