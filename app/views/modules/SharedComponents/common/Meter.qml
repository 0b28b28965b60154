import QtQuick 2.15
import Singletones 1.0

// A level bar over a normalized level (0..1) with its text; vertical by default. It takes no input.
Item {
    id: root
    property real normalizedValue: 0
    property string valueText: ""
    property string label: ""
    property bool horizontal: false
    property color fillColor: Theme.ok

    implicitWidth: horizontal ? Theme.sliderLength : Math.max(Theme.meterWidth, caption.implicitWidth, value.implicitWidth)
    implicitHeight: horizontal ? caption.implicitHeight + Theme.meterWidth + Theme.spacing / 2
                               : caption.implicitHeight + Theme.meterHeight + value.implicitHeight + Theme.spacing

    readonly property real level: Math.max(0, Math.min(1, normalizedValue))

    Text {
        id: caption
        anchors.horizontalCenter: root.horizontal ? undefined : parent.horizontalCenter
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Text {
        id: value
        objectName: "meterValue"
        anchors.right: root.horizontal ? parent.right : undefined
        anchors.horizontalCenter: root.horizontal ? undefined : parent.horizontalCenter
        anchors.bottom: root.horizontal ? undefined : parent.bottom
        text: root.valueText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Rectangle {
        id: track
        color: Theme.controlTrack
        border.color: Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius / 2
        x: root.horizontal ? 0 : (root.width - width) / 2
        y: caption.implicitHeight + Theme.spacing / 2
        width: root.horizontal ? root.width : Theme.meterWidth
        height: root.horizontal ? Theme.meterWidth : Theme.meterHeight
        Rectangle {
            objectName: "meterFill"
            color: root.fillColor
            radius: parent.radius
            x: 0
            width: root.horizontal ? parent.width * root.level : parent.width
            height: root.horizontal ? parent.height : parent.height * root.level
            y: root.horizontal ? 0 : parent.height - height
        }
    }
}
