import QtQuick 2.15

// A flip of a block's bypass asked at one control, and what became of it there: `flip()` asks the device,
// and `outcome` says "The device refused the change" or "Not confirmed by the device" when the device
// refuses that flip or leaves it unconfirmed. A flip the device reports, one asked elsewhere and another
// block's bypass say nothing.
QtObject {
    id: root
    property QtObject bypass: null
    signal outcome(string text)

    function flip() {
        if (!bypass)
            return
        bypass.setToggledState(!bypass.toggled)
        _askedHere = bypass.unreported
    }

    property bool _askedHere: false
    onBypassChanged: _askedHere = false
    function _end(text) {
        var asked = _askedHere
        _askedHere = false
        if (asked)
            outcome(text)
    }
    property Connections _watch: Connections {
        target: root.bypass
        function onNotConfirmed() { root._end(qsTr("Not confirmed by the device")) }
        function onRefused() { root._end(qsTr("The device refused the change")) }
        function onUnreportedChanged(unreported) { if (!unreported) root._askedHere = false }
    }
}
