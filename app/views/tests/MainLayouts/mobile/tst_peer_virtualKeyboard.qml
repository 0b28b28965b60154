import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import ViewTests 1.0
import Singletones 1.0

// The editor's own keyboard layouts type exactly the keys pressed: no spell-check runs behind them (the
// editor ships no dictionary, and without one the keyboard complains in the log at its first opening).
Item {
    id: scene
    width: LayoutMetrics.mobileWindowWidth
    height: LayoutMetrics.mobileWindowHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    TextField {
        id: field
        objectName: "keyboardField"
        x: Theme.spacing
        y: Theme.spacing
        width: parent.width - 2 * Theme.spacing
    }
    InputPanel {
        id: inputPanel
        z: 1
        width: parent.width
        y: active ? parent.height - height : parent.height
    }
    VirtualKeys {
        id: keys
        panel: inputPanel
    }

    ViewTestCase {
        name: "VirtualKeyboard"

        function test_typesTheKeysWithoutASpellCheck() {
            mouseClick(field)
            tryCompare(inputPanel, "active", true, 5000)
            // The keyboard takes its input method once its layout has loaded, which on a busy machine is
            // after the panel shows.
            tryVerify(function() {
                return String(InputContext.inputEngine.inputMethod).indexOf("PlainInputMethod") >= 0
            }, 5000, "the plain input method: " + String(InputContext.inputEngine.inputMethod))
            keys.type(this, "Blues")
            compare(field.text, "Blues")
            // Nothing waits as a word to be completed: the text is the field's at once.
            compare(InputContext.preeditText, "")
            saveScreenshot(scene, "virtual_keyboard_plain")
        }
    }
}
