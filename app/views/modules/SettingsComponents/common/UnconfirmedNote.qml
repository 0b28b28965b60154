import QtQuick 2.15
import Singletones 1.0
import com.quarne.Settings 1.0

// "Not confirmed by the device" beside a control whose change was only asked for: `value` is bound to what
// the model holds (the device's word); `expect` (or, for a step of unknown outcome, `expectChange`) is called
// with each request, and the line shows (`shown`) once the device has not answered with it in time.
Text {
    id: root
    property alias value: watch.value
    property alias timeout: watch.timeout
    property alias holdUntilTimeout: watch.holdUntilTimeout
    readonly property alias pending: watch.pending
    readonly property alias unconfirmed: watch.unconfirmed

    function expect(wanted) { watch.expect(wanted) }
    function expectChange() { watch.expectChange() }

    // Shown or not, the note keeps its room, so that the controls beside and below it never move.
    readonly property bool shown: watch.unconfirmed

    objectName: "settingNote"
    opacity: shown ? 1 : 0
    text: qsTr("Not confirmed by the device")
    wrapMode: Text.WordWrap
    color: Theme.error
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall

    ConfirmationWatch { id: watch }
}
