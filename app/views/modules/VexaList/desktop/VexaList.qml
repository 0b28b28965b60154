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
// user preset renames it in place (`renameRequested`).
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

    signal renameRequested(int displayIndex, var row)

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

    function loadPreset(displayIndex) {
        if (displayIndex > 0)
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
        if (toDisplayIndex <= 0 || toDisplayIndex === fromDisplayIndex)
            return
        if (presetNavigator.currentPresetType === root.listType && presetNavigator.currentDisplayIndex === fromDisplayIndex)
            presetNavigator.presetsAboutToBeMoved()
        // A favourite row shows the user slot it points to; the device moves favourites by position.
        if (root.listType === Selection.Favorite)
            backend.device.moveFavoritePreset(presetListSelector.favoritePosition(fromDisplayIndex),
                                              presetListSelector.favoritePosition(toDisplayIndex))
        else
            backend.device.moveMyPreset(fromDisplayIndex, toDisplayIndex)
    }

    Keys.onReturnPressed: if (currentItem) loadPreset(currentItem.displayIndex)
    Keys.onEnterPressed: if (currentItem) loadPreset(currentItem.displayIndex)

    delegate: ListRow {
        id: row
        objectName: "presetRow_" + index
        readonly property int displayIndex: model.displayIndex
        width: ListView.view ? ListView.view.width : implicitWidth
        indent: model.isScene ? Theme.spacing * 2 : 0
        text: model.isEmpty ? qsTr("<empty>") : model.name
        secondaryText: model.isScene ? "" : String(model.displayIndex)
        current: ListView.isCurrentItem && root.activeFocus
        loaded: !model.isScene && presetNavigator.currentPresetType === root.listType
                && presetNavigator.currentDisplayIndex === model.displayIndex
        // The selection always holds the loaded preset; it is marked as picked only beside others.
        selected: !model.isScene && presetNavigator.currentPresetType === root.listType
                  && presetNavigator.selectedDisplayIndices.indexOf(model.displayIndex) >= 0
                  && (!loaded || presetNavigator.selectedDisplayIndices.length > 1)
        draggable: root.movable && !model.isScene && !model.isEmpty
        dragSpace: root
        onClicked: {
            root.currentIndex = index
            root.forceActiveFocus()
            if (!model.isScene)
                root.clickPreset(model.displayIndex, clickModifiers)
        }
        onDoubleClicked: {
            if (!model.isScene && root.listType === Selection.My && presetNavigator.currentPresetType === Selection.My
                    && presetNavigator.currentDisplayIndex === model.displayIndex)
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
