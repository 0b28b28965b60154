import QtQuick 2.15
import Singletones 1.0

// A one-line input for a password: what is typed is never shown, not even for a moment, cannot be copied
// out and is kept from an input method's memory.
TextField {
    echoMode: TextInput.Password
    passwordMaskDelay: 0
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
}
