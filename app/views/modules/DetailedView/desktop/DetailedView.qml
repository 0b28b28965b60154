import QtQuick 2.15
import QtQuick.Layouts 1.15
import SharedComponents 1.0
import Singletones 1.0

// The selected block's parameters, each with the control that fits its kind, plus the editors of the
// kinds of block that need more than controls: the parametric EQ with its curve, the impulse response
// with its filters' curve, and the cabinets with their microphones. It shows BlockSelection.node.
Rectangle {
    id: root
    objectName: "detailedView"
    color: Theme.background

    readonly property QtObject node: BlockSelection.node
    readonly property QtObject parameters: node ? node.parametersModel : null
    readonly property QtObject bypass: parameters ? parameters.bypass : null
    // The editors are built when a block is first selected: the empty view at start needs none of them.
    property bool editorsNeeded: false
    // The height that shows the selected block's controls without scrolling, for the layout to share the
    // screen by.
    readonly property real wantedHeight: header.height + 3 * Theme.spacing
                                         + (editors.item && node !== null ? editors.item.contentHeight : 0)
    onNodeChanged: if (node !== null) editorsNeeded = true
    // A flip of the bypass asked here, and what the device did not take of it ("" when nothing).
    property string bypassNote: ""
    onBypassChanged: bypassNote = ""
    BypassFlip {
        id: bypassFlip
        bypass: root.bypass
        onOutcome: root.bypassNote = text
    }

    Text {
        objectName: "noBlockText"
        anchors.centerIn: parent
        visible: root.node === null
        text: qsTr("Select a block in the signal path")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }

    // The block's name, the tabs of its pages, the outcome of a flip asked here and the bypass, in one row.
    // The note takes its room from the name only while it shows, so that a silent note leaves the name whole
    // wherever it fits; a name longer than what is left is shortened (the toolbar above says it whole). Built
    // with the editors.
    Loader {
        id: header
        visible: root.node !== null
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        height: Theme.buttonHeight + Theme.spacing
        active: root.editorsNeeded
        sourceComponent: RowLayout {
            spacing: Theme.spacing

            Rectangle {
                Layout.preferredWidth: Theme.spacing / 2
                Layout.fillHeight: true
                color: Theme.categoryColor(root.node ? root.node.nodeCategory : "")
            }
            Text {
                objectName: "blockName"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                text: root.node ? root.node.nodeName : ""
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
            }
            // The pages of the block's editors, when it has more than its controls.
            Row {
                objectName: "detailPages"
                Layout.minimumWidth: implicitWidth
                spacing: Theme.spacing / 2
                visible: editors.item !== null && editors.item.pages.length > 1
                Repeater {
                    model: editors.item ? editors.item.pages : []
                    FlatButton {
                        objectName: "detailPage_" + modelData.key
                        text: modelData.title
                        checkable: true
                        checked: editors.item.page === modelData.key
                        onClicked: editors.item.page = modelData.key
                    }
                }
            }
            Text {
                id: bypassNoteText
                objectName: "detailBypassNote"
                Layout.preferredWidth: Math.ceil(implicitWidth) + Theme.spacing
                Layout.minimumWidth: Layout.preferredWidth
                horizontalAlignment: Text.AlignRight
                visible: root.bypassNote !== ""
                text: root.bypassNote
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            FlatButton {
                objectName: "detailBypassButton"
                Layout.minimumWidth: implicitWidth
                visible: root.bypass !== null
                checkable: true
                // The bypass control is set while the block is bypassed.
                checked: root.bypass !== null && !root.bypass.toggled
                text: checked ? qsTr("On") : qsTr("Off")
                // A flip on its way to the device is drawn dimmed.
                // Nothing takes the flip without a device; the work area says so.
                enabled: backend.device.isConnected
                opacity: !enabled || (root.bypass !== null && root.bypass.pending) ? Theme.disabledOpacity : 1
                onClicked: {
                    root.bypassNote = ""
                    bypassFlip.flip()
                }
            }
        }
    }

    Loader {
        id: editors
        objectName: "detailEditors"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.spacing }
        active: root.editorsNeeded
        // The knobs and editors send every turn to the device: without one they are disabled.
        enabled: backend.device.isConnected
        opacity: enabled ? 1 : Theme.disabledOpacity
        source: "DetailedViewEditors.qml"
        onLoaded: {
            item.node = Qt.binding(function () { return root.node })
            item.parameters = Qt.binding(function () { return root.parameters })
        }
    }
}
