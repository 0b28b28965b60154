import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// A forgotten password: the service mails a confirmation code to the address, and the code with a new
// password sets it. The address stays in its field between the two steps; code and password are cleared
// once handed over.
ColumnLayout {
    id: root
    objectName: "resetPasswordForm"
    property var cloud: null
    property bool codeSent: false
    property string message: ""

    signal backRequested()

    spacing: Theme.spacing

    function sendCode() {
        if (!root.cloud || email.length === 0)
            return
        root.cloud.resetPassword(email.text)
        root.message = qsTr("Asking for a confirmation code…")
    }

    function confirm() {
        if (!root.cloud || code.length === 0 || newPassword.length === 0)
            return
        root.cloud.confirmResetPassword(email.text, code.text, newPassword.text)
        code.clear()
        newPassword.clear()
        root.message = qsTr("Setting the new password…")
    }

    function reset() {
        code.clear()
        newPassword.clear()
        email.clear()
        root.codeSent = false
        root.message = ""
    }

    Connections {
        target: root.cloud
        function onResetPasswordCodeWasSentToEmail() {
            root.codeSent = true
            root.message = qsTr("A confirmation code is on its way to your mailbox.")
        }
        function onPasswordChanged() {
            root.reset()
            root.message = qsTr("Your password is changed. Sign in with the new one.")
        }
    }

    SectionHeader {
        Layout.fillWidth: true
        text: qsTr("Reset your password")
    }
    TextField {
        id: email
        objectName: "resetEmail"
        Layout.fillWidth: true
        enabled: !root.codeSent
        placeholderText: qsTr("E-mail address")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
        onAccepted: root.sendCode()
    }
    FlatButton {
        objectName: "resetSendCodeButton"
        Layout.fillWidth: true
        visible: !root.codeSent
        accent: true
        text: qsTr("Send confirmation code")
        enabled: root.cloud !== null && email.length > 0
        onClicked: root.sendCode()
    }
    TextField {
        id: code
        objectName: "resetCode"
        Layout.fillWidth: true
        visible: root.codeSent
        placeholderText: qsTr("Confirmation code")
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    }
    PasswordField {
        id: newPassword
        objectName: "resetNewPassword"
        Layout.fillWidth: true
        visible: root.codeSent
        placeholderText: qsTr("New password")
        onAccepted: root.confirm()
    }
    FlatButton {
        objectName: "resetConfirmButton"
        Layout.fillWidth: true
        visible: root.codeSent
        accent: true
        text: qsTr("Set new password")
        enabled: root.cloud !== null && code.length > 0 && newPassword.length > 0
        onClicked: root.confirm()
    }
    FormMessage {
        objectName: "resetMessage"
        Layout.fillWidth: true
        text: root.message
    }
    FlatButton {
        objectName: "resetBackButton"
        Layout.fillWidth: true
        text: qsTr("Back to sign-in")
        onClicked: {
            root.reset()
            root.backRequested()
        }
    }
}
