import QtQuick 2.15
import QtQuick.Window 2.15
import Qt.labs.platform 1.1 as Platform
import "FileChooserPlaces.js" as FileChooserPlaces

// The desktop's own file dialog behind a FileChooser (the GTK chooser under the GTK theme, the portal's in
// a sandbox). It lives in a document of its own so that the platform module is only loaded once a chooser
// is first opened. Where the desktop offers no dialog (no platform theme, as offscreen), `open()` leaves it
// hidden, and the chooser takes the editor's own instead.
Platform.FileDialog {
    id: dialog
    property Item chooser
    // The usual folders, for the editor's own dialog where this one cannot be shown.
    readonly property var shortcuts: FileChooserPlaces.shortcuts()
    parentWindow: chooser.Window.window
    title: chooser.title
    fileMode: chooser.selectMultiple ? Platform.FileDialog.OpenFiles : Platform.FileDialog.OpenFile
    nameFilters: chooser.nameFilters
    folder: chooser.startFolder.length > 0 ? chooser.startFolder : shortcuts.home
    onAccepted: {
        var urls = []
        for (var i = 0; i < dialog.files.length; ++i)
            urls.push(dialog.files[i])
        chooser.accept(urls)
    }
    onRejected: chooser.close()
}
