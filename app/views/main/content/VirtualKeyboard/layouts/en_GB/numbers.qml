import QtQuick 2.0
import QtQuick.VirtualKeyboard 2.1
import QtQuick.VirtualKeyboard.Plugins 2.3

// A number, with its decimal point and sign.
KeyboardLayout {
    // Keys as pressed, no spell-check: the editor ships no dictionary, and names are not words.
    inputMethod: PlainInputMethod {}
    inputMode: InputEngine.InputMode.Numeric
    keyWeight: 160
    KeyboardRow {
        Key { key: Qt.Key_1; text: "1" }
        Key { key: Qt.Key_2; text: "2" }
        Key { key: Qt.Key_3; text: "3" }
    }
    KeyboardRow {
        Key { key: Qt.Key_4; text: "4" }
        Key { key: Qt.Key_5; text: "5" }
        Key { key: Qt.Key_6; text: "6" }
    }
    KeyboardRow {
        Key { key: Qt.Key_7; text: "7" }
        Key { key: Qt.Key_8; text: "8" }
        Key { key: Qt.Key_9; text: "9" }
        BackspaceKey {}
    }
    KeyboardRow {
        Key { key: Qt.Key_0; text: "0" }
        Key { key: Qt.Key_Period; text: "." }
        Key { key: Qt.Key_Minus; text: "-" }
        EnterKey {}
        HideKeyboardKey {}
    }
}
