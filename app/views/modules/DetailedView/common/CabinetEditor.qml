import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// One cabinet of a node: the cabinet picker with the current cabinet's picture, the microphone, its axis,
// position and distance, and the cut and pan knobs; for the second cabinet its on/off switch and blend.
Column {
    id: root
    property QtObject cabModel: null
    property string title: ""
    property bool second: false
    // Whether the view shows it now (a view that pages its editors shows it on its own page).
    property bool shown: true
    readonly property QtObject cabinet: cabModel ? cabModel.cabinet : null

    spacing: Theme.spacing
    visible: shown && cabinet !== null

    Row {
        spacing: Theme.spacing
        visible: root.title !== "" || root.second
        SectionHeader { text: root.title; width: Theme.libraryWidth; visible: root.title !== "" }
        FlatButton {
            id: enableButton
            objectName: "cabinetEnabledButton"
            visible: root.second
            checkable: true
            checked: root.cabModel !== null && root.cabModel.enabled
            text: checked ? qsTr("On") : qsTr("Off")
            onClicked: root.cabModel.enabled = !root.cabModel.enabled
        }
        // What became of a flip of the button, said beside it, clear of the button and of the cabinet below.
        Item {
            objectName: "cabinetEnabledNoteRoom"
            visible: root.second
            width: Theme.libraryWidth
            height: enableButton.height
            ParameterNote {
                objectName: "cabinetEnabledNote"
                x: 0
                parameter: root.second && root.cabModel ? root.cabModel.enableSwitch : null
            }
        }
    }
    Row {
        spacing: Theme.spacing * 2
        enabled: !root.second || (root.cabModel !== null && root.cabModel.enabled)
        opacity: enabled ? 1 : Theme.disabledOpacity

        BlockTile {
            objectName: "cabinetTile"
            name: root.cabinet ? root.cabinet.currentCabinetNameLong : ""
            shortName: root.cabinet ? root.cabinet.currentCabinetNameShort : ""
            category: "Cabinets"
            hasBypass: false
        }
        Column {
            spacing: Theme.spacing
            ChoiceList {
                id: cabinetChoice
                objectName: "cabinetChoice"
                label: qsTr("Cabinet")
                width: Theme.libraryWidth
                model: root.cabinet ? root.cabinet.supportedCabinets : []
                textRole: "nodeName"
                // The list's ids are the cabinet ids the parameter reports and takes.
                currentIndex: root.cabinet ? root.cabinet.supportedCabinets.blockListIndex(root.cabinet.currentCabinetId) : -1
                onChoiceRequested: root.cabinet.changeCabinet(root.cabinet.supportedCabinets.at(index).quarneId)
                ParameterNote { parameter: root.cabinet }
            }
            Text {
                objectName: "micPositionText"
                text: root.cabModel ? root.cabModel.micPositionDisplayString : ""
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    Flow {
        width: parent.width
        spacing: Theme.spacing * 2
        enabled: !root.second || (root.cabModel !== null && root.cabModel.enabled)
        opacity: enabled ? 1 : Theme.disabledOpacity
        Repeater {
            model: root.cabModel ? [root.cabModel.microphone, root.cabModel.micAxis, root.cabModel.micPosition,
                                    root.cabModel.micDistance, root.cabModel.lowCutFilter,
                                    root.cabModel.highCutFilter, root.cabModel.pan,
                                    root.second ? root.cabModel.blend : null] : []
            ParameterControl { parameter: modelData || null; visible: parameter !== null }
        }
    }
}
