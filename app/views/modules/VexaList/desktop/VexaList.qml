import QtQuick 2.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// One preset list of the device (a PresetsModel), its loaded preset marked. A click or Return loads the
// preset, a control-click adds it to the selection (which the export takes); the arrow keys move through
// the list.
ListView {
    id: root
    objectName: "vexaList"

    // Selection.Choice of the list the model holds.
    property int listType: Selection.My

    clip: true
    focus: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: true
    highlightMoveDuration: Theme.animationMs

    function loadRow(row) {
        var displayIndex = model.getDisplayIndex(row)
        if (displayIndex > 0)
            presetNavigator.loadPreset(root.listType, displayIndex)
    }

    Keys.onReturnPressed: loadRow(currentIndex)
    Keys.onEnterPressed: loadRow(currentIndex)

    delegate: ListRow {
        objectName: "presetRow_" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        indent: model.isScene ? Theme.spacing * 2 : 0
        text: model.isEmpty ? qsTr("<empty>") : model.name
        secondaryText: model.isScene ? "" : String(model.displayIndex)
        marker: ListView.isCurrentItem && root.activeFocus ? Theme.accent : "transparent"
        selected: !model.isScene && presetNavigator.currentPresetType === root.listType
                  && (presetNavigator.currentDisplayIndex === model.displayIndex
                      || presetNavigator.selectedDisplayIndices.indexOf(model.displayIndex) >= 0)
        // Control-click adds the preset to the selection (or takes it out), a plain click loads it.
        onClicked: {
            root.currentIndex = index
            root.forceActiveFocus()
            if (model.isScene)
                return
            if (clickModifiers & Qt.ControlModifier)
                presetNavigator.addPresetToSelection(root.listType, model.displayIndex)
            else
                root.loadRow(index)
        }
    }
}
