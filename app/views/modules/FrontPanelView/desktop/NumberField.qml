import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// A captioned whole-number input between `from` and `to`; it asks for a number when editing ends and shows
// the one its owner binds back.
Column {
    id: root
    property string label: ""
    property alias text: field.text
    property int from: -2147483647
    property int to: 2147483647
    property bool decimals: false

    signal valueRequested(real value)

    spacing: Theme.spacing / 2
    Text {
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    TextField {
        id: field
        objectName: "numberInput"
        width: Theme.knobSize + Theme.spacing * 2
        validator: root.decimals ? decimalValidator : wholeValidator
        onEditingFinished: if (acceptableInput) root.valueRequested(Number(text))
    }
    IntValidator { id: wholeValidator; bottom: root.from; top: root.to }
    DoubleValidator { id: decimalValidator; bottom: root.from; top: root.to }
}
