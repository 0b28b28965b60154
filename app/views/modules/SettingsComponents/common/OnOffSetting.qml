import QtQuick 2.15
import SharedComponents 1.0
import com.quarne.Settings 1.0

// An on/off setting. It shows the model's value and asks for the other one; a change the device refuses
// never shows, since the switch follows only what its owner binds back, and one it does not confirm says so
// beside the caption.
Switch {
    id: root
    property bool checked: false
    property string offText: qsTr("Off")
    property string onText: qsTr("On")

    signal toggleRequested(bool checked)

    values: [offText, onText]
    position: checked ? 1 : 0
    ConfirmationWatch {
        id: watch
        value: root.checked
    }
    noteRoom: qsTr("Not confirmed by the device")
    note: watch.unconfirmed ? noteRoom : ""
    onPositionRequested: if ((position === 1) !== root.checked) {
        watch.expect(position === 1)
        root.toggleRequested(position === 1)
    }
}
