import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The phone's one column: a title line with the loaded preset, one screen at a time (the preset library,
// the signal path with the selected block's parameters, the scenes, the cloud library) and the navigation
// bar along the bottom edge that picks the screen. Each screen is another module's view, loaded by its
// address, so that a view bundle that failed to register leaves only its own screen empty.
Rectangle {
    id: root
    objectName: "mobileLayout"
    // "presets", "signalPath", "scenes" or "cloud".
    property string screen: "presets"
    property bool cloudVisited: false
    onScreenChanged: if (screen === "cloud") cloudVisited = true

    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "mobileTitleBar"
            Layout.fillWidth: true
            implicitHeight: LayoutMetrics.mobileNavigationHeight
            color: Theme.panel
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacing
                Text {
                    objectName: "presetTitle"
                    Layout.fillWidth: true
                    text: backend.signalChain.presetName
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    elide: Text.ElideRight
                }
                // Notices sit in the title line, where they cover none of a screen's rows.
                ModuleSlot {
                    objectName: "snackbarSlot"
                    source: "qrc:/content/Popups/SnackbarHost.qml"
                    Layout.preferredWidth: Math.min(LayoutMetrics.snackbarWidth, parent.width / 2)
                    Layout.fillHeight: true
                    Layout.topMargin: Theme.spacing / 2
                    Layout.bottomMargin: Theme.spacing / 2
                }
                StatusLight {
                    objectName: "mobileConnectionLight"
                    lit: backend.device.isConnected
                    litColor: Theme.ok
                }
                Text {
                    objectName: "connectionStatusText"
                    text: backend.device.isConnected ? qsTr("Connected") : qsTr("Not connected")
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
        // Without a device the controls that send to it are disabled; this line says why, for all of them.
        NoDeviceNotice {
            Layout.fillWidth: true
            detail: qsTr("Until one connects, nothing can be changed on it.")
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ModuleSlot {
                objectName: "presetsSlot"
                anchors.fill: parent
                visible: root.screen === "presets"
                source: "qrc:/content/LeftNavigationBar/MobilePresetLibrary.qml"
                placeholderText: qsTr("Presets")
            }
            ModuleSlot {
                objectName: "signalPathSlot"
                anchors.fill: parent
                visible: root.screen === "signalPath"
                source: "qrc:/content/SignalPathView/MobileSignalPath.qml"
                placeholderText: qsTr("Signal path")
            }
            ModuleSlot {
                objectName: "scenesSlot"
                anchors.fill: parent
                visible: root.screen === "scenes"
                source: "qrc:/content/LowerRibbons/MobileScenes.qml"
                placeholderText: qsTr("Scenes")
            }
            ModuleSlot {
                objectName: "cloudSlot"
                anchors.fill: parent
                visible: root.screen === "cloud"
                // Made when first shown, so that the start asks nothing of the cloud library.
                source: root.cloudVisited ? "qrc:/content/CloudPresets/MobileCloudPresets.qml" : ""
                placeholderText: qsTr("Cloud")
            }
        }
        Rectangle {
            objectName: "mobileNavigationBar"
            Layout.fillWidth: true
            implicitHeight: LayoutMetrics.mobileNavigationHeight
            color: Theme.panel
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: Theme.borderWidth
                color: Theme.border
            }
            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.spacing
                spacing: Theme.spacing
                Repeater {
                    model: [{ screen: "presets", text: qsTr("Presets") },
                            { screen: "signalPath", text: qsTr("Signal path") },
                            { screen: "scenes", text: qsTr("Scenes") },
                            { screen: "cloud", text: qsTr("Cloud") }]
                    delegate: FlatButton {
                        objectName: modelData.screen + "NavigationButton"
                        Layout.fillWidth: true
                        text: modelData.text
                        checked: root.screen === modelData.screen
                        onClicked: root.screen = modelData.screen
                    }
                }
            }
        }
    }

    FieldRevealer {
        area: root
    }
}
