import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// A new account: name, e-mail address and password. The account is signed in once it exists; what went
// wrong (a weak password, an address already taken) is told by the notices.
ColumnLayout {
    id: root
    objectName: "signUpForm"
    property var cloud: null
    property string message: ""

    signal backRequested()

    spacing: Theme.spacing

    function submit() {
        if (!root.cloud || email.length === 0 || password.length === 0)
            return
        root.cloud.signUp(firstName.text, lastName.text, email.text, password.text)
        password.clear()
        root.message = qsTr("Creating your account…")
    }

    Connections {
        target: root.cloud
        function onIsUserLoggedInChanged(loggedIn) {
            if (loggedIn) {
                firstName.clear()
                lastName.clear()
                email.clear()
                root.message = ""
            }
        }
    }

    SectionHeader {
        Layout.fillWidth: true
        text: qsTr("Create an account")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        TextField {
            id: firstName
            objectName: "signUpFirstName"
            Layout.fillWidth: true
            placeholderText: qsTr("First name")
        }
        TextField {
            id: lastName
            objectName: "signUpLastName"
            Layout.fillWidth: true
            placeholderText: qsTr("Last name")
        }
    }
    TextField {
        id: email
        objectName: "signUpEmail"
        Layout.fillWidth: true
        placeholderText: qsTr("E-mail address")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
    }
    PasswordField {
        id: password
        objectName: "signUpPassword"
        Layout.fillWidth: true
        placeholderText: qsTr("Password")
        onAccepted: root.submit()
    }
    FlatButton {
        objectName: "signUpButton"
        Layout.fillWidth: true
        accent: true
        text: qsTr("Create account")
        enabled: root.cloud !== null && email.length > 0 && password.length > 0
        onClicked: root.submit()
    }
    FormMessage {
        objectName: "signUpMessage"
        Layout.fillWidth: true
        text: root.message
    }
    FlatButton {
        objectName: "signUpBackButton"
        Layout.fillWidth: true
        text: qsTr("Back to sign-in")
        onClicked: {
            password.clear()
            root.message = ""
            root.backRequested()
        }
    }
}
