import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import com.quarne.Settings 1.0

// "Not confirmed by the device" beside a control whose change was only asked for: `value` is bound to what
// the model holds (the device's word); `expect` (or, for a step of unknown outcome, `expectChange`) is called
// with each request, and the line shows (`shown`) once the device has not answered with it in time. Handed
// the model the control writes (`refusals`) and the setting it writes (`setting`), the line says at once
// that the device refused the change when the model tells so; a view that hears a refusal itself ends the
// wait with `refuse` and its own words.
Text {
    id: root
    property alias value: watch.value
    property alias timeout: watch.timeout
    property alias holdUntilTimeout: watch.holdUntilTimeout
    property alias refusals: watch.refusals
    property alias setting: watch.setting
    property alias refusalText: watch.refusalText
    readonly property alias pending: watch.pending
    readonly property alias unconfirmed: watch.unconfirmed
    readonly property alias refused: watch.refused

    function expect(wanted) { refusal = ""; watch.expect(wanted) }
    function expectChange() { refusal = ""; watch.expectChange() }

    // The device's refusal of the last request in the view's own words; said until the next request.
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

    // Shown or not, the note keeps its room, so that the controls beside and below it never move: unless
    // its owner sizes it, it is as wide as the longer of its texts.
    readonly property bool shown: watch.unconfirmed || watch.refused || refusal.length > 0
    readonly property string unconfirmedText: qsTr("Not confirmed by the device")
    readonly property string refusedText: refusal.length > 0 ? refusal : watch.refusalText

    objectName: "settingNote"
    opacity: shown ? 1 : 0
    width: Math.ceil(Math.max(unconfirmedMetrics.advanceWidth, refusalMetrics.advanceWidth))
    // Wrapped in a narrow place, it is as tall as the taller of its texts too.
    height: Math.max(implicitHeight, otherText.implicitHeight)
    Layout.minimumHeight: Math.max(implicitHeight, otherText.implicitHeight)
    text: refusal.length > 0 || watch.refused ? refusedText : unconfirmedText
    wrapMode: Text.WordWrap
    color: Theme.error
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall

    ConfirmationWatch { id: watch }
    TextMetrics { id: unconfirmedMetrics; font: root.font; text: root.unconfirmedText }
    TextMetrics { id: refusalMetrics; font: root.font; text: root.refusedText }
    Text {
        id: otherText
        visible: false
        width: root.width
        wrapMode: root.wrapMode
        font: root.font
        text: root.refusal.length > 0 || watch.refused ? root.unconfirmedText : root.refusedText
    }
}
