import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0

// The loaded preset's scenes on a phone, one row each, the base scene first. A tap asks the device for the
// scene; its row is marked once the device reports it loaded.
Item {
    id: root
    objectName: "mobileScenes"
    readonly property var scenes: backend.scenesManager
    readonly property var names: Array.prototype.slice.call(scenes.currentScenes)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Scenes of %1").arg(backend.signalChain.presetName)
        }
        ListView {
            id: list
            objectName: "mobileSceneList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: [qsTr("Base scene")].concat(root.names)
            delegate: ListRow {
                // Row 0 is the base scene, row n scene slot n - 1.
                objectName: index === 0 ? "mobileBaseScene" : "mobileScene_" + (index - 1)
                width: ListView.view ? ListView.view.width : implicitWidth
                // A tap asks the device for the scene: without one it takes no tap (the layout says why).
                enabled: backend.device.isConnected
                text: modelData
                secondaryText: index === 0 ? "" : String(index)
                selected: index === 0 ? root.scenes.currentSceneSlot === PresetSceneSlot.BaseScene
                                      : root.scenes.currentSceneSlot === index - 1
                onClicked: {
                    if (index === 0)
                        root.scenes.loadBaseScene()
                    else
                        root.scenes.loadSceneByIndex(index - 1)
                }
            }
        }
    }
}
