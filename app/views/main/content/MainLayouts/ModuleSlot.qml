import QtQuick 2.15
import Singletones 1.0

// A region of the main layout filled by the top-level view of another module. Until that module ships its
// view the region shows a quiet placeholder, so the layout loads either way.
Item {
    id: root
    property url source
    property string placeholderText: ""
    readonly property bool loaded: loader.status === Loader.Ready
    // The module's view once loaded, for the layout to hear its requests.
    readonly property Item item: loader.item
    // The module's documents are read on the engine's loader thread while the rest of the window is being
    // built, so that the loader below finds them ready instead of waiting for them. Held here, it is
    // collected once the slot shows another module.
    readonly property Component prefetched: source != "" ? Qt.createComponent(source, Component.Asynchronous) : null

    Loader {
        id: loader
        anchors.fill: parent
        asynchronous: false
        source: root.source
    }
    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !root.loaded
        color: Theme.background
        Text {
            anchors.centerIn: parent
            text: root.placeholderText
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
        }
    }
}
