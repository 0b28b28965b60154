import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import VexaList 1.0
import com.quarne.AppSettings 1.0
import SettingsComponents 1.0

// The preset library at the left of the window: the list tabs, a search over the shown list, the chosen
// list (drop .preset files on it to import them), the rename, save and clear bar of the loaded preset and
// the transfers. A favourite star the device does not confirm in time is said so under the list, and so is
// a move or a star the device refuses.
Rectangle {
    id: root
    objectName: "leftNavigationBar"

    property int listType: Selection.My

    implicitWidth: LayoutMetrics.navigationWidth

    function moveRefused() {
        if (moveNote.awaiting)
            moveNote.say(qsTr("The device refused to move the preset."))
        moveNote.awaiting = false
    }

    // The list tab last chosen, and the row the list was scrolled to, are shown again at the next start.
    AppSettings {
        id: kept
        category: "presetLibrary"
        property int listType: Selection.My
    }
    Component.onCompleted: {
        if ([Selection.My, Selection.Factory, Selection.Favorite].indexOf(kept.listType) >= 0)
            listType = kept.listType
        kept.listType = Qt.binding(function() { return root.listType })
    }
    KeptListPosition { listView: list; category: "presetLibrary" }
    color: Theme.panel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Presets")
        }
        PresetListTabs {
            Layout.fillWidth: true
            listType: root.listType
            onListTypeRequested: root.listType = type
        }
        SearchField {
            id: search
            objectName: "presetSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Find presets")
        }
        // The simulated device keeps one list of presets and gives it for the factory list as well: a user
        // preset renamed or moved there changes here too, which would pass for factory presets overwritten.
        Text {
            objectName: "factoryListNote"
            Layout.fillWidth: true
            visible: root.listType === Selection.Factory && backend.deviceManager.simulatedDeviceConnected
            text: qsTr("The simulated device has no factory presets: it lists its user presets here, so a change to a user preset shows here too.")
            wrapMode: Text.WordWrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            VexaList {
                id: list
                anchors.fill: parent
                listType: root.listType
                presets: presetListSelector.getPresetsModel(root.listType)
                filterText: search.text
                onRenameRequested: renameEditor.start(displayIndex, row)
                favouritePending: favouriteNote.pending
                // The list's two notes speak of its last request only.
                onFavouriteRequested: { moveNote.refusal = ""; favouriteNote.expect(favourite) }
                onMoveRequested: { favouriteNote.refusal = ""; moveNote.awaiting = true; moveNote.refusal = "" }
            }
            // The loaded user preset's name, edited where its row stands; Return renames the preset as it is
            // now, edits and all, and the save bar stores it when asked.
            TextField {
                id: renameEditor
                objectName: "presetRenameEditor"
                property int displayIndex: -1
                property var row: null
                visible: row !== null
                x: Theme.spacing
                width: parent.width - 2 * Theme.spacing
                height: Theme.rowHeight
                y: row ? row.mapToItem(parent, 0, 0).y : 0
                function start(index, item) {
                    displayIndex = index
                    row = item
                    text = item.text
                    selectAll()
                    forceActiveFocus()
                }
                function stop() { row = null; list.forceActiveFocus() }
                onAccepted: {
                    var name = text.trim()
                    var index = displayIndex
                    stop()
                    if (name.length > 0 && presetNavigator.isLoaded(Selection.My, index))
                        saveBar.rename(name)
                }
                Keys.onEscapePressed: stop()
                onActiveFocusChanged: if (!activeFocus && row !== null) row = null
            }
            // .preset files dropped from the desktop are imported; anything else is refused with a line below.
            // While files are over the list, what it says of them stands in the place of a line that says it
            // already (the transfer's reason, where the device imports nothing) or of the list's own notes
            // below it, so that it covers neither the search field nor a row.
            FileDropArea {
                id: dropArea
                objectName: "presetDropArea"
                anchors.fill: parent
                hint: qsTr("Drop .preset files to import them")
                refusal: transfer.dropRefusal
                hintPlace: transfer.importReason !== "" ? transfer.unservedLine : listNotes
                onFilesDropped: transfer.importFiles(urls)
            }
        }
        // The list's notes, which speak of its last request; files dragged over the list say their word here.
        ColumnLayout {
            id: listNotes
            objectName: "presetListNotes"
            Layout.fillWidth: true
            spacing: Theme.spacing
            opacity: dropArea.hintShown && transfer.importReason === "" ? 0 : 1
            UnconfirmedNote {
                id: favouriteNote
                objectName: "favouriteNote"
                Layout.fillWidth: true
                value: list.favoriteSlots.indexOf(list.pendingFavourite) >= 0
            }
            // A move is confirmed by the rows themselves; only the device's refusal needs words.
            UnconfirmedNote {
                id: moveNote
                objectName: "presetMoveNote"
                property bool awaiting: false
                Layout.fillWidth: true
            }
        }
        Connections {
            target: presetListSelector
            function onFavoriteAddRefused() { favouriteNote.refuse(qsTr("The device refused to add the favourite.")) }
            function onFavoriteRemoveRefused() {
                favouriteNote.refuse(qsTr("The device refused to remove the favourite."))
            }
            function onMoveRefused() { root.moveRefused() }
            function onFavoriteMoveRefused() { root.moveRefused() }
        }
        // The transfer's lines stand here, above the name field: the buttons below stay where they are.
        ColumnLayout {
            id: transferNotes
            Layout.fillWidth: true
            visible: transfer.notesShown
            spacing: 0
        }
        PresetSaveBar {
            id: saveBar
            Layout.fillWidth: true
        }
        PresetTransferBar {
            id: transfer
            Layout.fillWidth: true
            listType: root.listType
            notesParent: transferNotes
            unservedReplaced: dropArea.hintShown && transfer.importReason !== ""
        }
    }
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: Theme.borderWidth
        color: Theme.border
    }
}
