import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.FrontPanel 1.0
import Singletones 1.0
import SharedComponents 1.0
import DetailedView 1.0

// The front panel's parameters page: the selected block's parameters six at a time, on the footswitch
// controls the device uses for them (1 to 3 above, 6 to 8 below). Each control shows the parameter's name
// and value as the device's screen does, and its encoder turns the parameter. While the page is enabled it
// also drives the device's own front panel, when the device has one.
Item {
    id: root
    objectName: "parametersPage"
    property QtObject node: BlockSelection.node
    readonly property alias pageModel: pageModel

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    ParametersPageFrontPanelModel {
        id: pageModel
        parametersOrder: [ParametersPageFrontPanelModel.Regular, ParametersPageFrontPanelModel.Sliders,
                          ParametersPageFrontPanelModel.Separate]
        parametersModel: root.node ? root.node.parametersModel : null
    }

    EmptyState {
        objectName: "parametersPageEmpty"
        anchors.centerIn: parent
        visible: !root.node
        title: qsTr("No block selected")
        detail: qsTr("Select a block in the signal path to edit its parameters here.")
    }

    ColumnLayout {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.node !== null
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Text {
                objectName: "parametersPageBlock"
                Layout.fillWidth: true
                text: root.node ? root.node.nodeName : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                elide: Text.ElideRight
            }
            Text {
                objectName: "parametersPageIndex"
                text: qsTr("Page %1 of %2").arg(pageModel.currentPageIndex + 1).arg(pageModel.pagesCount)
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
            }
            FlatButton {
                objectName: "parametersNextPage"
                text: qsTr("Next page")
                enabled: pageModel.pagesCount > 1
                onClicked: pageModel.togglePage()
            }
        }

        Grid {
            columns: 3
            spacing: Theme.spacing
            Repeater {
                model: pageModel
                delegate: Column {
                    id: cell
                    objectName: "parameterControl_" + index
                    spacing: Theme.spacing / 2
                    readonly property alias control: control

                    ParameterControlFrontPanelItem {
                        id: control
                        frontPanel: backend.frontPanel
                        attachedTo: model.footswitchId
                        visible: false // draws nothing; takes no place in the column
                        parameter: model.parameterModel
                        enabled: root.enabled && root.visible
                        onPressed: encoder.forceActiveFocus()
                    }
                    FootswitchTile {
                        objectName: "parameterScreen"
                        topText: control.topText
                        bottomText: control.botText
                        enabled: control.parameter !== null
                        opacity: enabled ? 1 : Theme.disabledOpacity
                    }
                    Encoder {
                        id: encoder
                        objectName: "parameterEncoder"
                        anchors.horizontalCenter: parent.horizontalCenter
                        enabled: control.parameter !== null
                        // One button click is one step of the parameter.
                        buttonStep: control.stepSize < 2147483647 ? control.stepSize : Theme.encoderKeyStep
                        // The on-screen encoder speaks as the device's encoder of this control does.
                        onTurned: control.turned(angle)
                        onPressed: control.pressed()
                    }
                    // What became of a turn, said just under the encoder it was made on, in room kept for it:
                    // it covers neither the encoder's buttons nor the screen above, which keeps the device's
                    // value in sight.
                    Item {
                        width: parent.width
                        height: encoderNote.height
                        ParameterNote {
                            id: encoderNote
                            parameter: control.parameter
                        }
                    }
                }
            }
        }
    }
}
