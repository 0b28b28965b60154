import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// MIDI: the receive channel, where clock and program and control changes go and come from, and the names
// of the sixteen channels.
SettingsPageFrame {
    id: root
    objectName: "midiSettingsPage"
    property var io: backend.globalSettings ? backend.globalSettings.ioSettings : null
    readonly property var channels: io ? io.midiChannels : null
    readonly property var optionChoices: [{ text: qsTr("Off"), value: MidiOptions.Off }, { text: "MIDI", value: MidiOptions.Midi },
                                          { text: "USB", value: MidiOptions.Usb }, { text: "MIDI + USB", value: MidiOptions.Midi_Usb }]

    title: qsTr("MIDI")
    unservedAction: "changeSettings"
    enabled: io !== null

    SettingsGroup {
        title: qsTr("Routing")
        EnumSetting {
            objectName: "midiOutSetting"
            label: qsTr("MIDI out")
            options: [{ text: qsTr("Out"), value: MidiOut.Out }, { text: qsTr("Thru"), value: MidiOut.Thru },
                      { text: qsTr("Merge"), value: MidiOut.Merge }]
            value: root.io ? root.io.midiOut : -1
            refusals: root.io; setting: "midiOut"
            onValueRequested: root.io.midiOut = value
        }
        EnumSetting {
            objectName: "receiveChannelSetting"
            label: qsTr("Receive channel")
            options: {
                var list = [{ text: qsTr("Omni"), value: 0 }]
                for (var channel = 1; channel <= 16; ++channel)
                    list.push({ text: String(channel), value: channel })
                return list
            }
            value: root.io ? root.io.midiReceiveChannel : -1
            refusals: root.io; setting: "midiReceiveChannel"
            onValueRequested: root.io.midiReceiveChannel = value
        }
        EnumSetting { objectName: "sendClockSetting"; label: qsTr("Send clock"); options: root.optionChoices
            value: root.io ? root.io.sendMidiClock : -1; refusals: root.io; setting: "sendMidiClock"; onValueRequested: root.io.sendMidiClock = value }
        EnumSetting {
            objectName: "receiveClockSetting"
            label: qsTr("Receive clock")
            options: [{ text: qsTr("Off"), value: MidiReceiveClock.Off }, { text: "MIDI", value: MidiReceiveClock.Midi },
                      { text: "USB", value: MidiReceiveClock.Usb }]
            value: root.io ? root.io.receiveMidiClock : -1
            refusals: root.io; setting: "receiveMidiClock"
            onValueRequested: root.io.receiveMidiClock = value
        }
        EnumSetting { objectName: "sendPcSetting"; label: qsTr("Send program changes"); options: root.optionChoices
            value: root.io ? root.io.sendMidiPresetChange : -1; refusals: root.io; setting: "sendMidiPresetChange"; onValueRequested: root.io.sendMidiPresetChange = value }
        EnumSetting { objectName: "receivePcSetting"; label: qsTr("Receive program changes"); options: root.optionChoices
            value: root.io ? root.io.receiveMidiPresetChange : -1; refusals: root.io; setting: "receiveMidiPresetChange"; onValueRequested: root.io.receiveMidiPresetChange = value }
        EnumSetting { objectName: "receiveCcSetting"; label: qsTr("Receive control changes"); options: root.optionChoices
            value: root.io ? root.io.receiveMidiControlChange : -1; refusals: root.io; setting: "receiveMidiControlChange"; onValueRequested: root.io.receiveMidiControlChange = value }
    }
    SettingsGroup {
        title: qsTr("Channel names")
        Repeater {
            model: root.channels
            delegate: RowLayout {
                width: Theme.libraryWidth
                Text {
                    text: model.number
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    Layout.preferredWidth: Theme.buttonHeight
                }
                TextField {
                    objectName: "channelName_" + model.number
                    Layout.fillWidth: true
                    text: model.name
                    placeholderText: qsTr("Channel %1").arg(model.number)
                    // The name shows again as the device reports it.
                    // Only asked for: the field shows the device's name until the device confirms the new one.
                    onEditingFinished: {
                        if (text !== model.name) {
                            channelNameNote.expect(text)
                            root.channels.renameChannel(model.number, text)
                        }
                        text = Qt.binding(function() { return model.name })
                    }
                }
                UnconfirmedNote {
                    id: channelNameNote
                    objectName: "channelNameNote_" + model.number
                    refusals: root.io
                    setting: "midiChannelName"
                    value: model.name
                }
            }
        }
    }
}
