import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// The account page: signed out, the sign-in form with its sign-up and password-reset forms; signed in, the
// account's summary. The forms hand what the user types straight to the cloud client and keep nothing.
Item {
    id: root
    objectName: "cloudAccountPanel"
    property var cloud: null
    property bool signedIn: false
    // "signIn", "signUp" or "reset" while signed out.
    property string form: "signIn"

    onSignedInChanged: form = "signIn"

    Rectangle {
        anchors.centerIn: parent
        width: 3 * Theme.libraryWidth / 2
        height: Math.min(parent.height, forms.implicitHeight + 4 * Theme.spacing)
        color: Theme.panel
        border.color: Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius

        Item {
            id: forms
            // The form shown; the others keep nothing worth keeping (their secret fields are cleared).
            readonly property Item current: root.signedIn ? summary
                : root.form === "signUp" ? signUp : root.form === "reset" ? reset : signIn
            anchors.fill: parent
            anchors.margins: 2 * Theme.spacing
            implicitHeight: current.implicitHeight

            SignInForm {
                id: signIn
                anchors { left: parent.left; right: parent.right; top: parent.top }
                visible: forms.current === signIn
                cloud: root.cloud
                onSignUpRequested: root.form = "signUp"
                onResetRequested: root.form = "reset"
            }
            SignUpForm {
                id: signUp
                anchors { left: parent.left; right: parent.right; top: parent.top }
                visible: forms.current === signUp
                cloud: root.cloud
                onBackRequested: root.form = "signIn"
            }
            ResetPasswordForm {
                id: reset
                anchors { left: parent.left; right: parent.right; top: parent.top }
                visible: forms.current === reset
                cloud: root.cloud
                onBackRequested: root.form = "signIn"
            }
            AccountSummary {
                id: summary
                anchors { left: parent.left; right: parent.right; top: parent.top }
                visible: forms.current === summary
                cloud: root.cloud
            }
        }
    }
}
