import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The platform dialog behind a FileChooser. It lives in a document of its own so that the dialog module (and,
// where the platform has no native dialog, its QML fallback with all it pulls in) is only loaded once a
// chooser is first opened.
FileDialog {
    id: dialog
    property Item chooser
    title: chooser.title
    selectFolder: chooser.selectFolder
    selectMultiple: chooser.selectMultiple && !chooser.selectFolder
    selectExisting: true
    nameFilters: chooser.nameFilters
    folder: chooser.startFolder.length > 0 ? chooser.startFolder : shortcuts.home
    onAccepted: {
        var urls = []
        if (chooser.selectFolder) {
            urls.push(dialog.fileUrl)
        } else {
            for (var i = 0; i < dialog.fileUrls.length; ++i)
                urls.push(dialog.fileUrls[i])
        }
        chooser.accept(urls)
    }
    onRejected: chooser.close()
}
