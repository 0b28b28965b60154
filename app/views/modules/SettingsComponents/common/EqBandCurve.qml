import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// The global EQ's response: the curve through its ten band levels (0.5 is flat, drawn as the middle
// line), the bands labelled by frequency along the bottom and the levels centred on flat up the side.
// Each band has a handle to drag up (boost) or down (cut), or to step with the arrow keys once it has
// the focus (Page Up and Page Down step further, Home returns it to flat). The handles only ask:
// the curve moves when the device reports the new level.
Item {
    id: root
    property var bands: null   // the bands list model: ten bands, then the overall gain
    property var levels: []    // ten levels, band 31 Hz first
    readonly property int bandCount: 10
    readonly property real keyStep: 0.01
    readonly property real pageStep: 0.1
    readonly property int axisWidth: Theme.blockWidth / 2
    readonly property int axisHeight: Theme.fontSmall + Theme.spacing

    signal levelRequested(string band, real level)

    function xOf(i, w) { return w * (i + 0.5) / bandCount }
    function yOf(level, h) { return h * (1 - Math.max(0, Math.min(1, level))) }
    function pointsFor(levels, w, h) {
        var points = []
        for (var i = 0; i < levels.length; ++i)
            points.push(Qt.point(xOf(i, w), yOf(levels[i], h)))
        return points
    }

    implicitHeight: Theme.curveHeight + axisHeight

    // The level scale, centred on flat: the texts come from the model, as on the band knobs.
    Repeater {
        model: [1.0, 0.75, 0.5, 0.25, 0.0]
        Text {
            objectName: "eqLevelAxis_" + index
            width: root.axisWidth - Theme.spacing / 2
            y: Math.max(0, Math.min(curve.height - height, root.yOf(modelData, curve.height) - height / 2))
            horizontalAlignment: Text.AlignRight
            text: root.bands ? root.bands.levelText(0, modelData) : ""
            color: modelData === 0.5 ? Theme.text : Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }

    ResponseCurve {
        id: curve
        objectName: "eqResponse"
        x: root.axisWidth
        width: root.width - root.axisWidth
        height: Theme.curveHeight
        points: root.pointsFor(root.levels, width, height)
        gridX: {
            var xs = []
            for (var i = 0; i < root.bandCount; ++i)
                xs.push(root.xOf(i, width))
            return xs
        }
        gridY: [height / 4, height * 3 / 4]
        zeroLine: height / 2

        Rectangle {
            objectName: "eqFlatLine"
            y: curve.zeroLine
            width: curve.width
            height: Theme.borderWidth
            color: Theme.textDim
        }

        Repeater {
            model: root.bands
            delegate: Rectangle {
                id: handle
                objectName: "eqHandle_" + model.name
                readonly property bool isBand: index < root.bandCount
                readonly property real level: model.level
                visible: isBand
                width: Theme.handleSize
                height: Theme.handleSize
                radius: width / 2
                x: root.xOf(index, curve.width) - width / 2
                y: root.yOf(level, curve.height) - height / 2
                // The keyboard's mark is the focus ring, as on every other control; the accent shows a drag.
                color: dragArea.pressed ? Theme.accent : Theme.controlHandle
                border.color: Theme.background
                border.width: Theme.borderWidth
                activeFocusOnTab: isBand

                function request(value) {
                    root.levelRequested(model.name, Math.max(0, Math.min(1, value)))
                }

                Keys.onUpPressed: request(level + root.keyStep)
                Keys.onDownPressed: request(level - root.keyStep)
                Keys.onPressed: {
                    if (event.key === Qt.Key_PageUp) { request(level + root.pageStep); event.accepted = true }
                    else if (event.key === Qt.Key_PageDown) { request(level - root.pageStep); event.accepted = true }
                    else if (event.key === Qt.Key_Home) { request(0.5); event.accepted = true }
                }

                FocusRing {
                    shown: handle.activeFocus
                    radius: width / 2
                }
                MouseArea {
                    id: dragArea
                    // A larger grip than the dot itself.
                    anchors.fill: parent
                    anchors.margins: -Theme.spacing / 2
                    enabled: handle.isBand
                    // A page taller than its window scrolls: a handle's drag is never taken for a scroll.
                    preventStealing: true
                    // The level follows the pointer's travel from the press, not where on the grip it pressed:
                    // a press off the dot's centre, or a tremor of the hand, moves nothing.
                    property real startLevel: 0
                    property DragTravel travel: DragTravel { axes: Qt.Vertical }
                    onPressed: {
                        travel.press(this, mouse)
                        startLevel = handle.level
                        handle.forceActiveFocus()
                    }
                    onPositionChanged: {
                        if (!pressed)
                            return
                        var up = -travel.at(this, mouse).y
                        if (travel.dragging)
                            handle.request(startLevel + up / curve.height)
                    }
                }
            }
        }
    }

    // The bands by frequency, under their handles.
    Repeater {
        model: root.bands
        delegate: Text {
            objectName: "eqFrequencyAxis_" + index
            visible: index < root.bandCount
            width: curve.width / root.bandCount
            x: curve.x + root.xOf(index, curve.width) - width / 2
            y: curve.height + Theme.spacing / 2
            horizontalAlignment: Text.AlignHCenter
            text: model.frequency
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
    }
}
