import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The signed-in account: who is signed in and how, signing out, and deleting the account after a second,
// explicit confirmation.
ColumnLayout {
    id: root
    objectName: "accountSummary"
    property var cloud: null
    property bool confirmingDeletion: false

    spacing: Theme.spacing

    Connections {
        target: root.cloud
        function onIsUserLoggedInChanged(loggedIn) {
            root.confirmingDeletion = false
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
    FlatButton {
        objectName: "signOutButton"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        text: qsTr("Sign out")
        enabled: root.cloud !== null
        onClicked: root.cloud.logOut()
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
}
