import QtQuick 2.15
import QtQuick.Controls 2.15
import Singletones 1.0

// A choice from a list of texts (`values`), or from a list model whose `textRole` names the texts. It
// asks for an index and shows the one its owner binds back.
Item {
    id: root
    property var values: []
    property var model: values
    property string textRole: ""
    property int currentIndex: -1
    property string label: ""
    property string note: ""
    // The longest note this control may show: its room beside the caption is kept from the start, so that
    // the control does not widen, and push what stands beside it, when the note shows.
    property string noteRoom: ""
    readonly property real noteWidth: Math.max(note.visible ? Theme.spacing + note.implicitWidth : 0,
                                               noteRoom !== "" ? Theme.spacing + noteRoomMetrics.advanceWidth : 0)
    // Shown, dimmed, while nothing is chosen.
    property string placeholder: ""
    property alias popupOpened: combo.popup.visible
    // The caption's row, above the combo box: where a note laid over the control covers no chosen text.
    readonly property Item captionArea: caption

    signal choiceRequested(int index)

    // Wide enough for its longest text (up to a limit, past which texts are elided).
    implicitWidth: Math.max(Theme.sliderLength, caption.implicitWidth + noteWidth,
                            Math.min(widestValue + combo.indicator.width + 2 * Theme.spacing, 2.5 * Theme.sliderLength))
    readonly property real widestValue: {
        var widest = 0
        var list = root.values || []
        for (var i = 0; i < list.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(String(list[i])))
        return widest
    }

    FontMetrics {
        id: metrics
        font: combo.font
    }
    implicitHeight: caption.implicitHeight + Theme.fieldHeight + Theme.spacing / 2

    Text {
        id: caption
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    TextMetrics {
        id: noteRoomMetrics
        text: root.noteRoom
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    // Said beside the caption, in the alarming colour: what became of the last request ("" says nothing).
    Text {
        id: note
        objectName: "settingNote"
        visible: root.note !== ""
        anchors.left: caption.right
        anchors.leftMargin: visible ? Theme.spacing : 0
        anchors.baseline: caption.baseline
        text: root.note
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    ComboBox {
        id: combo
        objectName: "choiceCombo"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.fieldHeight
        model: root.model
        textRole: root.textRole
        currentIndex: root.currentIndex
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        // The pick is only a request: the combo goes back to the owner's index at once (so a choice the
        // model or the device refuses never stays shown) and follows it from then on.
        onActivated: {
            root.choiceRequested(index)
            combo.currentIndex = Qt.binding(function() { return root.currentIndex })
        }
        background: Rectangle {
            color: combo.hovered ? Theme.controlHover : Theme.panelRaised
            border.color: Theme.border
            radius: Theme.radius
            FocusRing { shown: combo.activeFocus }
        }
        contentItem: Text {
            objectName: "choiceText"
            leftPadding: Theme.spacing
            readonly property bool nothingChosen: combo.currentIndex < 0 || combo.currentIndex >= combo.count
            text: nothingChosen ? root.placeholder : combo.displayText
            color: nothingChosen ? Theme.textDim : Theme.text
            font: combo.font
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        delegate: ItemDelegate {
            width: combo.width
            highlighted: combo.highlightedIndex === index
            contentItem: Text {
                text: root.textRole !== "" ? model[root.textRole] : modelData
                color: Theme.text
                font: combo.font
                elide: Text.ElideRight
            }
            // The chosen entry looks picked, as a picked row does.
            background: Rectangle {
                color: highlighted ? Theme.controlHover : index === root.currentIndex ? Theme.selection : Theme.panel
            }
        }
        popup.background: Rectangle { color: Theme.panel; border.color: Theme.border }
    }
}
