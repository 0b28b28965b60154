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

    SectionHeader {
        width: parent.width
        text: root.title
        visible: root.title !== ""
    }
    Flow {
        width: parent.width
        spacing: Theme.spacing * 2
        Repeater {
            model: root.parameters
            delegate: ParameterControl {
                parameter: modelData || null
                visible: parameter !== null
            }
        }
    }
}
