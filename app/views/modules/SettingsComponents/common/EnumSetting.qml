import QtQuick 2.15
import SharedComponents 1.0

// A setting with a few named choices. `options` lists {text, value} pairs in the order shown; `value` is
// the model's value. The choice shows what the model holds, never what was only asked for.
ChoiceList {
    id: root
    property var options: []
    property var value

    signal valueRequested(var value)

    values: (options || []).map(function(option) { return option.text })
    currentIndex: {
        for (var i = 0; options && i < options.length; ++i) {
            if (options[i].value === value)
                return i
        }
        return -1
    }
    onChoiceRequested: if (index >= 0 && index < options.length) root.valueRequested(options[index].value)
}
