import QtQuick 2.15
import QtQuick.Window 2.15
import Qt.labs.platform 1.1 as Platform
import "FileChooserPlaces.js" as FileChooserPlaces

// The desktop's own folder dialog behind a FileChooser that chooses a folder; as FileChooserDialog, it is
// left hidden by `open()` where the desktop offers none.
Platform.FolderDialog {
    id: dialog
    property Item chooser
    readonly property var shortcuts: FileChooserPlaces.shortcuts()
    parentWindow: chooser.Window.window
    title: chooser.title
    currentFolder: chooser.startFolder.length > 0 ? chooser.startFolder : shortcuts.home
    onAccepted: chooser.accept([dialog.folder])
    onRejected: chooser.close()
}
