import QtQuick 2.7
import QtQuick.VirtualKeyboard 2.1
import QtQuick.VirtualKeyboard.Styles 2.1
import Singletones 1.0

// The keyboard in the editor's theme: flat keys on the panel colour, the function keys darker and named by
// what they do, Enter in the accent colour. Start-up names this style "custom"; the keyboard finds it
// below the import path ":/content".
KeyboardStyle {
    id: keyboardStyle

    readonly property real keyMargin: Math.round(3 * scaleHint)
    readonly property real fontPixels: Math.max(Theme.fontNormal, Math.round(44 * scaleHint))

    keyboardDesignWidth: 2560
    keyboardDesignHeight: 800
    keyboardRelativeLeftMargin: 6 / keyboardDesignWidth
    keyboardRelativeRightMargin: 6 / keyboardDesignWidth
    keyboardRelativeTopMargin: 6 / keyboardDesignHeight
    keyboardRelativeBottomMargin: 6 / keyboardDesignHeight

    keyboardBackground: Rectangle {
        color: Theme.panel
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: Theme.borderWidth
            color: Theme.border
        }
    }

    keyPanel: KeyPanel {
        Rectangle {
            anchors.fill: parent
            anchors.margins: keyboardStyle.keyMargin
            radius: Theme.radius
            color: control.pressed ? Theme.controlHover : Theme.panelRaised
            border.color: Theme.border
            Text {
                anchors.centerIn: parent
                text: control.displayText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: keyboardStyle.fontPixels
                font.capitalization: control.uppercased ? Font.AllUppercase : Font.MixedCase
            }
        }
    }

    backspaceKeyPanel: functionKey
    languageKeyPanel: functionKey
    hideKeyPanel: functionKey
    shiftKeyPanel: functionKey
    spaceKeyPanel: functionKey
    symbolKeyPanel: functionKey
    modeKeyPanel: functionKey
    handwritingKeyPanel: functionKey
    enterKeyPanel: actionKey

    // The function keys, named by what they do; Shift lights while it is on.
    property Component functionKey: KeyPanel {
        Rectangle {
            anchors.fill: parent
            anchors.margins: keyboardStyle.keyMargin
            radius: Theme.radius
            color: control.pressed ? Theme.controlHover
                 : control.key === Qt.Key_Shift && (InputContext.shiftActive || InputContext.capsLockActive)
                   ? Theme.accentDim : Theme.background
            border.color: Theme.border
            Text {
                anchors.centerIn: parent
                text: control.key === Qt.Key_Backspace ? "⌫"
                    : control.key === Qt.Key_Shift ? "⇧"
                    : control.key === Qt.Key_Space ? ""
                    : control.displayText !== "" ? control.displayText
                    : qsTr("Hide")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: keyboardStyle.fontPixels
            }
        }
    }

    property Component actionKey: KeyPanel {
        Rectangle {
            anchors.fill: parent
            anchors.margins: keyboardStyle.keyMargin
            radius: Theme.radius
            color: control.pressed ? Theme.accentDim : Theme.accent
            Text {
                anchors.centerIn: parent
                text: "↵"
                color: Theme.background
                font.family: Theme.fontFamily
                font.pixelSize: keyboardStyle.fontPixels
            }
        }
    }

    characterPreviewMargin: 0
    // No preview bubble over the pressed key: the key itself shows the press.
    characterPreviewDelegate: Item {
        property string text
    }
    selectionListHeight: 0
    selectionListDelegate: SelectionListItem {}
    navigationHighlight: Rectangle {
        color: "transparent"
        border.color: Theme.accent
        border.width: Theme.focusWidth
    }
}
