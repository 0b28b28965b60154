import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// A settings page: its title and a scrolling column that holds the page's groups. A page whose commands
// the connected device does not serve (`unservedAction`, a key of the device manager's table) says why
// under its title, and its controls are disabled and dimmed beneath a line that says their values were
// never reported.
Rectangle {
    id: root
    property string title: ""
    property string unservedAction: ""
    // False on a page that shows no values of the device's (its backups, say): such a page has no defaults
    // to own up to.
    property bool showsDeviceValues: true
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected && unservedAction !== ""
                                             ? backend.deviceManager.unservedReason(unservedAction) : ""
    default property alias content: column.data

    color: Theme.background

    SectionHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        text: root.title
    }
    Text {
        id: unserved
        objectName: "pageUnservedReason"
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.spacing }
        visible: root.unservedReason !== ""
        height: visible ? implicitHeight : 0
        text: root.unservedReason
        color: Theme.warning
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
    // Such a device has reported none of the page's values: what the controls hold is the editor's own
    // starting point, and the page says so rather than let it pass for the device's settings.
    Text {
        id: notReported
        objectName: "pageValuesNotReported"
        anchors { left: parent.left; right: parent.right; top: unserved.bottom; margins: Theme.spacing }
        visible: root.unservedReason !== "" && root.showsDeviceValues
        height: visible ? implicitHeight : 0
        text: qsTr("The values below are the editor's defaults: the device has not reported them.")
        color: Theme.textDim
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: notReported.bottom; bottom: parent.bottom; margins: Theme.spacing }
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar { id: bar; flickable: flick }
        ColumnLayout {
            id: column
            objectName: "settingsPageContent"
            width: flick.width - bar.width
            spacing: Theme.spacing * 2
            // A page of the device's settings sets nothing without a device; the work area says so.
            enabled: root.unservedReason === "" && (root.unservedAction === "" || backend.device.isConnected)
            opacity: enabled ? 1 : Theme.disabledOpacity
        }
        // A disabled control takes no press, which would leave its drag to the page: a drag on a greyed
        // curve's handle or knob scrolls nothing, as it does on one in use (the wheel still scrolls).
        MouseArea {
            objectName: "greyedContentGrip"
            width: column.width
            height: column.height
            enabled: !column.enabled
            preventStealing: true
        }
    }
}
