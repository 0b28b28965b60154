import QtQuick 2.15
import Singletones 1.0

// A frequency-response drawing: the curve through `points` (Qt.point values in the item's own pixels,
// made by the owner from the model's answers) over a grid. Handles and other marks go inside as children.
Item {
    id: root
    property var points: []
    property var gridX: []      // pixel positions of the vertical grid lines
    property var gridY: []      // pixel positions of the horizontal grid lines
    property real zeroLine: height / 2

    implicitHeight: Theme.curveHeight
    onPointsChanged: plot.requestPaint()
    onWidthChanged: plot.requestPaint()
    onHeightChanged: plot.requestPaint()

    Rectangle {
        anchors.fill: parent
        color: Theme.controlTrack
        radius: Theme.radius
        border.color: Theme.border
    }
    Repeater {
        model: root.gridX
        Rectangle { x: modelData; width: 1; height: root.height; color: Theme.grid }
    }
    Repeater {
        model: root.gridY
        Rectangle { y: modelData; height: 1; width: root.width; color: Theme.grid }
    }
    Canvas {
        id: plot
        objectName: "responsePlot"
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var pts = root.points
            if (!pts || pts.length < 2)
                return
            ctx.beginPath()
            ctx.moveTo(pts[0].x, root.zeroLine)
            for (var i = 0; i < pts.length; ++i)
                ctx.lineTo(pts[i].x, pts[i].y)
            ctx.lineTo(pts[pts.length - 1].x, root.zeroLine)
            ctx.closePath()
            ctx.fillStyle = Theme.curveFill
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(pts[0].x, pts[0].y)
            for (var j = 1; j < pts.length; ++j)
                ctx.lineTo(pts[j].x, pts[j].y)
            ctx.lineWidth = Theme.curveLineWidth
            ctx.strokeStyle = Theme.curve
            ctx.stroke()
        }
    }
}
