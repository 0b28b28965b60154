import QtQuick 2.15
import QtQuick.Layouts 1.15
import SharedComponents 1.0
import Singletones 1.0

// The actions on the selected block: switch it on or off, let its settings follow the scenes or not, add
// a block after it, replace it, remove it. Split and mix points can only be selected.
RowLayout {
    id: root
    property QtObject node: null
    readonly property QtObject bypass: node && node.parametersModel ? node.parametersModel.bypass : null
    readonly property bool editable: node !== null && !node.isSplitMix

    signal addRequested()
    signal replaceRequested()
    signal removeRequested()

    spacing: Theme.spacing

    Text {
        Layout.fillWidth: true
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
        enabled: root.bypass !== null
        onClicked: root.bypass.setToggledState(!root.bypass.toggled)
    }
    FlatButton {
        objectName: "sceneEditButton"
        // Shown as the device reports it: the click only asks.
        text: checked ? qsTr("Follows scenes") : qsTr("Same in all scenes")
        checkable: true
        checked: root.node !== null && root.node.sceneEditEnabled
        enabled: root.editable
        onClicked: root.node.sceneEditEnabled = !root.node.sceneEditEnabled
    }
    FlatButton {
        objectName: "addAfterButton"
        text: qsTr("Add after")
        enabled: root.editable
        onClicked: root.addRequested()
    }
    FlatButton {
        objectName: "replaceButton"
        text: qsTr("Replace")
        enabled: root.editable
        onClicked: root.replaceRequested()
    }
    FlatButton {
        objectName: "removeButton"
        text: qsTr("Remove")
        enabled: root.editable
        onClicked: root.removeRequested()
    }
}
