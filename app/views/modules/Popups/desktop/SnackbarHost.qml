import QtQuick 2.15
import com.quarne.Mailbox 1.0
import Singletones 1.0
import SharedComponents 1.0

// The window's place for notices: every notice the mailbox holds for the tags below. The notice posted last
// sits in the host's own place, outlined, so that a notice which stays for the whole session ("No Internet
// Connection Detected") never hides a newer one; the others are counted beside it ("2 more") and hang below
// it, in the mailbox's order, only while that count is opened: below the host lie a screen's own controls.
// Notices that belong to a screen of their own (uploads, the footswitch modes, the impulse-response import)
// are left to that screen.
Item {
    id: root
    objectName: "snackbarHost"

    // Every notice shown, the top one included.
    readonly property int count: notices.count
    readonly property bool showing: count > 0
    // The row of the notice in the host's own place: the newest.
    readonly property int topRow: count === 0 ? -1 : notices.newestRow >= 0 ? notices.newestRow : 0
    // Read again whenever the rows change: the top row's number may stay while its notice changes.
    property int revision: 0
    readonly property var topNotice: { void revision; return topRow >= 0 ? notices.get(topRow) : ({}) }
    readonly property string text: topRow >= 0 && topNotice.text !== undefined ? topNotice.text : ""
    // What the snackbar shows: the last notice's text, kept while the snackbar fades out after it went.
    property string shownText: ""
    onTextChanged: if (text !== "") shownText = text
    // Whether the other notices hang below the top one.
    property bool expanded: false
    onCountChanged: if (count < 2) expanded = false

    implicitWidth: LayoutMetrics.snackbarWidth
    implicitHeight: LayoutMetrics.snackbarHeight

    readonly property var includedTags: ["hardware", "presets", "scenes", "songs", "setlists", "looper", "sdcard", "export", "save",
                       "block_presets", "assignments", "second_mic", "second_cab", "cabinet_settings", "wifi",
                       "edit_drawer", "IR", "cloud"]
    readonly property var excludedTags: ["uploads", "footswitch_presets_mode_info", "footswitch_effects_mode_info",
                                         "IRImportFiles"]

    NoticeList {
        id: notices
        tags.include: root.includedTags
        tags.exclude: root.excludedTags
    }
    Connections {
        target: notices
        function onDataChanged() { root.revision++ }
        function onRowsInserted() { root.revision++ }
        function onRowsRemoved() { root.revision++ }
        function onRowsMoved() { root.revision++ }
    }

    Snackbar {
        objectName: "snackbar"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom
                  right: moreButton.visible ? moreButton.left : parent.right
                  rightMargin: moreButton.visible ? Theme.spacing / 2 : 0 }
        visible: opacity > 0
        opacity: root.showing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        text: root.shownText
        critical: root.topNotice.severity === EventSeverity.Critical
        discardable: root.topNotice.discardable === true
        onDiscardRequested: notices.discard(root.topRow)
        border.color: root.showing && root.count > 1 ? Theme.accent : Theme.border
    }
    FlatButton {
        id: moreButton
        objectName: "moreNoticesButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: root.count > 1
        checkable: true
        checked: root.expanded
        text: qsTr("%1 more").arg(root.count - 1)
        onClicked: root.expanded = !root.expanded
    }

    // The notices below the top one, in the mailbox's order, while they are asked for (and built only then).
    Loader {
        objectName: "moreNotices"
        y: root.height + Theme.spacing / 2
        width: root.width
        visible: root.expanded
        active: root.expanded
        sourceComponent: Column {
            spacing: Theme.spacing / 2
            Repeater {
                model: notices
                delegate: Snackbar {
                    objectName: "notice_" + index
                    width: parent.width
                    height: index !== root.topRow ? root.height : 0
                    visible: index !== root.topRow
                    text: model.text
                    critical: model.severity === EventSeverity.Critical
                    discardable: model.discardable
                    onDiscardRequested: notices.discard(index)
                }
            }
        }
    }
}
