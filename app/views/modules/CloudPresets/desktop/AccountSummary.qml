import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The signed-in account: who is signed in and how, changing the password (e-mail accounts), signing out
// here, ending this session's sign-in for good, signing out everywhere, and deleting the account after a
// second, explicit confirmation.
ColumnLayout {
    id: root
    objectName: "accountSummary"
    property var cloud: null
    property bool confirmingDeletion: false
    property string message: ""
    property bool failure: false
    property bool changingPassword: false
    // A sign-out everywhere asked for (by the user, or after a changed password) whose answer is awaited.
    property bool signingOutEverywhere: false

    function changePassword() {
        if (!root.cloud || currentPassword.length === 0 || newPassword.length === 0
                || newPassword.text !== repeatedPassword.text)
            return
        root.changingPassword = true
        root.failure = false
        root.message = qsTr("Changing the password…")
        root.cloud.changePassword(currentPassword.text, newPassword.text)
        currentPassword.clear()
        newPassword.clear()
        repeatedPassword.clear()
    }

    spacing: Theme.spacing

    Connections {
        target: root.cloud
        function onIsUserLoggedInChanged(loggedIn) {
            root.confirmingDeletion = false
            root.changingPassword = false
            root.signingOutEverywhere = false
        }
        // The cloud client says why, telling a cloud it could not reach from a refused password.
        function onPasswordChangeFailed() {
            root.changingPassword = false
            root.failure = true
            root.message = root.cloud.accountProblem()
        }
        function onPasswordChanged() {
            root.changingPassword = false
            root.signingOutEverywhere = true
            root.failure = false
            root.message = qsTr("Password changed. Signing out every device signed in to the account…")
        }
        function onGlobalSignOutFailed() {
            root.signingOutEverywhere = false
            root.failure = true
            root.message = root.cloud.accountProblem()
        }
        // Ending this session while still signed in here; signed out, the sign-in form tells it.
        function onRevokeFailed() {
            if (!root.cloud.isUserLoggedIn)
                return
            root.failure = true
            root.message = root.cloud.accountProblem()
        }
    }

    SectionHeader {
        Layout.fillWidth: true
        text: qsTr("Cloud account")
    }
    Text {
        objectName: "accountName"
        Layout.fillWidth: true
        text: root.cloud && root.cloud.userDisplayName.trim() !== "" ? root.cloud.userDisplayName.trim()
                                                                     : qsTr("Signed in")
        color: Theme.text
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
    }
    Text {
        objectName: "accountKind"
        Layout.fillWidth: true
        text: root.cloud && root.cloud.isAwsTokenType ? qsTr("Signed in with e-mail and password")
                                                      : qsTr("Signed in in the browser")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    SectionHeader {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        visible: root.cloud !== null && root.cloud.isAwsTokenType
        text: qsTr("Change password")
    }
    PasswordField {
        id: currentPassword
        objectName: "currentPassword"
        Layout.fillWidth: true
        visible: root.cloud !== null && root.cloud.isAwsTokenType
        placeholderText: qsTr("Current password")
        onAccepted: newPassword.forceActiveFocus()
    }
    PasswordField {
        id: newPassword
        objectName: "newPassword"
        Layout.fillWidth: true
        visible: currentPassword.visible
        placeholderText: qsTr("New password")
        onAccepted: repeatedPassword.forceActiveFocus()
    }
    PasswordField {
        id: repeatedPassword
        objectName: "repeatedPassword"
        Layout.fillWidth: true
        visible: currentPassword.visible
        placeholderText: qsTr("New password again")
        onAccepted: root.changePassword()
    }
    FormMessage {
        objectName: "passwordMismatch"
        Layout.fillWidth: true
        visible: currentPassword.visible && repeatedPassword.length > 0 && newPassword.text !== repeatedPassword.text
        failure: true
        text: qsTr("The new passwords differ.")
    }
    FlatButton {
        objectName: "changePasswordButton"
        Layout.fillWidth: true
        visible: currentPassword.visible
        text: root.changingPassword ? qsTr("Changing…") : qsTr("Change password")
        enabled: !root.changingPassword && currentPassword.length > 0 && newPassword.length > 0
                 && newPassword.text === repeatedPassword.text
        onClicked: root.changePassword()
    }
    FormMessage {
        objectName: "accountMessage"
        Layout.fillWidth: true
        text: root.message
        failure: root.failure
    }
    FlatButton {
        objectName: "signOutButton"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        text: qsTr("Sign out")
        enabled: root.cloud !== null
        onClicked: root.cloud.logOut()
    }
    FlatButton {
        objectName: "revokeSessionButton"
        Layout.fillWidth: true
        visible: root.cloud !== null && root.cloud.isAwsTokenType
        text: qsTr("Sign out and end this session")
        // The session's refresh token is withdrawn at the service, so a copy of it is worth nothing.
        onClicked: { root.cloud.revokeToken(); root.cloud.logOut() }
    }
    FlatButton {
        objectName: "globalSignOutButton"
        Layout.fillWidth: true
        visible: root.cloud !== null && root.cloud.isAwsTokenType
        text: root.signingOutEverywhere ? qsTr("Signing out everywhere…") : qsTr("Sign out everywhere…")
        enabled: !root.signingOutEverywhere
        onClicked: globalSignOutConfirm.ask()
    }
    FlatButton {
        objectName: "deleteAccountButton"
        Layout.fillWidth: true
        visible: !root.confirmingDeletion
        text: qsTr("Delete account…")
        enabled: root.cloud !== null
        onClicked: root.confirmingDeletion = true
    }
    FormMessage {
        objectName: "deleteAccountWarning"
        Layout.fillWidth: true
        visible: root.confirmingDeletion
        failure: true
        text: qsTr("Deleting the account removes your shared presets and cloud backups for good.")
    }
    RowLayout {
        Layout.fillWidth: true
        visible: root.confirmingDeletion
        spacing: Theme.spacing

        FlatButton {
            objectName: "confirmDeleteAccountButton"
            Layout.fillWidth: true
            accent: true
            text: qsTr("Delete for good")
            onClicked: {
                root.confirmingDeletion = false
                root.cloud.deleteUser()
            }
        }
        FlatButton {
            objectName: "keepAccountButton"
            Layout.fillWidth: true
            text: qsTr("Keep the account")
            onClicked: root.confirmingDeletion = false
        }
    }

    ConfirmDialog {
        id: globalSignOutConfirm
        objectName: "globalSignOutConfirm"
        title: qsTr("Sign out everywhere?")
        text: qsTr("Every computer, phone and device signed in to this account is signed out, this one too; each must sign in again.")
        confirmText: qsTr("Sign out everywhere")
        destructive: false
        onAccepted: {
            root.failure = false
            root.signingOutEverywhere = true
            root.message = qsTr("Signing out everywhere…")
            root.cloud.globalSignOut()
        }
    }
}
