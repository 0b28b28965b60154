import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Settings 1.0
import Singletones 1.0
import SettingsComponents 1.0

// The credits.
SettingsPageFrame {
    id: root
    objectName: "creditsPage"
    title: qsTr("Credits")

    Text {
        objectName: "creditsText"
        Layout.fillWidth: true
        text: CreditsProvider.credits
        wrapMode: Text.WordWrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
