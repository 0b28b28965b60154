import QtQuick 2.15
import QtQuick.Controls 2.15 as C
import Singletones 1.0

// A one-line text input in the theme's look.
C.TextField {
    id: root
    implicitHeight: Theme.fieldHeight
    // Names and searches, not prose: a virtual keyboard types each key at once instead of guessing words.
    inputMethodHints: Qt.ImhNoPredictiveText
    color: Theme.text
    placeholderTextColor: Theme.textDim
    selectionColor: Theme.accentDim
    selectedTextColor: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    leftPadding: Theme.spacing
    background: Rectangle {
        radius: Theme.radius
        color: Theme.controlTrack
        border.color: root.activeFocus ? Theme.accent : Theme.border
        border.width: Theme.borderWidth
    }
}
