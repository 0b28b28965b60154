import QtQuick 2.15
import com.quarne.Mailbox 1.0
import Singletones 1.0
import SharedComponents 1.0

// The device screen's place for notices: what a player needs to know while playing (the editor's library,
// cloud and file notices do not arise here), as a snackbar that keeps its text while it fades out.
Item {
    id: root
    objectName: "snackbarHost"

    readonly property bool showing: !mailbox.isEmpty
    readonly property string text: mailbox.isEmpty ? "" : mailbox.message.text
    property string shownText: ""
    onTextChanged: if (text !== "") shownText = text

    implicitWidth: LayoutMetrics.snackbarWidth
    implicitHeight: LayoutMetrics.snackbarHeight

    Mailbox {
        id: mailbox
        tags.include: ["hardware", "presets", "scenes", "looper", "save", "assignments", "wifi"]
        tags.exclude: ["uploads", "footswitch_presets_mode_info", "footswitch_effects_mode_info", "IRImportFiles"]
    }

    Snackbar {
        objectName: "snackbar"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.showing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        text: root.shownText
        critical: !mailbox.isEmpty && mailbox.message.severity === EventSeverity.Critical
        discardable: !mailbox.isEmpty && mailbox.message.discardable
        onDiscardRequested: mailbox.message.discard()
    }
}
