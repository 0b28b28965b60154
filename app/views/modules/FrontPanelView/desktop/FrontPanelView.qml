import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.Mailbox 1.0

// The device's front panel on the desktop: the ten footswitches as the device shows them, and below them
// the editors of what the current preset's footswitches and expression pedals do, the selected block's
// parameters and the looper.
Rectangle {
    id: root
    objectName: "frontPanelView"
    // What is shown below the footswitches: the editors "footswitches" or "pedals", "parameters", the
    // selected block's parameters page with its encoders, or "looper".
    property string page: "footswitches"

    color: Theme.background

    // Below the height everything needs (a small window) the whole panel scrolls, so that no button is cut.
    Flickable {
        id: flick
        objectName: "frontPanelFlick"
        anchors.fill: parent
        anchors.margins: Theme.spacing
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Scrolls only when something is out of sight; otherwise drags belong to the footswitches.
        interactive: contentHeight > height
        ScrollBar { id: bar; flickable: flick }

        ColumnLayout {
            id: column
            width: flick.width - bar.width
            height: flick.contentHeight
            spacing: Theme.spacing

            SectionHeader {
                Layout.fillWidth: true
                text: qsTr("Front panel")
            }
            // The footswitches' own hints (how to use them). The hints of the two footswitch modes say nearly
            // the same, so one banner shows the newest; its close mark dismisses them all.
            Repeater {
                model: NoticeList {
                    id: footswitchNotices
                    tags.include: ["footswitch"]
                }
                delegate: Snackbar {
                    objectName: "footswitchNotice_" + index
                    Layout.fillWidth: true
                    visible: index === footswitchNotices.newestRow
                    text: model.text
                    critical: model.severity === EventSeverity.Critical
                    discardable: model.discardable
                    onDiscardRequested: {
                        for (var row = footswitchNotices.count - 1; row >= 0; --row)
                            footswitchNotices.discard(row)
                    }
                }
            }
            // A press of a footswitch, a turn of an encoder and the looper's controls act on the device: without
            // one they rest, dimmed; the work area says why.
            FootswitchStrip {
                id: strip
                Layout.alignment: Qt.AlignHCenter
                enabled: backend.device.isConnected
                opacity: enabled ? 1 : Theme.disabledOpacity
            }
            Row {
                spacing: Theme.spacing
                Repeater {
                    model: [{ page: "footswitches", text: qsTr("Footswitch assignments") },
                            { page: "pedals", text: qsTr("Expression pedals") },
                            { page: "parameters", text: qsTr("Parameters") },
                            { page: "looper", text: qsTr("Looper") }]
                    delegate: FlatButton {
                        objectName: modelData.page + "PageButton"
                        text: modelData.text
                        checked: root.page === modelData.page
                        onClicked: root.page = modelData.page
                    }
                }
            }
            FootswitchAssignmentEditor {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.page === "footswitches"
            }
            ExpPedalAssignmentEditor {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.page === "pedals"
            }
            ParametersPage {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.page === "parameters"
                enabled: backend.device.isConnected
                opacity: enabled ? 1 : Theme.disabledOpacity
            }
            LooperView {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                visible: root.page === "looper"
            }
            Item {
                // keeps the looper at the top of the page
                Layout.fillHeight: true
                visible: root.page === "looper"
            }
        }
    }
}
