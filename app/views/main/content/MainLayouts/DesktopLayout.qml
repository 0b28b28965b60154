import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import UpperRibbons 1.0
import LeftNavigationBar 1.0
import LowerRibbons 1.0
import Popups 1.0
import SharedComponents 1.0
import com.quarne.AppSettings 1.0

// The desktop window's regions: the top ribbon, the preset library at the left, the signal path in the
// centre with the scenes and the detailed view of the selected block below it (or one of the library, front
// panel and settings screens); notices show beside the screen buttons.
Rectangle {
    id: root
    objectName: "desktopLayout"
    color: Theme.background
    // The screen beside the preset library: "editor" (signal path, scenes, detailed view) or "cloud".
    property string screen: "editor"
    readonly property var screens: ["editor", "cloud", "songs", "setlists", "irs", "frontPanel", "settings"]
    property bool cloudVisited: false
    onScreenChanged: if (screen === "cloud") cloudVisited = true
    // The window's title: the loaded preset's name, then the editor's.
    readonly property string windowTitle: backend.signalChain.presetName.length > 0
                                          ? qsTr("%1 - Calvex Vexa editor").arg(backend.signalChain.presetName)
                                          : qsTr("Calvex Vexa editor")

    // The screen last shown is shown again at the next start; a kept name of no screen gives the editor.
    AppSettings {
        id: kept
        category: "layout"
        property string screen: "editor"
    }
    Component.onCompleted: {
        if (screens.indexOf(kept.screen) >= 0)
            screen = kept.screen
        kept.screen = Qt.binding(function() { return root.screen })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UpperRibbon {
            Layout.fillWidth: true
            notesClearOf: screenBar
        }
        Rectangle {
            id: screenBar
            objectName: "screenBar"
            // Above the screens, so that the notices hanging below the bar's own one are not covered.
            z: 1
            Layout.fillWidth: true
            implicitHeight: LayoutMetrics.sceneRibbonHeight
            color: Theme.panel
            Row {
                id: screenButtons
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.spacing
                spacing: Theme.spacing
                FlatButton {
                    objectName: "editorScreenButton"
                    text: qsTr("Editor")
                    checked: root.screen === "editor"
                    onClicked: root.screen = "editor"
                }
                FlatButton {
                    objectName: "cloudScreenButton"
                    text: qsTr("Cloud")
                    checked: root.screen === "cloud"
                    onClicked: root.screen = "cloud"
                }
                Repeater {
                    model: [{ screen: "songs", text: qsTr("Songs") }, { screen: "setlists", text: qsTr("Setlists") },
                            { screen: "irs", text: qsTr("IR Manager") },
                            { screen: "frontPanel", text: qsTr("Front Panel") },
                            { screen: "settings", text: qsTr("Settings") }]
                    delegate: FlatButton {
                        objectName: modelData.screen + "ScreenButton"
                        text: modelData.text
                        checked: root.screen === modelData.screen
                        onClicked: root.screen = modelData.screen
                    }
                }
            }
            // Notices sit beside the screen buttons, where they cover none of a screen's controls (a notice
            // such as "No Internet Connection Detected" may stay for the whole session).
            SnackbarHost {
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(LayoutMetrics.snackbarWidth,
                                parent.width - screenButtons.x - screenButtons.width - 3 * Theme.spacing)
                height: parent.height - Theme.spacing
            }
        }
        // Without a device the controls that send to it are disabled; this line says why, for all of them.
        NoDeviceNotice {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            LeftNavigationBar {
                Layout.preferredWidth: LayoutMetrics.navigationWidth
                Layout.fillHeight: true
            }
            ColumnLayout {
                id: editorColumn
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.screen === "editor"
                spacing: 0

                // The selected block's controls get the height they need to be seen whole; the lanes take the
                // rest (and scroll), but never less than their toolbar and one lane of blocks.
                readonly property real shared: height - sceneRibbon.height
                readonly property real detailWanted: detailedViewSlot.item
                                                     ? Math.max(LayoutMetrics.detailedViewHeight,
                                                                detailedViewSlot.item.wantedHeight)
                                                     : LayoutMetrics.detailedViewHeight
                readonly property real pathHeight: {
                    var path = signalPathSlot.item
                    if (!path)
                        return shared - detailWanted
                    return Math.min(path.wantedHeight, Math.max(shared - detailWanted, path.leastHeight))
                }

                ModuleSlot {
                    id: signalPathSlot
                    objectName: "signalPathSlot"
                    Layout.fillWidth: true
                    Layout.preferredHeight: editorColumn.pathHeight
                    source: "qrc:/content/SignalPathView/SignalPathView.qml"
                    placeholderText: qsTr("Signal path")
                }
                // The selected block is assigned on the front panel's editors, which take it from there.
                Connections {
                    target: signalPathSlot.item
                    ignoreUnknownSignals: true
                    function onAssignRequested() { root.screen = "frontPanel" }
                }
                SceneRibbon {
                    id: sceneRibbon
                    Layout.fillWidth: true
                }
                ModuleSlot {
                    id: detailedViewSlot
                    objectName: "detailedViewSlot"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    source: "qrc:/content/DetailedView/DetailedView.qml"
                    placeholderText: qsTr("Detailed view")
                }
            }
            ModuleSlot {
                objectName: "cloudSlot"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.screen === "cloud"
                // Loaded when first shown, so that the editor's start asks nothing of the cloud library.
                source: root.cloudVisited ? "qrc:/content/CloudPresets/CloudPresets.qml" : ""
                placeholderText: qsTr("Cloud")
            }
            // The library screens are loaded when shown.
            ModuleSlot {
                objectName: "librarySlot"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: source != ""
                source: root.screen === "songs" ? "qrc:/content/Songs/Songs.qml"
                      : root.screen === "setlists" ? "qrc:/content/Setlists/Setlists.qml"
                      : root.screen === "irs" ? "qrc:/content/IRManager/IRManager.qml"
                      : root.screen === "frontPanel" ? "qrc:/content/FrontPanelView/FrontPanelView.qml"
                      : root.screen === "settings" ? "qrc:/content/Settings/SettingsView.qml" : ""
                placeholderText: qsTr("Library")
            }
        }
    }

}
