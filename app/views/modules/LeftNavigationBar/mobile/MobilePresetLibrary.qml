import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The preset library on a phone: the user, factory and favourite lists, one at a time, with the loaded
// preset marked; a tap loads a preset.
Item {
    id: root
    objectName: "mobilePresetLibrary"
    property int listType: Selection.My
    readonly property var presets: presetListSelector.getPresetsModel(root.listType)
    // Whether the loaded preset, and the presets chosen with it, are presets of the list shown.
    readonly property bool holdsLoaded: presetNavigator.currentPresetType === root.listType
                                        || (presetNavigator.loadedUserSlot > 0
                                            && (root.listType === Selection.My || root.listType === Selection.Favorite))

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Repeater {
                model: [{ key: "mobileUserTab", type: Selection.My, label: qsTr("User") },
                        { key: "mobileFactoryTab", type: Selection.Factory, label: qsTr("Factory") },
                        { key: "mobileFavoritesTab", type: Selection.Favorite, label: qsTr("Favourites") }]
                delegate: FlatButton {
                    objectName: modelData.key
                    Layout.fillWidth: true
                    text: modelData.label
                    checkable: true
                    checked: root.listType === modelData.type
                    onClicked: root.listType = modelData.type
                }
            }
        }
        ListView {
            id: list
            objectName: "mobilePresetList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.presets
            delegate: ListRow {
                objectName: "mobilePresetRow_" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                // Scenes listed under their presets are loaded from the scenes screen.
                visible: !model.isScene
                height: visible ? implicitHeight : 0
                // A tap loads the preset on the device: without one it takes no tap (the layout says why).
                enabled: backend.device.isConnected
                text: model.isEmpty ? qsTr("<empty>") : model.name
                secondaryText: String(model.displayIndex)
                // The loaded preset in the accent, as on the desktop; the picked look is kept for presets
                // picked beside it.
                loaded: root.holdsLoaded && presetNavigator.currentDisplayIndex === model.displayIndex
                selected: root.holdsLoaded && presetNavigator.selectedDisplayIndices.indexOf(model.displayIndex) >= 0
                          && (!loaded || presetNavigator.selectedDisplayIndices.length > 1)
                onClicked: {
                    var displayIndex = root.presets.getDisplayIndex(index)
                    if (displayIndex > 0 && backend.device.isConnected)
                        presetNavigator.loadPreset(root.listType, displayIndex)
                }
            }
        }
    }
}
