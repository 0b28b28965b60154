import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The cloud screen: the cloud preset library, the device's backups in the cloud and the account. The
// library can be browsed signed out; backups need an account.
Rectangle {
    id: root
    objectName: "cloudPresets"
    // The composition root's cloud client; null while there is none.
    readonly property var cloud: backend.cloudClient !== undefined ? backend.cloudClient : null
    readonly property bool signedIn: cloud !== null && cloud.isUserLoggedIn
    // "library", "backups" or "account".
    property string page: "library"

    color: Theme.background

    onSignedInChanged: {
        if (!signedIn && page === "backups")
            page = "account"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            FlatButton {
                objectName: "cloudLibraryTab"
                text: qsTr("Cloud library")
                checked: root.page === "library"
                onClicked: root.page = "library"
            }
            FlatButton {
                objectName: "cloudBackupsTab"
                text: qsTr("Backups")
                enabled: root.signedIn
                checked: root.page === "backups"
                onClicked: root.page = "backups"
            }
            Item { Layout.fillWidth: true }
            StatusLight {
                objectName: "cloudOnlineLight"
                lit: root.cloud !== null && root.cloud.isInternetConnected
                litColor: Theme.ok
            }
            Text {
                objectName: "cloudOnlineText"
                text: root.cloud !== null && root.cloud.isInternetConnected ? qsTr("Online") : qsTr("Offline")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            FlatButton {
                objectName: "cloudAccountTab"
                text: root.signedIn ? (root.cloud.userDisplayName.trim() !== "" ? root.cloud.userDisplayName.trim()
                                                                                  : qsTr("Account"))
                                    : qsTr("Sign in")
                accent: !root.signedIn
                checked: root.page === "account"
                onClicked: root.page = "account"
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.page === "library" ? 0 : root.page === "backups" ? 1 : 2

            CloudLibrary {
                cloud: root.cloud
                signedIn: root.signedIn
                onSignInRequested: root.page = "account"
            }
            CloudBackups {
                cloud: root.cloud
                active: root.page === "backups" && root.signedIn
            }
            CloudAccountPanel {
                cloud: root.cloud
                signedIn: root.signedIn
            }
        }
    }
}
