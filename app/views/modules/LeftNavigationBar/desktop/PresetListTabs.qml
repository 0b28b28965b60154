import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The choice of preset list: user presets, factory presets, favourites.
RowLayout {
    id: root
    objectName: "presetListTabs"

    property int listType: Selection.My
    signal listTypeRequested(int type)

    spacing: Theme.spacing / 2

    Repeater {
        model: [
            { key: "userTab", type: Selection.My, label: qsTr("User") },
            { key: "factoryTab", type: Selection.Factory, label: qsTr("Factory") },
            { key: "favoritesTab", type: Selection.Favorite, label: qsTr("Favourites") }
        ]
        delegate: FlatButton {
            objectName: modelData.key
            Layout.fillWidth: true
            text: modelData.label
            checkable: true
            checked: root.listType === modelData.type
            onClicked: root.listTypeRequested(modelData.type)
        }
    }
}
