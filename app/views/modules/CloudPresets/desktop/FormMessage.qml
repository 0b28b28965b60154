import QtQuick 2.15
import Singletones 1.0

// One line of feedback under a cloud form: an outcome, or a failure in the theme's error colour. It can be
// selected and copied, for a web address that has to be opened by hand.
TextEdit {
    property bool failure: false
    visible: text !== ""
    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    // A long web address breaks anywhere rather than running out of the form.
    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
    color: failure ? Theme.error : Theme.textDim
    selectionColor: Theme.accentDim
    selectedTextColor: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
}
