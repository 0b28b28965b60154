import QtQuick 2.15
import Singletones 1.0

// The one look of keyboard focus: a ring just outside the control that has it. A control puts it inside
// itself, or beside the part it rings (`target`), and says whether it shows (`shown`, as a rule the
// control's activeFocus); the ring never takes clicks or keys.
Rectangle {
    id: root
    property Item target: parent
    property bool shown: target ? target.activeFocus : false
    // How far the ring stands out from the control's edge (negative: inside it, for rows of a list whose
    // neighbours would hide a ring outside).
    property real outset: Theme.focusWidth

    objectName: "focusRing"
    anchors.fill: target
    anchors.margins: -outset
    visible: shown
    color: "transparent"
    radius: Theme.radius + Math.max(0, outset)
    border.color: Theme.focusRing
    border.width: Theme.focusWidth
    z: 10
}
