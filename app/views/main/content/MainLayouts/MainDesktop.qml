import QtQuick 2.15
import QtQuick.Window 2.15
import com.quarne.AppSettings 1.0
import Singletones 1.0

// The editor's window on a desktop. Its size, position and whether it was maximised are kept between runs;
// a kept size below the minimum, or a position on no screen present now, gives way to the defaults. Whichever
// it is, the window opens fitted to the screen it opens on (windowPlacement), and is shown only then.
Window {
    id: root
    objectName: "mainWindow"
    minimumWidth: LayoutMetrics.mainWindowMinimumWidth
    minimumHeight: LayoutMetrics.mainWindowMinimumHeight
    title: layout.windowTitle
    color: Theme.background

    AppSettings {
        id: kept
        category: "window"
        property int width: LayoutMetrics.mainWindowWidth
        property int height: LayoutMetrics.mainWindowHeight
        // (-1, -1): no place yet, as at a first start; the window then stands centred on the primary screen.
        property int x: -1
        property int y: -1
        property bool maximised: false
    }

    Component.onCompleted: {
        windowPlacement.place(root, Qt.rect(kept.x, kept.y, kept.width, kept.height),
                              Qt.size(LayoutMetrics.mainWindowWidth, LayoutMetrics.mainWindowHeight))
        visibility = kept.maximised ? Window.Maximized : Window.Windowed
        restored = true
    }
    // Nothing is kept before the kept values are applied, nor while maximised (the size to go back to stays).
    property bool restored: false
    onWidthChanged: if (restored && visibility === Window.Windowed) kept.width = width
    onHeightChanged: if (restored && visibility === Window.Windowed) kept.height = height
    onXChanged: if (restored && visibility === Window.Windowed) kept.x = x
    onYChanged: if (restored && visibility === Window.Windowed) kept.y = y
    onVisibilityChanged: if (restored && visibility !== Window.Minimized && visibility !== Window.Hidden)
                             kept.maximised = visibility === Window.Maximized

    DesktopLayout {
        id: layout
        anchors.fill: parent
    }
}
