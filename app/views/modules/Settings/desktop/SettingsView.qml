import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.AppSettings 1.0

// The settings screen: the list of pages on the left, the chosen page beside it. Only the chosen page is
// built, so a page that asks the device for something (the mixer's meters) does so only while shown.
Rectangle {
    id: root
    objectName: "settingsView"
    property int currentPage: 0
    readonly property var pages: [
        { title: qsTr("Global settings"), file: "GlobalSettingsPage.qml" },
        { title: qsTr("Footswitch layouts"), file: "FootswitchLayoutsPage.qml" },
        { title: qsTr("Inputs and outputs"), file: "InputsOutputsPage.qml" },
        { title: qsTr("MIDI"), file: "MidiSettingsPage.qml" },
        { title: qsTr("Global EQ"), file: "GlobalEqPage.qml" },
        { title: qsTr("Output mixer"), file: "OutputMixerPage.qml" },
        { title: qsTr("Tuner"), file: "TunerSettingsPage.qml" },
        { title: qsTr("Bluetooth"), file: "BluetoothPage.qml" },
        { title: qsTr("Wi-Fi"), file: "WifiPage.qml" },
        { title: qsTr("Preferences"), file: "UserPreferencesPage.qml" },
        { title: qsTr("Device"), file: "DeviceStatusPage.qml" },
        { title: qsTr("SD card backups"), file: "BackupsPage.qml" },
        { title: qsTr("Credits"), file: "CreditsPage.qml" }
    ]

    color: Theme.background

    // The page last open opens again, also at the next start.
    AppSettings {
        id: kept
        category: "settings"
        property int page: 0
    }
    Component.onCompleted: {
        if (kept.page >= 0 && kept.page < pages.length)
            currentPage = kept.page
        kept.page = Qt.binding(function() { return root.currentPage })
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        ListView {
            id: pageList
            objectName: "settingsPageList"
            Layout.preferredWidth: Theme.libraryWidth * 2 / 3
            Layout.fillHeight: true
            model: root.pages
            clip: true
            delegate: ListRow {
                objectName: "settingsPageRow_" + index
                width: pageList.width
                text: modelData.title
                selected: index === root.currentPage
                onClicked: root.currentPage = index
            }
        }
        Loader {
            id: page
            objectName: "settingsPageLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: root.pages[root.currentPage].file
        }
    }
}
