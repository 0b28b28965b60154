import QtQuick 2.15
import QtQuick.Window 2.15

// The platform's file or folder dialog behind one small interface: `open()` shows it, `chosen(urls)` reports
// what the user accepted (the chosen files, or the one chosen folder), nothing is reported on cancel.
// `accept(urls)` ends the dialog as if the user had chosen those, which is how the view tests drive it.
// The dialog itself is built when the chooser is first opened and kept from then on: the desktop's own file
// or folder dialog wherever the platform offers one; where it offers none, the editor's own
// (FileChooserFallback) stands in, in the editor's look. Nothing of the platform's dialog module is loaded
// before then: it brings Qt's widgets with it, a good part of the editor's start, for a dialog most
// sessions never open.
Item {
    id: root
    property string title: ""
    property bool selectFolder: false
    property bool selectMultiple: false
    // As the platform dialog takes them: "Presets (*.preset)".
    property var nameFilters: []
    // Where the dialog opens (a file URL, such as the folder used last time); the home folder when empty.
    property string startFolder: ""
    readonly property bool opened: (platform ? platform.visible : false) || (fallback.item ? fallback.item.opened : false)
                                   || mOpened
    // The editor's own dialog once it stands in for the platform's; null before the first opening and
    // where the platform has a dialog.
    readonly property Item fallbackDialog: fallback.item

    signal chosen(var urls)

    // Set while a test stands in for the user, so that no platform dialog needs to come up to be accepted.
    property bool mOpened: false
    // The platform's dialog, while it is the one shown.
    readonly property var platform: dialog.item && !fallback.item ? dialog.item : null

    function open() {
        mOpened = true
        if (fallback.item) {
            fallback.item.open()
            return
        }
        // Where the platform has no dialog, its module is never asked for one: asked, it writes an error
        // line and shows nothing.
        if (!dialog.item && !backend.platformOffersFileDialogs()) {
            // The fallback finds the desktop's usual folders itself.
            fallback.setSource(Qt.resolvedUrl("FileChooserFallback.qml"), { chooser: root })
            if (fallback.item)
                fallback.item.open()
            return
        }
        if (!dialog.item)
            dialog.setSource(Qt.resolvedUrl(root.selectFolder ? "FileChooserFolderDialog.qml" : "FileChooserDialog.qml"),
                             { chooser: root })
        if (!dialog.item)
            return
        // The desktop's dialog shows only where a platform theme offers one; elsewhere (no theme, as
        // offscreen) it stays hidden, and the editor's own takes its place from then on.
        dialog.item.open()
        if (dialog.item.visible)
            return
        fallback.setSource(Qt.resolvedUrl("FileChooserFallback.qml"), { chooser: root, shortcuts: dialog.item.shortcuts })
        if (fallback.item)
            fallback.item.open()
    }
    // Keyboard input goes back to the window the dialog was opened from.
    function close() {
        mOpened = false
        if (fallback.item)
            fallback.item.close()
        else if (dialog.item)
            dialog.item.close()
        if (root.Window.window)
            root.Window.window.requestActivate()
    }
    function accept(urls) {
        close()
        if (urls.length > 0)
            root.chosen(urls)
    }
    function cancel() {
        close()
    }

    Loader {
        id: dialog
    }
    Loader {
        id: fallback
    }
    Connections {
        target: fallback.item
        function onAccepted(urls) { root.accept(urls) }
        function onRejected() { root.close() }
    }
}
