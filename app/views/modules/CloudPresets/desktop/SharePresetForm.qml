import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// Sharing the device's current preset with the cloud library: its name, a description, a genre and the
// song it is for. The preset's document is asked from the device when the user shares.
ColumnLayout {
    id: root
    objectName: "sharePresetForm"
    property var cloud: null
    property var genreNames: []
    property int genreIndex: -1
    // Waiting for the device's document of the current preset.
    property bool waitingForPreset: false
    property string message: ""

    signal done()
    signal shared()

    spacing: Theme.spacing

    function share() {
        if (!root.cloud || name.text.trim() === "")
            return
        root.waitingForPreset = true
        root.message = qsTr("Reading the preset from the device…")
        backend.signalChain.requestCurrentPresetDSP()
    }

    function send(presetDocument) {
        var data = root.cloud.getEmptyPresetData()
        data.name = name.text.trim()
        data.description = description.text
        data.genre = root.genreIndex >= 0 ? root.genreNames[root.genreIndex] : ""
        data.songName = song.text
        data.artistName = artist.text
        data.signalPathData = presetDocument
        root.cloud.sharePreset(data)
        root.message = qsTr("Sharing…")
    }

    onVisibleChanged: {
        if (visible) {
            name.text = backend.signalChain.presetName
            root.message = ""
        }
    }

    Connections {
        target: backend.signalChain
        function onCurrentPresetDSPChanged(presetData) {
            if (!root.waitingForPreset)
                return
            root.waitingForPreset = false
            root.send(presetData)
        }
    }
    Connections {
        target: root.cloud
        function onPresetShared(data) {
            description.clear()
            song.clear()
            artist.clear()
            root.genreIndex = -1
            root.message = qsTr("Shared with the cloud library.")
            root.shared()
        }
    }

    SectionHeader {
        Layout.fillWidth: true
        text: qsTr("Share the current preset")
    }
    TextField {
        id: name
        objectName: "shareName"
        Layout.fillWidth: true
        placeholderText: qsTr("Preset name")
    }
    TextField {
        id: description
        objectName: "shareDescription"
        Layout.fillWidth: true
        placeholderText: qsTr("Description")
    }
    ChoiceList {
        objectName: "shareGenre"
        Layout.fillWidth: true
        label: qsTr("Genre")
        placeholder: qsTr("No genre")
        values: root.genreNames
        currentIndex: root.genreIndex
        onChoiceRequested: root.genreIndex = index
    }
    TextField {
        id: song
        objectName: "shareSong"
        Layout.fillWidth: true
        placeholderText: qsTr("Song")
    }
    TextField {
        id: artist
        objectName: "shareArtist"
        Layout.fillWidth: true
        placeholderText: qsTr("Artist")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        FlatButton {
            objectName: "shareButton"
            Layout.fillWidth: true
            accent: true
            text: qsTr("Share")
            enabled: root.cloud !== null && !root.waitingForPreset && name.text.trim() !== ""
                     && backend.device.isConnected
            onClicked: root.share()
        }
        FlatButton {
            objectName: "shareCloseButton"
            Layout.fillWidth: true
            text: qsTr("Close")
            onClicked: {
                root.waitingForPreset = false
                root.done()
            }
        }
    }
    FormMessage {
        objectName: "shareMessage"
        Layout.fillWidth: true
        text: root.message
    }
    Item { Layout.fillHeight: true }
}
