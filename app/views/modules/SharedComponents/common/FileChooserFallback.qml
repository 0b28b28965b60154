import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Qt.labs.folderlistmodel 2.15
import Singletones 1.0
import "FileChooserPlaces.js" as FileChooserPlaces

// The editor's own file and folder dialog, for a FileChooser on a desktop that offers none of its own (and
// where Qt's stock stand-in would be small, in another look, and out of reach of the keyboard). It covers
// the window the chooser is in while it is open, keeps the keyboard inside it and gives it back afterwards.
// Tab goes round the location, Up, the places, the files, the filter, Cancel and Open; Escape cancels.
FocusScope {
    id: root
    objectName: "fileChooserFallback"
    property Item chooser
    // The platform dialog's shortcuts ("home", "documents", ...), as file URLs; the desktop's usual folders
    // where no platform dialog was made.
    property var shortcuts: FileChooserPlaces.shortcuts()
    readonly property bool opened: visible
    // The folder shown, as a local path and as the URL handed on.
    property string currentPath: ""
    readonly property string folder: currentPath.length > 0 ? fileUrl(currentPath) : ""
    // The filter shown, an index into the chooser's name filters.
    property int filterIndex: 0
    // What Open would hand over, as the chooser hands it on.
    readonly property var chosenUrls: {
        var urls = []
        var rows = files.chosenRows
        for (var i = 0; i < rows.length; ++i) {
            if (chooser.selectFolder === folderModel.get(rows[i], "fileIsDir"))
                urls.push(folderModel.get(rows[i], "fileURL"))
        }
        if (chooser.selectFolder && urls.length === 0 && folder.length > 0 && !missing)
            urls.push(folder)
        return urls
    }
    // The home folder, the computer's top and those of the usual folders that are there: the platform names
    // them whether or not they exist.
    readonly property var places: {
        var named = [["home", qsTr("Home")], ["desktop", qsTr("Desktop")], ["documents", qsTr("Documents")],
                     ["music", qsTr("Music")], ["/", qsTr("Computer")]]
        var list = []
        var homeFolders = homeModel.count
        for (var i = 0; i < named.length; ++i) {
            var url = shortcuts[named[i][0]]
            if (url === undefined)
                continue
            var always = named[i][0] === "home" || named[i][0] === "/"
            if (always || (homeFolders > 0 && homeModel.indexOf(url) >= 0))
                list.push({ name: named[i][1], url: String(url) })
        }
        return list
    }

    // Rows of another filter are other files.
    onFilterIndexChanged: files.clearChoice()

    signal accepted(var urls)
    signal rejected()

    property Item focusBefore: null
    property Item declaredParent: null

    // "Presets (*.preset)" lists the files that match "*.preset"; a filter without a name is its patterns.
    function patterns(filter) {
        var inner = /\(([^)]*)\)/.exec(filter)
        var text = (inner ? inner[1] : filter).trim()
        return text.length > 0 ? text.split(/\s+/) : ["*"]
    }
    function localPath(url) {
        var path = decodeURIComponent(String(url).replace(/^file:\/\//, ""))
        return path.length > 0 ? path : "/"
    }
    function fileUrl(path) {
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }
    function typedUrl(text) {
        var path = text.trim()
        if (path === "~" || path.indexOf("~/") === 0)
            path = localPath(shortcuts.home) + path.substring(1)
        return fileUrl(path)
    }
    function parentPath(path) {
        var cut = path.replace(/\/+$/, "").replace(/\/[^\/]*$/, "")
        return cut.length > 0 ? cut : "/"
    }
    // The model reads its folder's path back as a URL of its own, where "#", "?" and "%" would cut it short:
    // they go to it encoded once more, so that a folder named "IRs #2" lists its files.
    function modelUrl(path) {
        return fileUrl(path.replace(/%/g, "%25").replace(/#/g, "%23").replace(/\?/g, "%3F"))
    }
    function goTo(url) {
        typedProblem = ""
        files.clearChoice()
        currentPath = localPath(url)
        folderModel.folder = modelUrl(currentPath)
        location.text = currentPath
        checkThere(currentPath)
    }
    // A folder that is not there lists nothing, as an empty one does: the folder above says which it is.
    property bool missing: false
    property var probe: null
    function checkThere(path) {
        missing = false
        if (probe)
            probe.destroy()
        probe = null
        if (path === "/")
            return
        probe = probeModel.createObject(root, { folder: modelUrl(parentPath(path)), checked: path })
    }
    Component {
        id: probeModel
        FolderListModel {
            property string checked
            showFiles: false
            showHidden: true
            onStatusChanged: {
                if (status === FolderListModel.Ready && root.probe === this && checked === root.currentPath)
                    root.missing = indexOf(root.fileUrl(checked)) < 0
            }
        }
    }
    // A path typed in the location: a file of the filter there is opened, a file of another kind is refused
    // with the kind offered, anything else is gone to as a folder. Whether the file is there is read from its
    // folder's listing.
    property var typedProbe: null
    property string typedProblem: ""
    function matchesFilter(path) {
        var name = path.replace(/^.*\//, "")
        var globs = folderModel.nameFilters
        for (var i = 0; i < globs.length; ++i) {
            var pattern = "^" + globs[i].replace(/[.+^${}()|[\]\\]/g, "\\$&").replace(/\*/g, ".*")
                                        .replace(/\?/g, ".") + "$"
            if (new RegExp(pattern, "i").test(name))
                return true
        }
        return false
    }
    function openTyped(text) {
        typedProblem = ""
        var url = typedUrl(text)
        if (typedProbe)
            typedProbe.destroy()
        typedProbe = null
        var path = localPath(url)
        if (chooser.selectFolder || path === "/" || /\/$/.test(path)) {
            goTo(url)
            return
        }
        typedProbe = typedFileProbe.createObject(root, { folder: modelUrl(parentPath(path)), wanted: path })
    }
    Component {
        id: typedFileProbe
        FolderListModel {
            property string wanted
            showDirs: false
            showHidden: true
            onStatusChanged: {
                if (status !== FolderListModel.Ready || root.typedProbe !== this)
                    return
                var url = root.fileUrl(wanted)
                root.typedProbe = null
                destroy()
                if (indexOf(url) < 0) {
                    root.goTo(url)
                } else if (root.matchesFilter(wanted)) {
                    root.close()
                    root.accepted([url])
                } else {
                    // Its folder is shown, so that the files of the kind beside it can be chosen.
                    root.goTo(root.fileUrl(root.parentPath(wanted)))
                    root.typedProblem = qsTr("\u201c%1\u201d is not of the kind offered here: %2.")
                                        .arg(wanted.replace(/^.*\//, ""))
                                        .arg(filters.values[root.filterIndex] || "")
                }
            }
        }
    }
    function goUp() {
        if (currentPath !== "/")
            goTo(fileUrl(parentPath(currentPath)))
    }

    function open() {
        if (visible)
            return
        var window = root.Window.window
        focusBefore = window ? window.activeFocusItem : null
        if (window && root.parent !== window.contentItem) {
            declaredParent = root.parent
            root.parent = window.contentItem
        }
        filterIndex = 0
        goTo(chooser.startFolder.length > 0 ? chooser.startFolder : String(shortcuts.home))
        visible = true
        files.forceActiveFocus()
    }
    function close() {
        if (!visible)
            return
        visible = false
        if (declaredParent) {
            root.parent = declaredParent
            declaredParent = null
        }
        if (focusBefore)
            focusBefore.forceActiveFocus()
        focusBefore = null
    }
    function accept() {
        var urls = chosenUrls
        if (urls.length === 0)
            return
        close()
        root.accepted(urls)
    }
    function reject() {
        close()
        root.rejected()
    }
    // Enter on a row: into a folder, unless files are chosen or the folder itself is what is asked for.
    function activate(row) {
        if (row >= 0 && files.isFolder(row) && (chooser.selectFolder ? files.chosenRows.length <= 1
                                                                      : chosenUrls.length === 0)) {
            goTo(folderModel.get(row, "fileURL"))
            return
        }
        accept()
    }

    visible: false
    z: 1000
    anchors.fill: visible ? parent : undefined
    Keys.onEscapePressed: reject()

    FolderListModel {
        id: folderModel
        showDirs: true
        showFiles: !root.chooser.selectFolder
        showDirsFirst: true
        showHidden: false
        caseSensitive: false
        nameFilters: root.chooser.selectFolder || root.chooser.nameFilters.length === 0
                     ? ["*"] : root.patterns(root.chooser.nameFilters[root.filterIndex])
    }

    FolderListModel {
        id: homeModel
        showFiles: false
        folder: root.shortcuts.home !== undefined ? root.shortcuts.home : ""
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        // Nothing behind the dialog takes a click or a wheel while it is open.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel
        objectName: "fileChooserPanel"
        anchors.centerIn: parent
        width: Math.min(3 * Theme.libraryWidth, root.width - 4 * Theme.spacing)
        height: Math.min(20 * Theme.rowHeight, root.height - 4 * Theme.spacing)
        color: Theme.panelRaised
        radius: Theme.radius
        border.color: Theme.border
        border.width: Theme.borderWidth
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 2 * Theme.spacing
            spacing: Theme.spacing

            Text {
                objectName: "fileChooserTitle"
                Layout.fillWidth: true
                text: root.chooser ? root.chooser.title : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                TextField {
                    id: location
                    objectName: "fileChooserLocation"
                    Layout.fillWidth: true
                    placeholderText: root.chooser.selectFolder ? qsTr("Folder") : qsTr("Folder or file")
                    KeyNavigation.backtab: openButton.enabled ? openButton : cancelButton
                    onAccepted: { root.openTyped(text); files.forceActiveFocus() }
                    onTextEdited: root.typedProblem = ""
                }
                FlatButton {
                    objectName: "fileChooserUp"
                    text: qsTr("Up")
                    enabled: root.currentPath !== "/"
                    onClicked: root.goUp()
                }
            }
            // Keeps its line when empty, so that the lists below do not move when it speaks.
            Text {
                objectName: "fileChooserTypedProblem"
                Layout.fillWidth: true
                Layout.preferredHeight: typedProblemMetrics.height
                text: root.typedProblem
                color: Theme.warning
                elide: Text.ElideMiddle
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                FontMetrics { id: typedProblemMetrics; font.family: Theme.fontFamily; font.pixelSize: Theme.fontSmall }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.spacing
                ListView {
                    id: placeList
                    objectName: "fileChooserPlaces"
                    Layout.preferredWidth: Theme.libraryWidth / 2
                    Layout.fillHeight: true
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    clip: true
                    model: root.places
                    highlightMoveDuration: 0
                    // The keyboard's place in the list, in the focus ring's look (the accent marks what is
                    // loaded, never the keyboard).
                    highlight: Rectangle {
                        objectName: "fileChooserPlacesFocus"
                        z: 2
                        visible: placeList.activeFocus
                        color: "transparent"
                        border.color: Theme.focusRing
                        border.width: Theme.focusWidth
                        radius: Theme.radius
                    }
                    Keys.onReturnPressed: {
                        if (currentIndex >= 0)
                            root.goTo(root.places[currentIndex].url)
                    }
                    delegate: ListRow {
                        objectName: "fileChooserPlace_" + index
                        width: placeList.width
                        text: modelData.name
                        selected: root.localPath(modelData.url) === root.currentPath
                        onClicked: { KeyboardReveal.setCurrentIndex(placeList, index); root.goTo(modelData.url) }
                    }
                }
                Rectangle {
                    objectName: "fileChooserFilesFrame"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: Theme.panel
                    radius: Theme.radius
                    border.color: files.activeFocus ? Theme.focusRing : Theme.border
                    border.width: Theme.borderWidth
                    FileChooserList {
                        id: files
                        objectName: "fileChooserFiles"
                        anchors.fill: parent
                        anchors.margins: Theme.borderWidth
                        model: folderModel
                        multiple: root.chooser.selectMultiple && !root.chooser.selectFolder
                        onActivated: root.activate(row)
                        onUpRequested: root.goUp()
                    }
                    EmptyState {
                        objectName: "fileChooserEmpty"
                        anchors.centerIn: parent
                        visible: files.count === 0
                        title: root.missing ? qsTr("This folder is not there")
                             : root.chooser.selectFolder ? qsTr("No folders here") : qsTr("Nothing here to open")
                        detail: root.missing ? qsTr("It was moved or deleted: go up, or choose a place.")
                              : root.chooser.selectFolder ? qsTr("Choose this folder, or go up.")
                              : qsTr("No file here matches %1.").arg(filters.values[root.filterIndex] || "")
                    }
                }
            }
            Text {
                objectName: "fileChooserSummary"
                Layout.fillWidth: true
                text: {
                    var urls = root.chosenUrls
                    if (urls.length === 0 && root.chooser.selectFolder)
                        return qsTr("Choose a folder; Enter goes into it.")
                    if (urls.length === 0)
                        return root.chooser.selectMultiple ? qsTr("Choose files: Shift+Up/Down or Ctrl+Space takes several, Enter opens.")
                                                           : qsTr("Choose a file; Enter opens it.")
                    var names = urls.map(function(u) { return root.localPath(u).replace(/^.*\/(?=.)/, "") })
                    return root.chooser.selectFolder ? qsTr("Folder: %1").arg(root.localPath(urls[0]))
                                                     : qsTr("Chosen: %1").arg(names.join(", "))
                }
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
                elide: Text.ElideMiddle
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                ChoiceList {
                    id: filters
                    objectName: "fileChooserFilter"
                    Layout.fillWidth: true
                    visible: !root.chooser.selectFolder && values.length > 0
                    label: qsTr("Files shown")
                    values: root.chooser.nameFilters
                    currentIndex: root.filterIndex
                    onChoiceRequested: root.filterIndex = index
                }
                Item { Layout.fillWidth: !filters.visible }
                FlatButton {
                    id: cancelButton
                    objectName: "fileChooserCancel"
                    // Round to the top while Open cannot be reached.
                    KeyNavigation.tab: openButton.enabled ? openButton : location
                    Layout.alignment: Qt.AlignBottom
                    text: qsTr("Cancel")
                    onClicked: root.reject()
                }
                FlatButton {
                    id: openButton
                    objectName: "fileChooserOpen"
                    Layout.alignment: Qt.AlignBottom
                    text: root.chooser.selectFolder ? qsTr("Choose") : qsTr("Open")
                    accent: true
                    enabled: root.chosenUrls.length > 0
                    KeyNavigation.tab: location
                    onClicked: root.accept()
                }
            }
        }
    }
}
