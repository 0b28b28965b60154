import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// The processor budget of the chain: how much of the processor share the device grants a preset the current
// preset's blocks take, as the provider counts them.
Item {
    id: root
    property QtObject provider: null
    readonly property bool available: provider !== null && provider.budget > 0
    readonly property real fraction: available ? provider.utilization / provider.budget : 0

    visible: available
    implicitWidth: Theme.sliderLength
    implicitHeight: meter.implicitHeight

    Meter {
        id: meter
        anchors.fill: parent
        horizontal: true
        objectName: "budgetMeter"
        label: qsTr("DSP budget")
        normalizedValue: root.fraction
        valueText: Math.round(root.fraction * 100) + " %"
        fillColor: root.fraction > 0.9 ? Theme.error : root.fraction > 0.75 ? Theme.warning : Theme.ok
    }
}
