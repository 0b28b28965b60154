import QtQuick 2.15
import Singletones 1.0

// A round indicator lamp; `lit` shows `color`, otherwise the theme's dark lamp.
Rectangle {
    id: root
    property bool lit: true
    property color litColor: Theme.ok
    implicitWidth: LayoutMetrics.statusLightSize
    implicitHeight: LayoutMetrics.statusLightSize
    radius: width / 2
    color: lit ? litColor : Theme.bypassed
    border.color: Theme.border
    border.width: Theme.borderWidth
}
