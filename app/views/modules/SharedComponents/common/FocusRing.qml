import QtQuick 2.15
import Singletones 1.0

// The one look of keyboard focus: a ring just outside the control that has it. A control puts it inside
// itself, or beside the part it rings (`target`), and says whether it shows (`shown`, as a rule the
// control's activeFocus); the ring never takes clicks or keys. The ring itself is drawn the first time it
// shows: most controls of a window never get the keyboard.
Item {
    id: root
    property Item target: parent
    property bool shown: target ? target.activeFocus : false
    // How far the ring stands out from the control's edge (negative: inside it, for rows of a list whose
    // neighbours would hide a ring outside).
    property real outset: Theme.focusWidth
    // The ring's corners (a round control's ring is round).
    property real radius: Theme.radius + Math.max(0, outset)

    objectName: "focusRing"
    anchors.fill: target
    anchors.margins: -outset
    visible: shown
    z: 10

    property Item frame: null
    function drawn() {
        if (shown && frame === null)
            frame = Qt.createComponent("FocusRingFrame.qml").createObject(root, { ring: root })
    }
    onShownChanged: drawn()
    Component.onCompleted: drawn()
}
