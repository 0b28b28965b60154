import QtQuick 2.15
import Singletones 1.0

// The drawing of one kind of block (Theme.blockIconKind gives the kind of a category): a small line
// picture in the theme's colours, drawn here rather than shipped, so that every block has one.
Canvas {
    id: root
    property string kind: "unknown"
    property color color: Theme.text
    property color fill: Theme.panel

    objectName: "blockIcon"
    implicitWidth: Theme.blockIconSize
    implicitHeight: Theme.blockIconSize
    antialiasing: true

    onKindChanged: requestPaint()
    onColorChanged: requestPaint()
    onFillChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var s = Math.min(width, height)
        if (s <= 0)
            return
        // Every picture is drawn on a 24 by 24 grid, centred.
        ctx.translate((width - s) / 2, (height - s) / 2)
        ctx.scale(s / 24, s / 24)
        ctx.lineWidth = 1.6
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.strokeStyle = root.color
        ctx.fillStyle = root.color
        var draw = painters[root.kind] || painters.unknown
        draw(ctx)
    }

    function circle(ctx, x, y, r, filled) {
        ctx.beginPath()
        ctx.arc(x, y, r, 0, 2 * Math.PI)
        if (filled)
            ctx.fill()
        else
            ctx.stroke()
    }
    function line(ctx, points) {
        ctx.beginPath()
        ctx.moveTo(points[0], points[1])
        for (var i = 2; i < points.length; i += 2)
            ctx.lineTo(points[i], points[i + 1])
        ctx.stroke()
    }
    function wave(ctx, from, to, middle, amplitude, periods, shape) {
        ctx.beginPath()
        for (var i = 0; i <= 48; ++i) {
            var t = i / 48
            var x = from + (to - from) * t
            var y = middle - amplitude * shape(t * periods * 2 * Math.PI)
            if (i === 0)
                ctx.moveTo(x, y)
            else
                ctx.lineTo(x, y)
        }
        ctx.stroke()
    }

    readonly property var painters: ({
        // a head on its cabinet: the control strip with knobs, the grille below
        "amp": function (ctx) {
            ctx.strokeRect(3, 5, 18, 15)
            line(ctx, [3, 10, 21, 10])
            for (var k = 0; k < 4; ++k)
                circle(ctx, 6 + k * 4, 7.5, 0.9, true)
            for (var g = 0; g < 3; ++g)
                line(ctx, [6, 13 + g * 2.5, 18, 13 + g * 2.5])
        },
        // a two-by-two speaker box
        "cabinet": function (ctx) {
            ctx.strokeRect(3, 3, 18, 18)
            for (var r = 0; r < 2; ++r) {
                for (var c = 0; c < 2; ++c) {
                    circle(ctx, 8 + c * 8, 8 + r * 8, 3, false)
                    circle(ctx, 8 + c * 8, 8 + r * 8, 0.8, true)
                }
            }
        },
        // a clipped wave
        "drive": function (ctx) {
            wave(ctx, 2, 22, 12, 6, 2, function (a) { return Math.max(-0.55, Math.min(0.55, Math.sin(a))) / 0.55 })
        },
        // a pulse and its fading repeats
        "delay": function (ctx) {
            var heights = [14, 10, 7, 4.5]
            for (var i = 0; i < heights.length; ++i)
                line(ctx, [4 + i * 5.3, 19, 4 + i * 5.3, 19 - heights[i]])
            line(ctx, [2, 19, 22, 19])
        },
        // a source and the reflections spreading from it
        "reverb": function (ctx) {
            circle(ctx, 5, 19, 1.5, true)
            for (var i = 1; i <= 3; ++i) {
                ctx.beginPath()
                ctx.arc(5, 19, i * 5, -Math.PI / 2, 0)
                ctx.stroke()
            }
        },
        // a wave and its sweep
        "modulation": function (ctx) {
            wave(ctx, 2, 22, 10, 4.5, 2, Math.sin)
            line(ctx, [4, 19, 20, 19])
            line(ctx, [17, 17, 20, 19, 17, 21])
        },
        // a note and an arrow up and down
        "pitch": function (ctx) {
            circle(ctx, 8, 17, 2.8, true)
            line(ctx, [10.6, 17, 10.6, 4, 15, 6])
            line(ctx, [19, 10, 19, 3])
            line(ctx, [17, 5, 19, 3, 21, 5])
            line(ctx, [19, 14, 19, 21])
            line(ctx, [17, 19, 19, 21, 21, 19])
        },
        // a response that passes the lows and falls away
        "filter": function (ctx) {
            ctx.beginPath()
            ctx.moveTo(2, 9)
            ctx.lineTo(10, 9)
            ctx.bezierCurveTo(14, 9, 15, 10, 17, 20)
            ctx.stroke()
            line(ctx, [2, 21, 22, 21])
        },
        // the curve of a compressor: level in against level out, bent at the threshold
        "dynamics": function (ctx) {
            line(ctx, [3, 21, 12, 12, 21, 8])
            ctx.save()
            ctx.globalAlpha = 0.45
            line(ctx, [3, 21, 21, 3])
            ctx.restore()
            line(ctx, [3, 3, 3, 21, 21, 21])
        },
        // three faders
        "eq": function (ctx) {
            var knobs = [9, 15, 7]
            for (var i = 0; i < 3; ++i) {
                var x = 6 + i * 6
                line(ctx, [x, 3, x, 21])
                ctx.fillRect(x - 2.5, knobs[i] - 1.5, 5, 3)
            }
        },
        // a square wave
        "synth": function (ctx) {
            line(ctx, [2, 16, 6, 16, 6, 8, 11, 8, 11, 16, 16, 16, 16, 8, 21, 8, 21, 16, 22, 16])
        },
        // an impulse and its ringing tail
        "ir": function (ctx) {
            line(ctx, [2, 14, 5, 14, 5, 3, 5, 14])
            wave(ctx, 5, 22, 14, 5, 4, function (a) { return Math.sin(a) * Math.exp(-a / 6) })
        },
        // a signal sent out and back in
        "loop": function (ctx) {
            line(ctx, [2, 16, 8, 16])
            line(ctx, [16, 16, 22, 16])
            ctx.beginPath()
            ctx.moveTo(8, 16)
            ctx.lineTo(8, 6)
            ctx.lineTo(16, 6)
            ctx.lineTo(16, 16)
            ctx.stroke()
            line(ctx, [13.5, 9, 16, 6.5, 18.5, 9])
        },
        // one line into two
        "split": function (ctx) {
            line(ctx, [2, 12, 9, 12])
            line(ctx, [9, 12, 15, 6, 22, 6])
            line(ctx, [9, 12, 15, 18, 22, 18])
            circle(ctx, 9, 12, 1.8, true)
        },
        // two lines into one
        "mix": function (ctx) {
            line(ctx, [2, 6, 9, 6, 15, 12])
            line(ctx, [2, 18, 9, 18, 15, 12])
            line(ctx, [15, 12, 22, 12])
            circle(ctx, 15, 12, 1.8, true)
        },
        // a plain block with a question mark
        "unknown": function (ctx) {
            ctx.strokeRect(4, 4, 16, 16)
            ctx.beginPath()
            ctx.arc(12, 10, 3, Math.PI, Math.PI * 2.4)
            ctx.lineTo(12, 14.5)
            ctx.stroke()
            circle(ctx, 12, 17.5, 0.9, true)
        }
    })
}
