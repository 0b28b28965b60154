import QtQuick 2.15
import SharedComponents 1.0

// The global EQ's response as the curve through its ten band levels (the model's 0..1 levels, 0.5 flat),
// the bands evenly spaced as on the device's own screen.
ResponseCurve {
    id: root
    property var levels: []   // ten levels, band 31 Hz first

    function pointsFor(levels, w, h) {
        var points = []
        var n = levels.length
        for (var i = 0; i < n; ++i) {
            var x = n > 1 ? w * (i + 0.5) / n : w / 2
            points.push(Qt.point(x, h * (1 - levels[i])))
        }
        return points
    }

    points: pointsFor(levels, width, height)
    gridX: {
        var xs = []
        for (var i = 0; i < levels.length; ++i)
            xs.push(width * (i + 0.5) / Math.max(1, levels.length))
        return xs
    }
    gridY: [height / 4, height / 2, height * 3 / 4]
}
