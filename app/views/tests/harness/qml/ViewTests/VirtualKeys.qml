import QtQuick 2.15
import QtQuick.VirtualKeyboard 2.1

// Types on the virtual keyboard as a finger does, by pressing its keys where they are shown, for the tests
// of the mobile and hardware layouts (the only ones with a keyboard). `panel` is the layout's InputPanel.
QtObject {
    id: root
    property Item panel: null

    // The visible key whose key code is `keyCode` and, when `text` is given, whose text is that; null when
    // the layout the keyboard shows has none.
    function find(keyCode, text) {
        var found = null
        function walk(item) {
            if (found || !item || !item.visible)
                return
            if (item.key === keyCode && item.width > 0 && (text === undefined || item.text === text)) {
                found = item
                return
            }
            var kids = item.children
            for (var i = 0; kids && i < kids.length; ++i)
                walk(kids[i])
        }
        walk(root.panel)
        return found
    }

    // Presses the key of `keyCode` (and `text`) with `test`'s mouse.
    function press(test, keyCode, text) {
        var key = null
        test.tryVerify(function() { key = root.find(keyCode, text); return key !== null }, 5000,
                       "the keyboard shows the key " + (text !== undefined ? text : keyCode))
        test.mouseClick(key)
    }

    // Types `text` (letters, digits and spaces), shifting for capitals and going to the symbols for digits.
    function type(test, text) {
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i)
            var lower = c.toLowerCase()
            if (c === " ") {
                press(test, Qt.Key_Space)
            } else if (c >= "0" && c <= "9") {
                press(test, Qt.Key_Context1)
                press(test, Qt.Key_0 + Number(c), c)
                press(test, Qt.Key_Context1)
            } else if (lower >= "a" && lower <= "z") {
                var upper = c !== lower
                // The keyboard shifts by itself at the start of a sentence.
                if (upper !== InputContext.shiftActive)
                    press(test, Qt.Key_Shift)
                test.tryVerify(function() { return InputContext.shiftActive === upper }, 5000, "shift for " + c)
                press(test, Qt.Key_A + (lower.charCodeAt(0) - 97), lower)
            } else {
                test.fail("no key for " + c)
            }
        }
    }
}
