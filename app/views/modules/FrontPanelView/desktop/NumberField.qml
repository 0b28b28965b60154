import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// A captioned whole-number input between `from` and `to`; it asks for a number when editing ends and shows
// the one its owner binds back. With `noneValue` set (0 or more), the field may also be left empty, which
// asks for that value: the owner shows it as an empty field with `placeholderText`.
Column {
    id: root
    property string label: ""
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property int from: -2147483647
    property int to: 2147483647
    property bool decimals: false
    property int noneValue: -1
    // The number asked for is on its way to the device: it shows dimmed until the device reports.
    property bool pending: false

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
        opacity: root.pending ? 0.6 : 1
        validator: root.noneValue >= 0 ? wholeOrNoneValidator : root.decimals ? decimalValidator : wholeValidator
        onEditingFinished: {
            if (!acceptableInput)
                return
            if (root.noneValue >= 0 && text === "")
                root.valueRequested(root.noneValue)
            else if (root.noneValue < 0 || (Number(text) >= root.from && Number(text) <= root.to))
                root.valueRequested(Number(text))
        }
    }
    IntValidator { id: wholeValidator; bottom: root.from; top: root.to }
    DoubleValidator { id: decimalValidator; bottom: root.from; top: root.to }
    RegularExpressionValidator { id: wholeOrNoneValidator; regularExpression: /\d{0,10}/ }
}
