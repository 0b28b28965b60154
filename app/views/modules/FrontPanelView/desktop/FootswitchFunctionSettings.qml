import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// The settings of one assigned footswitch function: its label and colours, then those of its own kind (a
// MIDI message's channel, number and values, a parameter change's values). Each edit is written to the
// function, which asks the device; the fields follow the function as the device reports it.
Column {
    id: root
    property var fn: null
    property var colourNames: []
    readonly property bool isMidi: root.fn !== null && root.fn.channel !== undefined
    readonly property bool isMidiCc: root.isMidi && root.fn.activeValue !== undefined
    readonly property bool isParameter: root.fn !== null && root.fn.parameter !== undefined

    spacing: Theme.spacing / 2
    visible: root.fn !== null

    TextField {
        objectName: "labelField"
        width: root.width
        placeholderText: qsTr("Label")
        text: root.fn ? root.fn.label : ""
        onEditingFinished: if (root.fn && text !== root.fn.label) root.fn.label = text
    }
    Row {
        spacing: Theme.spacing
        ChoiceList {
            objectName: "colorAChoice"
            width: (root.width - Theme.spacing) / 2
            label: qsTr("Colour on")
            values: root.colourNames
            currentIndex: root.fn ? root.fn.colorA : -1
            onChoiceRequested: root.fn.colorA = index
        }
        ChoiceList {
            objectName: "colorBChoice"
            width: (root.width - Theme.spacing) / 2
            label: qsTr("Colour off")
            values: root.colourNames
            currentIndex: root.fn ? root.fn.colorB : -1
            onChoiceRequested: root.fn.colorB = index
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
            onValueRequested: root.fn.channel = value
        }
        NumberField {
            objectName: "numberField"
            visible: root.isMidi
            label: root.isMidiCc ? qsTr("CC") : qsTr("Program")
            from: root.isMidiCc ? 0 : 1
            to: root.isMidiCc ? 127 : 128
            text: root.isMidi ? root.fn.number : ""
            onValueRequested: root.fn.number = value
        }
        NumberField {
            objectName: "activeValueField"
            visible: root.isMidiCc || root.isParameter
            label: qsTr("On value")
            decimals: root.isParameter
            from: root.isMidiCc ? 0 : -1000000
            to: root.isMidiCc ? 127 : 1000000
            text: visible ? String(root.fn.activeValue) : ""
            onValueRequested: root.fn.activeValue = value
        }
        NumberField {
            objectName: "inactiveValueField"
            visible: root.isMidiCc || root.isParameter
            label: qsTr("Off value")
            decimals: root.isParameter
            from: root.isMidiCc ? 0 : -1000000
            to: root.isMidiCc ? 127 : 1000000
            text: visible ? String(root.fn.inactiveValue) : ""
            onValueRequested: root.fn.inactiveValue = value
        }
    }
}
