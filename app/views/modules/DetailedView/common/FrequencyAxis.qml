import QtQuick 2.15

// The logarithmic frequency axis and the linear dB axis of a response drawing, in the drawing's pixels.
QtObject {
    property real width: 1
    property real height: 1
    property real minFrequency: 20
    property real maxFrequency: 20000
    property real dbRange: 18            // the drawing shows -dbRange..+dbRange
    property int samples: 160
    readonly property var frequencyLines: [50, 100, 200, 500, 1000, 2000, 5000, 10000]
    readonly property var dbLines: [-12, -6, 0, 6, 12]

    function xOf(frequency) {
        return width * Math.log(frequency / minFrequency) / Math.log(maxFrequency / minFrequency)
    }
    function frequencyAt(x) {
        return minFrequency * Math.pow(maxFrequency / minFrequency, Math.max(0, Math.min(1, x / width)))
    }
    function yOf(db) {
        var clamped = Math.max(-dbRange, Math.min(dbRange, db))
        return height / 2 - clamped / dbRange * (height / 2)
    }
    function dbAt(y) {
        return (height / 2 - y) / (height / 2) * dbRange
    }
    function sampleFrequencies() {
        var list = []
        for (var i = 0; i < samples; ++i)
            list.push(frequencyAt(width * i / (samples - 1)))
        return list
    }
    // The drawing's points of `response` (a function of the frequency giving dB).
    function curve(response) {
        var points = []
        var frequencies = sampleFrequencies()
        for (var i = 0; i < frequencies.length; ++i)
            points.push(Qt.point(xOf(frequencies[i]), yOf(response(frequencies[i]))))
        return points
    }
    function gridX() { return frequencyLines.map(xOf) }
    function gridY() { return dbLines.map(yOf) }
}
