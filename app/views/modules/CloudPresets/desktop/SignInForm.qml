import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// Sign-in with e-mail and password, or in the browser on the hosted sign-in pages (also through Google,
// Apple or Facebook); the browser comes back to the editor by its own address. The password is handed to
// the cloud client and cleared at once.
ColumnLayout {
    id: root
    objectName: "signInForm"
    property var cloud: null
    property bool busy: false
    property string message: ""
    property bool failure: false

    signal signUpRequested()
    signal resetRequested()

    spacing: Theme.spacing

    function submit() {
        if (!root.cloud || root.busy || email.length === 0 || password.length === 0)
            return
        root.busy = true
        root.message = ""
        root.cloud.authenticate(email.text, password.text)
        password.clear()
    }

    function openInBrowser(address) {
        if (!root.cloud)
            return
        root.failure = false
        if (Qt.openUrlExternally(address)) {
            root.message = qsTr("Continue in your browser; the editor signs you in when the browser comes back.")
        } else {
            // Without a browser the address is the way on: shown whole, to be copied into one.
            root.failure = true
            root.message = qsTr("No browser could be opened. Open this address in a browser to sign in:\n%1")
                               .arg(address)
        }
    }

    Connections {
        target: root.cloud
        function onLoginFailed() {
            root.busy = false
            root.failure = true
            root.message = root.cloud.signInProblem()
        }
        function onTokensRequestFailed() {
            root.busy = false
            root.failure = true
            root.message = root.cloud.signInProblem()
        }
        function onIsUserLoggedInChanged(loggedIn) {
            root.busy = false
            if (loggedIn) {
                email.clear()
                root.message = ""
            }
        }
        // Signed out here while the session was being ended at the service, which failed: it may still be
        // open, and the form is where the user now is.
        function onRevokeFailed() {
            if (root.cloud.isUserLoggedIn)
                return
            root.failure = true
            root.message = root.cloud.accountProblem()
        }
    }

    SectionHeader {
        Layout.fillWidth: true
        text: qsTr("Sign in to the cloud")
    }
    TextField {
        id: email
        objectName: "signInEmail"
        Layout.fillWidth: true
        placeholderText: qsTr("E-mail address")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
        onAccepted: password.forceActiveFocus()
    }
    PasswordField {
        id: password
        objectName: "signInPassword"
        Layout.fillWidth: true
        placeholderText: qsTr("Password")
        onAccepted: root.submit()
    }
    FlatButton {
        objectName: "signInButton"
        Layout.fillWidth: true
        accent: true
        text: root.busy ? qsTr("Signing in…") : qsTr("Sign in")
        enabled: root.cloud !== null && !root.busy && email.length > 0 && password.length > 0
        onClicked: root.submit()
    }
    FormMessage {
        objectName: "signInMessage"
        Layout.fillWidth: true
        text: root.message
        failure: root.failure
    }
    FormMessage {
        objectName: "signInNotRemembered"
        Layout.fillWidth: true
        text: root.cloud && !root.cloud.signInRemembered
              ? qsTr("No keyring is available on this computer: the sign-in will not be remembered after the editor closes.")
              : ""
    }
    SectionHeader {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        text: qsTr("Or use your browser")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing

        FlatButton {
            objectName: "signInBrowserButton"
            Layout.fillWidth: true
            text: qsTr("Browser")
            enabled: root.cloud !== null && root.cloud.loginUrl !== ""
            onClicked: root.openInBrowser(root.cloud.loginUrl)
        }
        FlatButton {
            objectName: "signInGoogleButton"
            Layout.fillWidth: true
            text: qsTr("Google")
            enabled: root.cloud !== null && root.cloud.googleLoginUrl !== ""
            onClicked: root.openInBrowser(root.cloud.googleLoginUrl)
        }
        FlatButton {
            objectName: "signInAppleButton"
            Layout.fillWidth: true
            text: qsTr("Apple")
            enabled: root.cloud !== null && root.cloud.appleLoginUrl !== ""
            onClicked: root.openInBrowser(root.cloud.appleLoginUrl)
        }
        FlatButton {
            objectName: "signInFacebookButton"
            Layout.fillWidth: true
            text: qsTr("Facebook")
            enabled: root.cloud !== null && root.cloud.facebookLoginUrl !== ""
            onClicked: root.openInBrowser(root.cloud.facebookLoginUrl)
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        spacing: Theme.spacing

        FlatButton {
            objectName: "showSignUpButton"
            Layout.fillWidth: true
            text: qsTr("Create an account")
            onClicked: root.signUpRequested()
        }
        FlatButton {
            objectName: "showResetButton"
            Layout.fillWidth: true
            text: qsTr("Forgot password?")
            onClicked: root.resetRequested()
        }
    }
}
