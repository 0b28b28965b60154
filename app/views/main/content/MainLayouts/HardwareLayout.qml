import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The device's own screen: the status line with the preset and scene, one screen at a time (playing with
// the footswitches, editing a block's parameters on the encoders, the tuner, the looper and the device's
// settings) and the screen buttons along the bottom edge. Each region is another module's view, loaded by
// its address, so that a view bundle that failed to register leaves only its own region empty.
Rectangle {
    id: root
    objectName: "hardwareLayout"
    // "play", "parameters", "tuner", "looper" or "settings".
    property string screen: "play"
    readonly property var screens: ["play", "parameters", "tuner", "looper", "settings"]

    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ModuleSlot {
            objectName: "statusBarSlot"
            Layout.fillWidth: true
            Layout.preferredHeight: LayoutMetrics.ribbonHeight
            source: "qrc:/content/UpperRibbons/HardwareStatusBar.qml"
            placeholderText: qsTr("Status")
        }
        // Without a device the controls that send to it are disabled; this line says why, for all of them.
        NoDeviceNotice {
            Layout.fillWidth: true
            detail: qsTr("Until one connects, nothing can be changed on it.")
        }
        StackLayout {
            objectName: "hardwareScreens"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Every control of the device's screens sends to it: without a device none of them is drawn as
            // if it took a press (the line above says why).
            enabled: backend.device.isConnected
            currentIndex: root.screens.indexOf(root.screen)

            ModuleSlot {
                objectName: "playSlot"
                source: "qrc:/content/FrontPanelView/HardwarePlayScreen.qml"
                placeholderText: qsTr("Play")
            }
            ModuleSlot {
                objectName: "parametersSlot"
                source: "qrc:/content/FrontPanelView/HardwareParametersScreen.qml"
                placeholderText: qsTr("Edit")
            }
            ModuleSlot {
                objectName: "tunerSlot"
                source: "qrc:/content/Settings/HardwareTunerScreen.qml"
                placeholderText: qsTr("Tuner")
            }
            ModuleSlot {
                objectName: "looperSlot"
                source: "qrc:/content/FrontPanelView/HardwareLooperScreen.qml"
                placeholderText: qsTr("Looper")
            }
            ModuleSlot {
                objectName: "settingsSlot"
                source: "qrc:/content/Settings/HardwareSettingsScreen.qml"
                placeholderText: qsTr("Settings")
            }
        }
        Rectangle {
            objectName: "hardwareScreenBar"
            Layout.fillWidth: true
            implicitHeight: LayoutMetrics.sceneRibbonHeight
            color: Theme.panel
            Row {
                id: screenButtons
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.spacing
                spacing: Theme.spacing
                Repeater {
                    model: [{ screen: "play", text: qsTr("Play") }, { screen: "parameters", text: qsTr("Edit") },
                            { screen: "tuner", text: qsTr("Tuner") }, { screen: "looper", text: qsTr("Looper") },
                            { screen: "settings", text: qsTr("Settings") }]
                    delegate: FlatButton {
                        objectName: modelData.screen + "ScreenButton"
                        text: modelData.text
                        checked: root.screen === modelData.screen
                        onClicked: root.screen = modelData.screen
                    }
                }
            }
            ModuleSlot {
                objectName: "snackbarSlot"
                source: "qrc:/content/Popups/SnackbarHost.qml"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(LayoutMetrics.snackbarWidth,
                                parent.width - screenButtons.x - screenButtons.width - 3 * Theme.spacing)
                height: parent.height - Theme.spacing
            }
        }
    }

    FieldRevealer {
        area: root
    }
}
