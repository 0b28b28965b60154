import QtQuick 2.15
import com.quarne.Enums 1.0
import com.quarne.ListFilterModel 1.0
import Singletones 1.0
import SharedComponents 1.0

// One preset list of the device (a PresetsModel), its loaded preset marked. A click or Return loads the
// preset, Ctrl+click adds it to the selection or takes it out, Shift+click selects the range from the
// preset the selection started at (the multi-preset actions take that selection); the arrow keys move
// through the list. `filterText` keeps the presets whose names hold every word typed. In the user and
// favourite lists a preset dragged onto another one moves to that place; a double-click on the loaded
// user preset renames it in place (`renameRequested`). A user preset loaded from the favourites is marked
// in the user list as well, and the other way round. The star of a user preset marks it a favourite or
// takes it out of the favourites; it shows what the device reported, dimmed while a change is on its way
// (`favouriteRequested` lets the owner watch for the device's answer, `moveRequested` hear of its refusal).
ListView {
    id: root
    objectName: "vexaList"

    // Selection.Choice of the list the model holds.
    property int listType: Selection.My
    property var presets: null
    property string filterText: ""
    readonly property bool filtered: filterText.trim().length > 0
    // Moves are offered where the device can move presets, and only over the whole list.
    readonly property bool movable: !filtered && (listType === Selection.My || listType === Selection.Favorite)
    // The row a dragged preset would land on, -1 while nothing is dragged, and the dragged one's row.
    property int dropRow: -1
    property int dragRow: -1
    // Whether the loaded preset, and the presets chosen with it, are presets of this list.
    readonly property bool holdsLoaded: presetNavigator.currentPresetType === root.listType
                                        || (presetNavigator.loadedUserSlot > 0
                                            && (root.listType === Selection.My || root.listType === Selection.Favorite))

    // The user slots the device holds as favourites.
    readonly property var favoriteSlots: Array.prototype.slice.call(presetListSelector.favoriteUserSlots)
    readonly property bool starred: listType === Selection.My || listType === Selection.Favorite
    // The user slot whose star was last toggled, and whether the device has yet to answer.
    property int pendingFavourite: -1
    property bool favouritePending: false

    signal renameRequested(int displayIndex, var row)
    signal favouriteRequested(int displayIndex, bool favourite)
    signal moveRequested()

    model: filtered ? filter : presets
    clip: true
    focus: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: true
    highlightMoveDuration: Theme.animationMs

    ListFilterModel {
        id: filter
        sourceModel: root.presets
        filterCaseSensitivity: Qt.CaseInsensitive
        customFilter: root.filterText
    }

    // The preset already loaded is left as it is: loading it again would drop the edits not yet saved.
    function loadPreset(displayIndex) {
        if (displayIndex > 0 && backend.device.isConnected && !presetNavigator.isLoaded(root.listType, displayIndex))
            presetNavigator.loadPreset(root.listType, displayIndex)
    }

    function clickPreset(displayIndex, modifiers) {
        if (modifiers & Qt.ShiftModifier)
            presetNavigator.addManyPresetsToSelection(root.listType, displayIndex,
                root.filtered ? root.presets.getPresetsForFilter(root.filterText) : root.presets.getAllPresets())
        else if (modifiers & Qt.ControlModifier)
            presetNavigator.addPresetToSelection(root.listType, displayIndex)
        else
            root.loadPreset(displayIndex)
    }

    function rowAt(x, y) {
        var row = root.indexAt(root.contentX + x, root.contentY + y)
        if (row < 0)
            row = y < 0 ? 0 : root.count - 1
        return row
    }

    // The preset dragged from `fromDisplayIndex` and dropped at (x, y) takes the place of the preset there.
    function dropPreset(fromDisplayIndex, x, y) {
        var row = rowAt(x, y)
        root.dropRow = -1
        root.dragRow = -1
        var toDisplayIndex = row >= 0 ? root.presets.getDisplayIndex(row) : -1
        if (toDisplayIndex <= 0 || toDisplayIndex === fromDisplayIndex || !backend.device.isConnected)
            return
        if (presetNavigator.isLoaded(root.listType, fromDisplayIndex))
            presetNavigator.presetsAboutToBeMoved()
        // A favourite row shows the user slot it points to; the device moves favourites by position.
        if (root.listType === Selection.Favorite)
            backend.device.moveFavoritePreset(presetListSelector.favoritePosition(fromDisplayIndex),
                                              presetListSelector.favoritePosition(toDisplayIndex))
        else
            backend.device.moveMyPreset(fromDisplayIndex, toDisplayIndex)
        root.moveRequested()
    }

    function toggleFavourite(displayIndex) {
        if (displayIndex <= 0 || !backend.device.isConnected)
            return
        var favourite = root.favoriteSlots.indexOf(displayIndex) < 0
        root.pendingFavourite = displayIndex
        if (favourite)
            backend.device.addFavorite(displayIndex)
        else
            backend.device.removeFavorite(displayIndex)
        root.favouriteRequested(displayIndex, favourite)
    }

    Keys.onReturnPressed: if (currentItem) loadPreset(currentItem.displayIndex)
    Keys.onEnterPressed: if (currentItem) loadPreset(currentItem.displayIndex)

    delegate: ListRow {
        id: row
        objectName: "presetRow_" + index
        readonly property int displayIndex: model.displayIndex
        width: ListView.view ? ListView.view.width : implicitWidth
        // Loading, moving, renaming and marking a favourite all ask the device: the rows rest without one.
        enabled: backend.device.isConnected
        indent: model.isScene ? Theme.spacing * 2 : 0
        text: model.isEmpty ? qsTr("<empty>") : model.name
        secondaryText: model.isScene ? "" : String(model.displayIndex)
        current: ListView.isCurrentItem && root.activeFocus
        loaded: !model.isScene && root.holdsLoaded && presetNavigator.currentDisplayIndex === model.displayIndex
        // The selection always holds the loaded preset; it is marked as picked only beside others.
        selected: !model.isScene && root.holdsLoaded
                  && presetNavigator.selectedDisplayIndices.indexOf(model.displayIndex) >= 0
                  && (!loaded || presetNavigator.selectedDisplayIndices.length > 1)
        draggable: root.movable && !model.isScene && !model.isEmpty
        showFavorite: root.starred && !model.isScene && !model.isEmpty
        favorite: root.favoriteSlots.indexOf(model.displayIndex) >= 0
        favoritePending: root.favouritePending && root.pendingFavourite === model.displayIndex
        onFavoriteToggleRequested: root.toggleFavourite(model.displayIndex)
        dragSpace: root
        onClicked: {
            KeyboardReveal.setCurrentIndex(root, index)
            root.forceActiveFocus()
            if (!model.isScene)
                root.clickPreset(model.displayIndex, clickModifiers)
        }
        onDoubleClicked: {
            if (!model.isScene && root.listType === Selection.My && presetNavigator.isLoaded(Selection.My, model.displayIndex))
                root.renameRequested(model.displayIndex, row)
        }
        onDragMoved: { root.dragRow = index; root.dropRow = root.rowAt(x, y) }
        onDragDropped: root.dropPreset(model.displayIndex, x, y)
    }

    // A preset dragged down lands below the row it is dropped on, one dragged up above it.
    DropMarker {
        objectName: "presetDropMarker"
        list: root
        row: root.dropRow
        from: root.dragRow
        after: root.dropRow > root.dragRow
    }
}
