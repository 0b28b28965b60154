pragma Singleton
import QtQuick 2.15

// Colours, sizes and fonts of every view. Screens never set a raw colour: they ask the theme.
QtObject {
    readonly property color background: "#15171a"
    readonly property color panel: "#1e2125"
    readonly property color panelRaised: "#272b30"
    readonly property color border: "#353a41"
    readonly property color text: "#e6e8eb"
    readonly property color textDim: "#9aa1ab"
    readonly property color accent: "#f08a24"
    readonly property color accentDim: "#8a521b"
    readonly property color ok: "#4caf6a"
    readonly property color warning: "#e0b034"
    readonly property color error: "#e0524a"
    readonly property color scrim: "#99000000"

    readonly property int spacing: 8
    readonly property int radius: 4
    readonly property int fontSmall: 11
    readonly property int fontNormal: 13
    readonly property int fontLarge: 17
    readonly property string fontFamily: "DejaVu Sans"

    // Controls
    readonly property color controlTrack: "#0f1113"
    readonly property color controlFill: accent
    readonly property color controlHandle: "#d9dce0"
    readonly property color controlHover: "#31363c"
    // Each look means one thing: the accent (orange) is the main action and what is live on the device,
    // such as the loaded preset; rows the user picked are blue-grey; keyboard focus is a light blue ring.
    readonly property color selection: "#263a52"
    readonly property color selectionBorder: "#5f8bbf"
    readonly property color loaded: accent
    readonly property color focusRing: "#6cb4ff"
    // Where something dragged will land: a row between rows, files on the area that takes them.
    readonly property color dropMarker: focusRing
    // A control that cannot be used: flat, its text grey, none of the accent left.
    readonly property color controlDisabled: panel
    readonly property color textDisabled: "#626973"
    readonly property color favorite: warning
    readonly property color bypassed: "#55595f"
    readonly property color curve: accent
    readonly property color curveFill: "#33f08a24"
    readonly property color grid: "#2a2e33"
    readonly property real disabledOpacity: 0.4

    readonly property int borderWidth: 1
    readonly property int focusWidth: 2
    readonly property int rowHeight: 32
    readonly property int buttonHeight: 30
    readonly property int fieldHeight: 30
    readonly property int iconSize: 16
    readonly property int knobSize: 56
    readonly property int knobTrackWidth: 5
    readonly property int knobDragPixels: 200 // vertical drag over the whole travel
    readonly property int sliderLength: 160
    readonly property int sliderThickness: 6
    readonly property int meterWidth: 10
    readonly property int meterHeight: 90
    readonly property int switchSegmentWidth: 52
    readonly property int blockWidth: 96
    readonly property int blockHeight: 72
    readonly property int blockSpacing: 14
    readonly property int laneHeight: 96
    readonly property int emptyLaneHeight: buttonHeight + 2 * spacing
    readonly property int libraryWidth: 320
    readonly property int curveHeight: 180
    readonly property int curveLineWidth: 2
    readonly property int handleSize: 14
    readonly property int animationMs: 120
    // How long the pointer rests on a cut text before its whole text shows.
    readonly property int toolTipDelay: 500

    // Category colours of the blocks, keyed by the block library's category texts.
    readonly property var categoryColors: ({
        "Combo Amps": "#c0463a", "Half Stacks": "#b23a52", "Bass Amps": "#9d3a6e", "Amp Heads": "#b5503a",
        "Vexabox": "#d08a2e", "Modulation": "#3f8fd0", "Delay": "#3fb0a8", "Reverb": "#6a6fd6",
        "Dynamics": "#c8b03a", "EQ": "#7ab84a", "Filter": "#a0c040", "Pitch": "#b069d0",
        "Synth": "#d061a8", "Cabinets": "#8c7a62", "Impulse Response": "#7d8c9a", "FX Loops": "#5a9a7a",
        "2 IN 1 OUT": "#6f7680", "1 IN 2 OUT": "#6f7680", "Unknown": "#5c6168"
    })
    readonly property color categoryFallback: "#5c6168"
    // The picture (BlockIcon) each category's blocks are drawn with.
    readonly property var categoryIcons: ({
        "Combo Amps": "amp", "Half Stacks": "amp", "Bass Amps": "amp", "Amp Heads": "amp",
        "Vexabox": "drive", "Modulation": "modulation", "Delay": "delay", "Reverb": "reverb",
        "Dynamics": "dynamics", "EQ": "eq", "Filter": "filter", "Pitch": "pitch", "Synth": "synth",
        "Cabinets": "cabinet", "Impulse Response": "ir", "FX Loops": "loop", "2 IN 1 OUT": "mix",
        "1 IN 2 OUT": "split", "Unknown": "unknown"
    })
    readonly property int blockIconSize: 30

    // The footswitch lights, keyed by the footswitch colour numbers (FootswitchColors): off, then each hue
    // full and dimmed. Numbers without a light of their own show as off.
    readonly property var footswitchLights: ["#2a2d31",
        "#ff5fb4", "#7a2f57", "#ff3b30", "#7a1e1a", "#ff9500", "#7a4a0a", "#ffd60a", "#7a6a0a",
        "#34c759", "#1a5e2c", "#32d2ff", "#186272", "#2f6dff", "#1a347a", "#b25cff", "#532c78",
        "#f4f4f4", "#6e6e6e"]
    readonly property int footswitchWidth: 132
    readonly property int footswitchHeight: 96
    readonly property int footswitchLightHeight: 8
    readonly property color footswitchScreen: "#0b0c0e"
    // An endless encoder: its size, and the turn amounts (on the scale of 360 per parameter range) that a
    // wheel notch, a pixel of vertical drag and a key step send.
    readonly property int encoderSize: 48
    readonly property int encoderWheelNotch: 15
    readonly property int encoderDragPerPixel: 2
    readonly property int encoderKeyStep: 15

    function categoryColor(category) {
        var c = categoryColors[category]
        return c === undefined ? categoryFallback : c
    }

    function blockIconKind(category) {
        var kind = categoryIcons[category]
        return kind === undefined ? "unknown" : kind
    }

    function footswitchLight(number) {
        var c = footswitchLights[number]
        return c === undefined ? footswitchLights[0] : c
    }
}
