import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// A titled flow of parameter controls; hidden while it has none. Null entries (absent knobs) are skipped.
Column {
    id: root
    property string title: ""
    property var parameters: []

    spacing: Theme.spacing
    visible: parameters && parameters.length > 0
    // The width that holds all its controls on one row (and its title), for a view that sets grids side by side.
    readonly property real naturalWidth: {
        var width = 0
        var shown = 0
        for (var i = 0; i < controls.count; ++i) {
            var control = controls.itemAt(i)
            if (control && control.visible) {
                width += control.implicitWidth
                ++shown
            }
        }
        return Math.max(header.implicitWidth, width + Math.max(0, shown - 1) * flow.spacing)
    }

    SectionHeader {
        id: header
        width: parent.width
        text: root.title
        visible: root.title !== ""
    }
    Flow {
        id: flow
        width: parent.width
        spacing: Theme.spacing * 2
        Repeater {
            id: controls
            model: root.parameters
            delegate: ParameterControl {
                parameter: modelData || null
                visible: parameter !== null
            }
        }
    }
}
