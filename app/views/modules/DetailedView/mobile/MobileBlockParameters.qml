import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The selected block's parameters on a phone: its name and bypass above, then every parameter the block
// shows (its regular ones, its sliders and those it keeps apart) in rows that wrap to the width and scroll.
Rectangle {
    id: root
    objectName: "mobileBlockParameters"
    property QtObject node: BlockSelection.node
    readonly property QtObject parameters: node ? node.parametersModel : null
    readonly property var shown: {
        if (!parameters)
            return []
        var all = []
        var lists = [parameters.regularParameters, parameters.sliderParameters, parameters.separateParameters]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; lists[l] && i < lists[l].length; ++i)
                all.push(lists[l][i])
        }
        return all
    }

    color: Theme.panel
    radius: Theme.radius
    border.color: Theme.border

    EmptyState {
        objectName: "mobileParametersEmpty"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.spacing
        visible: !root.node
        title: qsTr("No block selected")
        detail: qsTr("Tap a block above to edit its parameters.")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        visible: root.node !== null
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "mobileBlockName"
                Layout.fillWidth: true
                text: root.node ? root.node.nodeName : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                elide: Text.ElideRight
            }
            FlatButton {
                objectName: "mobileBypassButton"
                visible: root.parameters !== null && root.parameters.bypass !== null
                text: root.parameters && root.parameters.bypass && root.parameters.bypass.toggled
                      ? qsTr("Bypassed") : qsTr("On")
                checked: visible && !root.parameters.bypass.toggled
                onClicked: root.parameters.bypass.setToggledState(!root.parameters.bypass.toggled)
            }
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: flow.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Flow {
                id: flow
                objectName: "mobileParameterFlow"
                width: flick.width
                spacing: 2 * Theme.spacing
                Repeater {
                    model: root.shown
                    delegate: ParameterControl {
                        parameter: modelData
                    }
                }
            }
        }
    }
}
