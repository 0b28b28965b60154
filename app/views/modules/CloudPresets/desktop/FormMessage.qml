import QtQuick 2.15
import Singletones 1.0

// One line of feedback under a cloud form: an outcome, or a failure in the theme's error colour.
Text {
    property bool failure: false
    visible: text !== ""
    // A long web address breaks anywhere rather than running out of the form.
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    color: failure ? Theme.error : Theme.textDim
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
}
