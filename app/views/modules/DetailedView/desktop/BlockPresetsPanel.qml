import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Settings 1.0
import SharedComponents 1.0
import Singletones 1.0

// The selected block's block presets, as the device lists them for its unit: save the block's settings
// as a new one, or over the chosen one (update), load the chosen one onto the block, rename, delete (after
// asking) and move it. The block library tries a block preset on a block first (Replace, then keep or
// cancel). The device holds at most `totalBlockPresetsLimit` of them over all units: at the limit, saving
// says so.
Column {
    id: root
    property QtObject node: null
    readonly property QtObject creator: backend.blockPresetCreator
    readonly property string quarneId: node ? node.quarneId : ""
    property var names: []
    property int selected: -1
    readonly property bool limitReached: revision >= 0 && root.creator.blockPresetsLimitReached()
    property int revision: 0
    property alias removalDialog: removal
    property alias updateDialog: overwrite
    // The block preset asked onto the block, until the device reports the block with its settings; then
    // the one the block last took.
    property string loadingName: ""
    property string loadedName: ""
    // Reports of the block and of its unit's list: what a load, and a save, rename, move or delete, wait
    // for. An update changes nothing the device reports, so it is not watched.
    property int blockReports: 0
    property int listReports: 0
    // What became of the last request the device did not follow in its time.
    property string note: ""
    // Why the connected device keeps no block presets, empty when it does. Where it keeps none, or no device
    // is connected, the panel's actions are disabled before any click; the line under the list says why.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("blockPresets") : ""
    readonly property bool editable: backend.device.isConnected && unservedReason === ""

    function sendListRequest() {
        root.note = ""
        listWatch.expectChange()
    }

    function refresh() {
        root.names = root.quarneId !== "" ? root.creator.getPresetsForBlock(root.quarneId) : []
        if (root.selected >= root.names.length)
            root.selected = root.names.length - 1
        root.revision++
    }
    // The library's list of the unit's category, with the unit's block presets opened below it: there its
    // block presets are removed and moved.
    function unitList() {
        var loader = backend.device.categoryNodesLoader
        var category = loader.getNodeCategoryName(root.quarneId)
        if (category === "")
            return null
        loader.loadCategory(category)
        if (!loader.isCategoryLoaded(category))
            return null
        loader.model.disclose(root.quarneId)
        return loader.model
    }
    function move(from, to) {
        var list = unitList()
        if (!list)
            return
        sendListRequest()
        list.moveBlockPreset(root.quarneId, from + 1, to + 1)
    }

    function load() {
        root.loadingName = root.names[root.selected]
        root.loadedName = ""
        root.note = ""
        loadWatch.expectChange()
        root.node.loadBlockPreset(root.selected + 1)
    }

    onNodeChanged: {
        root.loadingName = ""
        root.loadedName = ""
        root.note = ""
    }

    ConfirmationWatch {
        id: loadWatch
        value: root.blockReports
        onUnconfirmedChanged: {
            if (!unconfirmed || root.loadingName === "")
                return
            root.loadingName = ""
            root.note = qsTr("Not confirmed by the device")
        }
    }
    ConfirmationWatch {
        id: listWatch
        value: root.listReports
        onUnconfirmedChanged: if (unconfirmed) root.note = qsTr("Not confirmed by the device")
    }
    onQuarneIdChanged: {
        root.selected = -1
        refresh()
        if (root.quarneId !== "")
            root.creator.requestPresetsForBlock(root.quarneId)
    }
    // The device answers a load by reporting the block anew, with the preset's settings.
    Connections {
        target: root.node
        function onUpdated() {
            root.blockReports++
            if (root.loadingName === "")
                return
            root.loadedName = root.loadingName
            root.loadingName = ""
        }
    }
    Connections {
        target: root.creator
        function onBlockPresetNamesReceived(quarneId, displayNames) {
            if (quarneId === root.quarneId) {
                root.listReports++
                root.refresh()
            } else {
                root.revision++
            }
        }
    }

    spacing: Theme.spacing
    // Whether the view shows it now: the detailed view gives it a page of its own.
    property bool shown: true
    visible: shown && node !== null && !node.isSplitMix

    SectionHeader { width: parent.width; text: qsTr("Block presets") }
    Repeater {
        model: root.names
        delegate: ListRow {
            objectName: "blockPreset_" + index
            width: Math.min(root.width, Theme.libraryWidth * 1.5)
            text: modelData
            selected: index === root.selected
            onClicked: {
                root.selected = index
                nameField.text = modelData
            }
        }
    }
    // Where the device keeps no block presets, the reason stands in the line that would say there are none.
    Text {
        objectName: "noBlockPresetsText"
        width: parent.width
        visible: root.names.length === 0 || root.unservedReason !== ""
        text: root.unservedReason !== "" ? root.unservedReason : qsTr("No block presets of this block yet.")
        color: root.unservedReason !== "" ? Theme.warning : Theme.textDim
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Flow {
        objectName: "blockPresetActions"
        width: parent.width
        spacing: Theme.spacing
        enabled: root.editable
        TextField {
            id: nameField
            objectName: "blockPresetNameField"
            width: Theme.libraryWidth * 0.75
            placeholderText: qsTr("Block preset name")
        }
        FlatButton {
            objectName: "saveBlockPresetButton"
            text: qsTr("Save as new")
            accent: true
            enabled: nameField.text.trim() !== "" && !root.limitReached
            onClicked: {
                root.sendListRequest()
                root.creator.saveBlockPreset(root.node.nodeId, nameField.text.trim())
            }
        }
        FlatButton {
            objectName: "loadBlockPresetButton"
            text: qsTr("Load")
            enabled: root.selected >= 0
            onClicked: root.load()
        }
        FlatButton {
            objectName: "updateBlockPresetButton"
            text: qsTr("Update")
            enabled: root.selected >= 0
            onClicked: overwrite.ask()
        }
        FlatButton {
            objectName: "renameBlockPresetButton"
            text: qsTr("Rename")
            enabled: root.selected >= 0 && nameField.text.trim() !== "" && nameField.text.trim() !== root.names[root.selected]
            onClicked: {
                root.sendListRequest()
                root.creator.renameBlockPreset(root.quarneId, root.selected + 1, nameField.text.trim())
            }
        }
        FlatButton {
            objectName: "moveBlockPresetUpButton"
            text: qsTr("Move up")
            enabled: root.selected > 0
            onClicked: { root.move(root.selected, root.selected - 1); root.selected-- }
        }
        FlatButton {
            objectName: "moveBlockPresetDownButton"
            text: qsTr("Move down")
            enabled: root.selected >= 0 && root.selected < root.names.length - 1
            // a place counts before the move: one past the next puts it behind the next
            onClicked: { root.move(root.selected, root.selected + 2); root.selected++ }
        }
        FlatButton {
            objectName: "deleteBlockPresetButton"
            text: qsTr("Delete")
            enabled: root.selected >= 0
            onClicked: removal.ask()
        }
    }
    Text {
        objectName: "blockPresetLoadText"
        visible: text !== ""
        width: parent.width
        text: root.loadingName !== "" ? qsTr("Loading \"%1\" onto the block…").arg(root.loadingName)
              : root.loadedName !== "" ? qsTr("The block has the settings of \"%1\".").arg(root.loadedName) : ""
        color: Theme.textDim
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Text {
        objectName: "blockPresetNote"
        visible: text !== ""
        width: parent.width
        text: root.note
        color: Theme.error
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Text {
        objectName: "blockPresetLimitText"
        visible: root.limitReached
        width: parent.width
        text: qsTr("The device holds %1 block presets, the most it can: delete one to save another.")
              .arg(root.creator.totalBlockPresetsLimit)
        color: Theme.warning
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    ConfirmDialog {
        id: removal
        objectName: "deleteBlockPresetDialog"
        title: qsTr("Delete the block preset?")
        text: root.selected >= 0 ? qsTr("\"%1\" will be deleted from the device. This cannot be undone.")
                                   .arg(root.names[root.selected]) : ""
        confirmText: qsTr("Delete")
        onAccepted: {
            var list = root.unitList()
            var row = list ? list.nestedPresetListIndex(root.quarneId, root.selected + 1) : -1
            if (row < 0)
                return
            root.sendListRequest()
            list.removePreset(row)
        }
    }
    ConfirmDialog {
        id: overwrite
        objectName: "updateBlockPresetDialog"
        title: qsTr("Update the block preset?")
        text: root.selected >= 0 ? qsTr("\"%1\" will take the block's settings as they are now; its own settings are lost.")
                                   .arg(root.names[root.selected]) : ""
        confirmText: qsTr("Update")
        onAccepted: root.creator.updateBlockPreset(root.node.nodeId, root.selected + 1)
    }
}
