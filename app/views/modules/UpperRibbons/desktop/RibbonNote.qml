import QtQuick 2.15

// A few words shown just below the ribbon item it belongs to (its parent): the whole of a line the ribbon
// has no room for, or what became of the action taken there. The ribbon has no height to spare, so the
// note floats over what lies beneath it, inside the window. Shown while `visible`; `closed` tells that the
// user put it away (Escape, or a press elsewhere).
// The floating bubble is built when the note first shows, so the ribbon's first frame needs none of
// Qt Quick Controls.
Item {
    id: root
    // Marks a failure or a refusal rather than an explanation.
    property bool failure: false
    property string text: ""
    // An item below the ribbon that the note must leave uncovered (the screen buttons): the note hangs
    // below it instead.
    property Item clearOf: null

    signal closed()

    function build() {
        if (visible && !bubble.item)
            bubble.setSource("RibbonNoteBubble.qml", { note: root })
    }
    onVisibleChanged: build()
    Component.onCompleted: build()

    Loader {
        id: bubble
    }
}
