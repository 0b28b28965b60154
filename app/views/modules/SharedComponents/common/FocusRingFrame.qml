import QtQuick 2.15
import Singletones 1.0

// What a FocusRing draws once it first shows.
Rectangle {
    property Item ring: null
    anchors.fill: parent
    color: "transparent"
    radius: ring ? ring.radius : Theme.radius
    border.color: Theme.focusRing
    border.width: Theme.focusWidth
}
