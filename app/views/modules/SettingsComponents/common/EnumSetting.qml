import QtQuick 2.15
import SharedComponents 1.0
import com.quarne.Settings 1.0

// A setting with a few named choices. `options` lists {text, value} pairs in the order shown; `value` is
// the model's value. The choice shows what the model holds, never what was only asked for; a choice the
// device does not confirm says so beside the caption. A model that shows a choice at once, before the
// device has taken it, gives what the device itself reported as `reportedValue`, which alone confirms.
ChoiceList {
    id: root
    property var options: []
    property var value
    property var reportedValue: value

    signal valueRequested(var value)

    values: (options || []).map(function(option) { return option.text })
    currentIndex: {
        for (var i = 0; options && i < options.length; ++i) {
            if (options[i].value === value)
                return i
        }
        return -1
    }
    // The model the setting is written to and the setting's name there: a change the device refuses says
    // so at once.
    property alias refusals: watch.refusals
    property alias setting: watch.setting
    ConfirmationWatch {
        id: watch
        value: root.reportedValue
    }
    readonly property string unconfirmedText: qsTr("Not confirmed by the device")
    noteRoom: unconfirmedText.length >= watch.refusalText.length ? unconfirmedText : watch.refusalText
    note: watch.refused ? watch.refusalText : watch.unconfirmed ? unconfirmedText : ""
    onChoiceRequested: if (index >= 0 && index < options.length) {
        watch.expect(options[index].value)
        root.valueRequested(options[index].value)
    }
}
