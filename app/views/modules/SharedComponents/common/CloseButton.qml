import QtQuick 2.15
import Singletones 1.0

// The "×" that closes a panel, a popup or a library: one look wherever something can be put away.
FlatButton {
    text: "\u00d7"
    implicitWidth: Theme.buttonHeight
    Accessible.name: qsTr("Close")
}
