import QtQuick 2.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The settings of one assigned footswitch function: its label, colours, switch type and link group (which
// the footswitch's other functions take too, through the owner), then those of its own kind (the blocks an
// on/off function switches, a scene's amp controls, spillover and MIDI messages, a MIDI message's channel,
// number and values, a parameter change's values). Each edit is written to the function, which asks the
// device; the fields follow the function as the device reports it.
Column {
    id: root
    property var fn: null
    property var colourNames: []
    // The blocks of the chain an on/off function can switch.
    property var blocks: []
    readonly property bool isOnOff: root.fn !== null && root.fn.nodeTexts !== undefined
    readonly property bool isScene: root.fn !== null && root.fn.spillover !== undefined
    readonly property bool isMidi: root.fn !== null && root.fn.channel !== undefined
    readonly property bool isMidiCc: root.isMidi && root.fn.activeValue !== undefined
    readonly property bool isParameter: root.fn !== null && root.fn.parameter !== undefined
    // The parameter object a parameter change names, from its block's parameters; null while the chain
    // lacks the block.
    readonly property var parameterObject: {
        if (!root.isParameter)
            return null
        var node = backend.signalChain.nodeModelForId(root.fn.node)
        return node && node.parametersModel ? node.parametersModel.parameterById(root.fn.parameter) : null
    }

    // A field every function of the footswitch shares was written to the function.
    signal commonFieldEdited()
    // Any field was written to the function, which shows it at once and asks the device for it.
    signal edited()

    function writeCommon(name, value) {
        root.fn[name] = value
        root.commonFieldEdited()
        root.edited()
    }

    spacing: Theme.spacing / 2
    visible: root.fn !== null

    TextField {
        objectName: "labelField"
        width: root.width
        placeholderText: qsTr("Label")
        text: root.fn ? root.fn.label : ""
        onEditingFinished: if (root.fn && text !== root.fn.label) root.writeCommon("label", text)
    }
    Row {
        spacing: Theme.spacing
        ChoiceList {
            objectName: "colorAChoice"
            width: (root.width - Theme.spacing) / 2
            label: qsTr("Colour on")
            values: root.colourNames
            currentIndex: root.fn ? root.fn.colorA : -1
            onChoiceRequested: root.writeCommon("colorA", index)
        }
        ChoiceList {
            objectName: "colorBChoice"
            width: (root.width - Theme.spacing) / 2
            label: qsTr("Colour off")
            values: root.colourNames
            currentIndex: root.fn ? root.fn.colorB : -1
            onChoiceRequested: root.writeCommon("colorB", index)
        }
    }
    Row {
        spacing: Theme.spacing
        Switch {
            objectName: "switchTypeSwitch"
            label: qsTr("Switch type")
            values: [qsTr("Latching"), qsTr("Momentary")]
            position: root.fn && root.fn.switchType === SwitchTypes.Momentary ? 1 : 0
            onPositionRequested: root.writeCommon("switchType", position === 1 ? SwitchTypes.Momentary
                                                                               : SwitchTypes.Latching)
        }
        EnumSetting {
            objectName: "linkGroupChoice"
            width: Theme.sliderLength / 2 + Theme.spacing * 2
            label: qsTr("Link group")
            options: [{ text: qsTr("Off"), value: SwitchLink.Off }, { text: "A", value: SwitchLink.A },
                      { text: "B", value: SwitchLink.B }, { text: "C", value: SwitchLink.C },
                      { text: "D", value: SwitchLink.D }]
            value: root.fn ? root.fn.switchLink : undefined
            onValueRequested: root.writeCommon("switchLink", value)
        }
    }
    Text {
        visible: root.isOnOff
        text: qsTr("Blocks switched")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Flow {
        objectName: "onOffBlocks"
        visible: root.isOnOff
        width: root.width
        spacing: Theme.spacing / 2
        Repeater {
            model: root.isOnOff ? root.blocks : []
            delegate: FlatButton {
                objectName: "onOffBlock_" + index
                text: modelData.nodeName || modelData.shortNodeName
                checkable: true
                checked: root.isOnOff && root.fn.nodeTexts.indexOf(modelData.nodeIdAsString) >= 0
                onClicked: { root.fn.setNodeIncluded(modelData.nodeId, !checked); root.edited() }
            }
        }
    }
    Flow {
        objectName: "sceneFlags"
        visible: root.isScene
        width: root.width
        spacing: Theme.spacing
        Repeater {
            model: [{ name: "ampControl1", text: qsTr("Amp control 1") },
                    { name: "ampControl2", text: qsTr("Amp control 2") },
                    { name: "spillover", text: qsTr("Spillover") }]
            delegate: OnOffSetting {
                objectName: modelData.name + "Setting"
                label: modelData.text
                checked: root.isScene && root.fn[modelData.name]
                onToggleRequested: { root.fn[modelData.name] = checked; root.edited() }
            }
        }
    }
    // The MIDI messages the scene sends when it loads: each row's channel, program change and control
    // change (either left empty sends none), removable; added ones show once the device reports them.
    Text {
        visible: root.isScene
        text: qsTr("MIDI messages")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Repeater {
        objectName: "sceneMidiRows"
        model: root.isScene ? root.fn.midiList : null
        delegate: Row {
            id: message
            objectName: "sceneMidi_" + index
            // Null for the moment between the function changing and the row going.
            readonly property var list: root.isScene ? root.fn.midiList : null
            spacing: Theme.spacing
            NumberField {
                objectName: "sceneMidiChannel"
                label: qsTr("Channel")
                from: 1
                to: 16
                text: model.channel
                onValueRequested: { message.list.updateChannel(index, value); root.edited() }
            }
            NumberField {
                objectName: "sceneMidiProgram"
                label: qsTr("Program")
                from: 1
                to: 128
                noneValue: message.list ? message.list.pcOffValue : -1
                placeholderText: qsTr("None")
                text: message.list && model.programChange === message.list.pcOffValue ? "" : model.programChange
                onValueRequested: { message.list.updatePC(index, value); root.edited() }
            }
            NumberField {
                objectName: "sceneMidiCc"
                label: qsTr("CC")
                from: 0
                to: 127
                noneValue: message.list ? message.list.ccOffValue : -1
                placeholderText: qsTr("None")
                text: message.list && model.ccNumber === message.list.ccOffValue ? "" : model.ccNumber
                onValueRequested: { message.list.updateCC(index, value); root.edited() }
            }
            NumberField {
                objectName: "sceneMidiCcValue"
                label: qsTr("Value")
                from: 0
                to: 127
                text: model.ccValue
                onValueRequested: { message.list.updateCCValue(index, value); root.edited() }
            }
            FlatButton {
                objectName: "removeSceneMidi"
                anchors.bottom: parent.bottom
                text: qsTr("Remove")
                onClicked: { message.list.remove(index); root.edited() }
            }
        }
    }
    FlatButton {
        objectName: "addSceneMidiButton"
        visible: root.isScene
        text: qsTr("Add MIDI message")
        onClicked: {
            root.fn.midiList.append(1, root.fn.midiList.pcOffValue, root.fn.midiList.ccOffValue, 0)
            root.edited()
        }
    }
    Flow {
        width: root.width
        spacing: Theme.spacing
        NumberField {
            objectName: "channelField"
            visible: root.isMidi
            label: qsTr("Channel")
            from: 1
            to: 16
            text: root.isMidi ? root.fn.channel : ""
            onValueRequested: { root.fn.channel = value; root.edited() }
        }
        NumberField {
            objectName: "numberField"
            visible: root.isMidi
            label: root.isMidiCc ? qsTr("CC") : qsTr("Program")
            from: root.isMidiCc ? 0 : 1
            to: root.isMidiCc ? 127 : 128
            text: root.isMidi ? root.fn.number : ""
            onValueRequested: { root.fn.number = value; root.edited() }
        }
        NumberField {
            objectName: "activeValueField"
            visible: root.isMidiCc
            label: qsTr("On value")
            from: 0
            to: 127
            text: visible ? String(root.fn.activeValue) : ""
            onValueRequested: { root.fn.activeValue = value; root.edited() }
        }
        NumberField {
            objectName: "inactiveValueField"
            visible: root.isMidiCc
            label: qsTr("Off value")
            from: 0
            to: 127
            text: visible ? String(root.fn.inactiveValue) : ""
            onValueRequested: { root.fn.inactiveValue = value; root.edited() }
        }
        // A parameter change's values in the parameter's own unit, checked against its range.
        ParameterValueField {
            objectName: "activeValueInput"
            keepsProblemRoom: true
            visible: root.isParameter
            label: qsTr("On value")
            parameter: root.parameterObject
            value: root.isParameter ? root.fn.activeValue : undefined
            onValueRequested: { root.fn.activeValue = value; root.edited() }
        }
        ParameterValueField {
            objectName: "inactiveValueInput"
            keepsProblemRoom: true
            visible: root.isParameter
            label: qsTr("Off value")
            parameter: root.parameterObject
            value: root.isParameter ? root.fn.inactiveValue : undefined
            onValueRequested: { root.fn.inactiveValue = value; root.edited() }
        }
    }
}
