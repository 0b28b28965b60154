import QtQuick 2.15
import QtQuick.Window 2.15
import com.quarne.AppSettings 1.0
import Singletones 1.0

// The editor's window on a desktop. Its size, position and whether it was maximised are kept between runs;
// a kept size below the minimum, or a position on no screen present now, gives way to the defaults.
Window {
    id: root
    objectName: "mainWindow"
    width: LayoutMetrics.mainWindowWidth
    height: LayoutMetrics.mainWindowHeight
    minimumWidth: LayoutMetrics.mainWindowMinimumWidth
    minimumHeight: LayoutMetrics.mainWindowMinimumHeight
    visible: true
    title: layout.windowTitle
    color: Theme.background

    AppSettings {
        id: kept
        category: "window"
        property int width: LayoutMetrics.mainWindowWidth
        property int height: LayoutMetrics.mainWindowHeight
        // -1: left to the window system.
        property int x: -1
        property int y: -1
        property bool maximised: false
    }

    function onScreen(x, y) {
        for (var i = 0; i < Qt.application.screens.length; ++i) {
            var screen = Qt.application.screens[i]
            if (x >= screen.virtualX && y >= screen.virtualY && x < screen.virtualX + screen.width
                    && y < screen.virtualY + screen.height)
                return true
        }
        return false
    }

    Component.onCompleted: {
        if (kept.width >= minimumWidth && kept.height >= minimumHeight) {
            width = kept.width
            height = kept.height
        }
        if (kept.x >= 0 && kept.y >= 0 && onScreen(kept.x, kept.y)) {
            x = kept.x
            y = kept.y
        }
        if (kept.maximised)
            visibility = Window.Maximized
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
