import QtQuick 2.15
import SharedComponents 1.0
import com.quarne.Settings 1.0

// An on/off setting. It shows the model's value and asks for the other one; a change the device refuses
// never shows, since the switch follows only what its owner binds back, and one it does not confirm says so
// beside the caption. A model that shows a request at once, before the device has taken it, gives what the
// device itself reported as `reportedChecked`, which alone confirms.
Switch {
    id: root
    property bool checked: false
    property bool reportedChecked: checked
    property string offText: qsTr("Off")
    property string onText: qsTr("On")

    signal toggleRequested(bool checked)

    values: [offText, onText]
    position: checked ? 1 : 0
    // The model the setting is written to and the setting's name there: a change the device refuses says
    // so at once.
    property alias refusals: watch.refusals
    property alias setting: watch.setting
    // For a model that shows a request at once and has no report of the device's own to give: the request
    // counts as taken only if it still holds when the time is up, and a refusal ends it at once.
    property alias holdUntilTimeout: watch.holdUntilTimeout
    ConfirmationWatch {
        id: watch
        value: root.reportedChecked
    }
    readonly property string unconfirmedText: qsTr("Not confirmed by the device")
    noteRoom: unconfirmedText.length >= watch.refusalText.length ? unconfirmedText : watch.refusalText
    note: watch.refused ? watch.refusalText : watch.unconfirmed ? unconfirmedText : ""
    onPositionRequested: if ((position === 1) !== root.checked) {
        watch.expect(position === 1)
        root.toggleRequested(position === 1)
    }
}
