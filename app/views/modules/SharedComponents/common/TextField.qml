import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// A one-line text input in the theme's look: a text input over a field, with a hint while it is empty.
// Everything a text input offers (text, echo mode, validator, accepted, editingFinished...) is there as is.
TextInput {
    id: root
    // Shown in the field while nothing is typed.
    property string placeholderText: ""
    property color placeholderTextColor: Theme.textDim
    // The field behind the text.
    property alias background: field

    // A text input's own size follows its text: the field's is set here, its height through the padding.
    width: 200
    Layout.preferredWidth: 200
    topPadding: Math.max(0, Math.round((Theme.fieldHeight - contentHeight) / 2))
    bottomPadding: topPadding
    clip: true
    verticalAlignment: TextInput.AlignVCenter
    activeFocusOnTab: true
    selectByMouse: true
    // Names and searches, not prose: a virtual keyboard types each key at once instead of guessing words.
    inputMethodHints: Qt.ImhNoPredictiveText
    // A disabled field is drawn grey, as a disabled button is, so that it never passes for one to type in.
    color: enabled ? Theme.text : Theme.textDisabled
    selectionColor: Theme.accentDim
    selectedTextColor: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing

    Rectangle {
        id: field
        anchors.fill: parent
        z: -1
        radius: Theme.radius
        color: root.enabled ? Theme.controlTrack : Theme.controlDisabled
        border.color: Theme.border
        border.width: Theme.borderWidth
        FocusRing { shown: root.activeFocus }
    }

    Text {
        objectName: "placeholder"
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        verticalAlignment: Text.AlignVCenter
        visible: root.length === 0 && root.preeditText.length === 0 && root.placeholderText.length > 0
        text: root.placeholderText
        color: root.placeholderTextColor
        font: root.font
        elide: Text.ElideRight
    }
}
