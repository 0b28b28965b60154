import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The devices that can be connected, one button each with a lamp that is lit on the connected one, and the
// connect, disconnect and rescan commands. Which device is picked is view state; what is connected, and
// whether the editor is looking for the device used last time, comes from the device manager.
// Between the devices and the commands stand the connection's words: its status and, below it, the connected
// device's note, that the editor is looking for the last device, or why the last attempt failed. That place
// is as wide whatever it says, and the commands are as wide in every state, so that nothing in the ribbon
// moves as the connection changes.
RowLayout {
    id: root
    objectName: "devicePicker"

    readonly property var manager: backend.deviceManager
    property int pickedIndex: 0
    // The connected device's row. A scan makes the rows anew, so it is asked of the manager every time rather
    // than read off a row that may be gone.
    readonly property int connectedIndex: backend.device.isConnected ? manager.connectedDeviceIndex : -1
    // What the connected device does not answer, said beside its name.
    readonly property string connectedNote: connectedIndex >= 0 ? manager.connectedDeviceNote : ""
    // The width the picker needs besides the place of the connection's words: the ribbon reads it, with that
    // place's narrowest width, to give the picker no less. A device added to the list after the ribbon was
    // laid out changes it. Summed from the parts themselves: the words' place follows the width it is given.
    readonly property real widthWithoutNote: {
        var width = 0
        var parts = 0
        for (var i = 0; i < children.length; ++i) {
            var part = children[i]
            if (part === noteSlot || part === devices || !part.visible)
                continue
            width += part.implicitWidth
            ++parts
        }
        return width + Math.max(0, parts - 1) * spacing
    }
    readonly property real noteMinimumWidth: noteSlot.Layout.minimumWidth + spacing

    // The connected device is the one picked, until the user picks another.
    onConnectedIndexChanged: if (connectedIndex >= 0) pickedIndex = connectedIndex

    spacing: Theme.spacing

    Repeater {
        id: devices
        objectName: "deviceList"
        model: root.manager.availableDevices
        delegate: RowLayout {
            readonly property bool isConnected: index === root.connectedIndex
            spacing: Theme.spacing / 2

            StatusLight {
                objectName: "deviceLight_" + index
                Layout.alignment: Qt.AlignVCenter
                lit: parent.isConnected
            }
            FlatButton {
                objectName: "device_" + index
                text: model.name
                checkable: true
                checked: index === root.pickedIndex
                onClicked: root.pickedIndex = index
            }
        }
    }
    // The connection's status, and below it the note in full where it fits, else its first line, which
    // stands alone; the whole note shows below on hover or on a click. Without a note the picker's other
    // words stand there.
    Item {
        id: noteSlot
        objectName: "connectedDeviceNoteSlot"
        readonly property string summary: root.connectedNote.split("\n")[0]
        readonly property bool whole: !fullText.truncated
        readonly property bool noted: root.connectedNote !== ""
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        // At its narrowest a device's first line still fits on the two lines below the status.
        Layout.minimumWidth: Theme.libraryWidth / 2
        Layout.preferredWidth: Theme.libraryWidth
        Layout.maximumWidth: Theme.libraryWidth
        implicitHeight: words.implicitHeight

        // Measures whether the whole note fits in the lines the ribbon has room for.
        Text {
            id: fullText
            visible: false
            width: noteSlot.width
            text: root.connectedNote
            wrapMode: Text.WordWrap
            maximumLineCount: deviceNote.maximumLineCount
            font: deviceNote.font
        }
        Column {
            id: words
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            ConnectionStatus {
                id: connectionStatus
                width: parent.width
            }
            Text {
                id: deviceNote
                objectName: "connectedDeviceNote"
                visible: noteSlot.noted
                width: parent.width
                readonly property string fullText: root.connectedNote
                text: noteSlot.whole ? root.connectedNote : noteSlot.summary
                color: Theme.textDim
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.underline: !noteSlot.whole && noteArea.containsMouse

                MouseArea {
                    id: noteArea
                    objectName: "connectedDeviceNoteArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: noteBubble.pinned = !noteBubble.pinned
                }
            }
            Text {
                objectName: "autoconnectNotice"
                visible: !noteSlot.noted && root.manager.autoconnectionInProgress
                width: parent.width
                text: qsTr("Looking for the last device\u2026")
                color: Theme.textDim
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Text {
                objectName: "connectionFailureReason"
                visible: connectionStatus.status === "failed"
                width: parent.width
                text: connectionStatus.failureReason
                color: Theme.textDim
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
        RibbonNote {
            id: noteBubble
            objectName: "connectedDeviceNoteBubble"
            property bool pinned: false
            text: root.connectedNote
            visible: noteSlot.noted && (noteArea.containsMouse || pinned)
            onClosed: pinned = false
        }
    }
    Text {
        objectName: "noDevices"
        visible: devices.count === 0
        text: root.manager.rescanInProgress ? qsTr("Searching\u2026") : qsTr("No devices")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    FlatButton {
        objectName: "connectButton"
        text: qsTr("Connect")
        accent: true
        // The device connected now, or the one being connected, is not asked for again. Another device may be
        // picked while an attempt is under way: its request replaces the one before.
        enabled: devices.count > 0 && root.pickedIndex < devices.count && root.pickedIndex !== root.connectedIndex
                 && root.pickedIndex !== root.manager.requestedDeviceIndex
        onClicked: root.manager.connectTo(root.pickedIndex)
    }
    TextMetrics { id: disconnectLabel; font: stopConnectingLabel.font; text: qsTr("Disconnect") }
    TextMetrics {
        id: stopConnectingLabel
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        text: qsTr("Stop Connecting")
    }
    FlatButton {
        objectName: "disconnectButton"
        // As wide in either state: Rescan and what follows stay where they are as an attempt begins and ends.
        implicitWidth: Math.ceil(Math.max(disconnectLabel.advanceWidth, stopConnectingLabel.advanceWidth))
                       + 2 * Theme.spacing + 1
        readonly property bool connecting: !backend.device.isConnected && root.manager.connectionInProgress
        // Also ends an attempt under way, with the retries it would make.
        text: connecting ? qsTr("Stop Connecting") : qsTr("Disconnect")
        enabled: backend.device.isConnected || root.manager.connectionInProgress
        onClicked: root.manager.disconnect()
    }
    FlatButton {
        objectName: "rescanButton"
        text: qsTr("Rescan")
        enabled: !root.manager.rescanInProgress
        onClicked: root.manager.rescan()
    }

    // The list is filled on demand: a first scan when the picker appears with nothing to show.
    Component.onCompleted: if (devices.count === 0) root.manager.rescan()
}
