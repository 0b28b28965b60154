import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import VexaList 1.0
import com.quarne.AppSettings 1.0

// The preset library at the left of the window: the list tabs, the chosen list and the rename-and-save bar
// of the loaded preset.
Rectangle {
    id: root
    objectName: "leftNavigationBar"

    property int listType: Selection.My

    implicitWidth: LayoutMetrics.navigationWidth

    // The list tab last chosen is chosen again at the next start.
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
        VexaList {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            listType: root.listType
            model: presetListSelector.getPresetsModel(root.listType)
        }
        PresetSaveBar {
            Layout.fillWidth: true
        }
        PresetTransferBar {
            Layout.fillWidth: true
            listType: root.listType
        }
    }
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: Theme.borderWidth
        color: Theme.border
    }
}
