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

    // The list tab last chosen, and the row the list was scrolled to, are shown again at the next start.
    AppSettings {
        id: kept
        category: "presetLibrary"
        property int listType: Selection.My
        property int firstShownRow: 0
    }
    Component.onCompleted: {
        if ([Selection.My, Selection.Factory, Selection.Favorite].indexOf(kept.listType) >= 0)
            listType = kept.listType
        kept.listType = Qt.binding(function() { return root.listType })
        restoreListPosition()
    }
    // The list fills when the device reports it: the kept row is scrolled to once it exists.
    property bool listPositionRestored: false
    function restoreListPosition() {
        if (listPositionRestored || list.count === 0)
            return
        listPositionRestored = true
        if (kept.firstShownRow > 0 && kept.firstShownRow < list.count)
            list.positionViewAtIndex(kept.firstShownRow, ListView.Beginning)
    }
    Connections {
        target: list
        function onCountChanged() { root.restoreListPosition() }
        function onContentYChanged() { if (root.listPositionRestored) keepListPosition.restart() }
    }
    // Kept once the list rests, not at every step of a scroll.
    Timer {
        id: keepListPosition
        interval: 250
        onTriggered: kept.firstShownRow = Math.max(0, list.indexAt(0, list.contentY + 1))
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
