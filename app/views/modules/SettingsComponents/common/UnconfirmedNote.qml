import QtQuick 2.15
import Singletones 1.0
import com.quarne.Settings 1.0

// "Not confirmed by the device" beside a control whose change was only asked for: `value` is bound to what
// the model holds (the device's word); `expect` (or, for a step of unknown outcome, `expectChange`) is called
// with each request, and the line shows (`shown`) once the device has not answered with it in time. When
// the device refuses the request, `refuse` ends the wait at once and the line says the refusal instead.
Text {
    id: root
    property alias value: watch.value
    property alias timeout: watch.timeout
    property alias holdUntilTimeout: watch.holdUntilTimeout
    readonly property alias pending: watch.pending
    readonly property alias unconfirmed: watch.unconfirmed

    function expect(wanted) { refusal = ""; watch.expect(wanted) }
    function expectChange() { refusal = ""; watch.expectChange() }

    // The device's refusal of the last request, in its words; said until the next request.
    property string refusal: ""
    // Ends the request's wait with the refusal; false, saying nothing, when no request of this note waits
    // or stays unconfirmed. `say` puts the words up for a request whose confirmation no watch follows.
    function refuse(words) {
        if (!watch.refuse())
            return false
        refusal = words
        return true
    }
    function say(words) { watch.refuse(); refusal = words }

    // Shown or not, the note keeps its room, so that the controls beside and below it never move.
    readonly property bool shown: watch.unconfirmed || refusal.length > 0

    objectName: "settingNote"
    opacity: shown ? 1 : 0
    text: refusal.length > 0 ? refusal : qsTr("Not confirmed by the device")
    wrapMode: Text.WordWrap
    color: Theme.error
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall

    ConfirmationWatch { id: watch }
}
