import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// The parametric EQ: the node's summed response with one handle per band, and each band's controls. A
// handle drags the band's frequency (and gain, for bands that have one) by the pointer's travel; the knobs
// snap and clamp, the band models follow their knobs, and the curve is asked of the band list again on
// every change.
Column {
    id: root
    property QtObject eqModel: null
    property int revision: 0
    // The curve's height: a view that shares its room with more sets a lower one.
    property real curveHeight: Theme.curveHeight
    // Placed after the last band, in the bands' flow (the block's output controls, in the detailed view).
    property Component trailing: null

    spacing: Theme.spacing

    FrequencyAxis {
        id: axis
        width: curve.width
        height: curve.height
    }

    ResponseCurve {
        id: curve
        objectName: "eqCurve"
        width: parent.width
        height: root.curveHeight
        gridX: axis.gridX()
        gridY: axis.gridY()
        points: {
            root.revision // recomputed on every band change
            var model = root.eqModel
            return model ? axis.curve(function (f) { return model.getResponseAt(f) }) : []
        }

        Repeater {
            model: root.eqModel
            delegate: Rectangle {
                id: handle
                readonly property QtObject band: model.pointModel
                objectName: "eqHandle" + index
                width: Theme.handleSize
                height: Theme.handleSize
                radius: width / 2
                x: axis.xOf(band.frequency) - width / 2
                y: (band.gainParameter ? axis.yOf(band.gain) : curve.height / 2) - height / 2
                color: band.bandEnabled ? Theme.accent : Theme.bypassed
                border.color: Theme.text
                Text {
                    anchors.centerIn: parent
                    text: index + 1
                    color: Theme.background
                    font.pixelSize: Theme.fontSmall - 2
                }
                Connections {
                    target: handle.band
                    function onGainChanged() { root.revision++ }
                    function onFrequencyChanged() { root.revision++ }
                    function onQChanged() { root.revision++ }
                    function onFilterTypeChanged() { root.revision++ }
                    function onFilterOrderChanged() { root.revision++ }
                    function onBandEnabledChanged() { root.revision++ }
                }
                MouseArea {
                    objectName: "eqHandleArea"
                    anchors.fill: parent
                    anchors.margins: -Theme.spacing / 2
                    preventStealing: true
                    // The band moves by the pointer's travel from the press, from where its dot stood, not to
                    // where on the grip the pointer is: a press, or a tremor of the hand, moves nothing.
                    property point start: Qt.point(0, 0)
                    property DragTravel travel: DragTravel {}
                    onPressed: {
                        travel.press(this, mouse)
                        start = Qt.point(handle.x + handle.width / 2, handle.y + handle.height / 2)
                    }
                    onPositionChanged: {
                        if (!pressed)
                            return
                        var moved = travel.at(this, mouse)
                        if (!travel.dragging)
                            return
                        if (handle.band.frequencyParameter && moved.x !== 0)
                            handle.band.frequencyParameter.setPosition(axis.frequencyAt(start.x + moved.x))
                        if (handle.band.gainParameter && moved.y !== 0)
                            handle.band.gainParameter.setPosition(axis.dbAt(start.y + moved.y))
                    }
                }
            }
        }
    }

    Flow {
        width: parent.width
        spacing: Theme.spacing * 2
        Repeater {
            model: root.eqModel
            // Each band's controls carry its number ("Freq 2"); a rule at its left holds them together.
            delegate: Row {
                readonly property QtObject band: model.pointModel
                objectName: "eqBand" + index
                spacing: Theme.spacing
                Rectangle {
                    width: 2
                    height: parent.height
                    color: band.bandEnabled ? Theme.accent : Theme.border
                }
                ParameterControl { parameter: band.bypassParameter; visible: parameter !== null }
                ParameterControl { parameter: band.filterTypeParameter; visible: parameter !== null }
                Repeater {
                    model: band.typeBoundParameters
                    ParameterControl { parameter: modelData || null; visible: parameter !== null }
                }
            }
        }
        Loader {
            sourceComponent: root.trailing
        }
    }
}
