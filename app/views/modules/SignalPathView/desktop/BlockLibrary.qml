import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.NodeSelectionRestrictions 1.0
import com.quarne.UserIR 1.0
import SharedComponents 1.0
import Singletones 1.0

// The block library: the categories, the blocks of the chosen category's group (with their block presets
// below an opened block), a search over all of them and the user impulse responses, and the favourites. A
// block can be chosen only while the selection rules allow it in the target line.
Rectangle {
    id: root
    property string mode: ""              // "add" or "replace"
    property int lineType: 0
    property QtObject nodeToReplace: null

    signal chosen(string quarneId, string name, int irIndex, int blockIndex)
    signal closeRequested()
    // Trying blocks on the target place: each try takes the place of the last, until the user keeps the
    // last one (apply) or goes back to what was there before (cancel).
    signal auditionRequested(string quarneId, string name, int irIndex, int blockIndex)
    signal auditionApplied()
    signal auditionCancelled()
    property bool auditioning: false
    // The block last tried, while the trying goes on: { quarneId, dualCab }. The next try takes its place,
    // so the selection rules leave it out of the chain as they do the block a replace takes the place of.
    property var onTrial: null
    onAuditioningChanged: if (!auditioning) onTrial = null
    onAuditionRequested: {
        var element = root.currentElement
        root.onTrial = { quarneId: quarneId,
                         dualCab: element !== null && element.quarneId === quarneId && element.dualCabinetEnabled }
    }
    // A try sent and not yet reported by the device, and what became of the last one it did not make.
    property bool tryPending: false
    property string tryNote: ""
    // Why the connected device takes no block chosen here (empty when it does), and whether one is connected:
    // the library is browsed all the same, but its Add, Replace and Try are disabled.
    property string editReason: ""
    property bool deviceConnected: true
    readonly property bool canSend: deviceConnected && editReason === ""

    readonly property QtObject loader: backend.device.categoryNodesLoader
    readonly property bool searching: search.text.length > 0 || loader.showFavoritesOnly
    readonly property QtObject listModel: searching ? loader.filterModel : loader.model
    property int currentRow: -1
    readonly property var currentElement: currentRow >= 0 && currentRow < blockList.count
                                          ? listModel.at(currentRow) : null
    readonly property alias canChoose: restrictions.canBeSelected

    // The categories by the names the loader takes, in the library's order.
    readonly property var categories: loader.categoryNames
    readonly property real categoryColumnWidth: {
        var widest = 0
        for (var i = 0; i < categories.length; ++i)
            widest = Math.max(widest, categoryFont.advanceWidth(categories[i]))
        // The row's text margins (ListRow): one and a half spacings before it, two after.
        return Math.max(Theme.libraryWidth * 0.38, Math.ceil(widest) + Theme.spacing * 3.5 + 2)
    }
    FontMetrics {
        id: categoryFont
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
    property string currentCategory: ""

    function openCategory(name) {
        if (loader.loadCategory(name)) {
            currentCategory = name
            currentRow = -1
            blockList.positionViewAtIndex(loader.offset, ListView.Beginning)
        }
    }
    function tryOut(row) {
        var element = listModel.at(row)
        if (!element || !element.quarneId || !restrictions.canBeSelected || !root.canSend)
            return
        var blockIndex = element.nested ? listModel.blockPresetIndex(row) : -1
        root.auditioning = true
        root.auditionRequested(element.quarneId, element.name, element.irFileIndex, blockIndex)
    }
    function applyAudition() {
        root.auditioning = false
        root.auditionApplied()
    }
    function cancelAudition() {
        if (!root.auditioning)
            return
        root.auditioning = false
        root.auditionCancelled()
    }
    function choose(row) {
        var element = listModel.at(row)
        if (!element || !element.quarneId)
            return
        currentRow = row
        if (!restrictions.canBeSelected || !root.canSend)
            return
        var blockIndex = element.nested ? listModel.blockPresetIndex(row) : -1
        root.chosen(element.quarneId, element.name, element.irFileIndex, blockIndex)
    }

    color: Theme.panel
    border.color: Theme.border
    radius: Theme.radius
    onVisibleChanged: if (visible && currentCategory === "") openCategory(categories[0])

    // The user impulse responses as blocks of the search results.
    UserIRCategoryModel {
        id: userIRBlocks
        source: backend.userIRs.model
    }
    Component.onCompleted: loader.filterModel.irSource = userIRBlocks

    NodeSelectionRestrictions {
        id: restrictions
        signalChain: backend.signalChain
        categoriesProvider: backend.nodeCategoriesProvider
        utilizationProvider: backend.processorUtilizationProvider
        quarneId: root.currentElement ? root.currentElement.quarneId : ""
        dualCabEnabled: root.currentElement ? root.currentElement.dualCabinetEnabled : false
        quarneIdToReplace: root.auditioning && root.onTrial !== null ? root.onTrial.quarneId
                         : root.nodeToReplace ? root.nodeToReplace.quarneId : ""
        blockToReplaceDualCabEnabled: root.auditioning && root.onTrial !== null ? root.onTrial.dualCab
                                    : root.nodeToReplace ? root.nodeToReplace.isDualCabinet : false
        signalChainLineType: root.lineType
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            SectionHeader {
                Layout.fillWidth: true
                text: root.mode === "replace" ? qsTr("Replace block") : qsTr("Add block")
            }
            CloseButton {
                objectName: "libraryCloseButton"
                onClicked: {
                    root.cancelAudition()
                    root.closeRequested()
                }
            }
        }
        SearchField {
            id: search
            objectName: "librarySearch"
            Layout.fillWidth: true
            onSearchRequested: {
                root.currentRow = -1
                root.loader.filterModel.filter = text
                root.loader.filterModel.refresh()
            }
        }
        FlatButton {
            objectName: "favoritesToggle"
            Layout.fillWidth: true
            text: qsTr("Favourites only")
            checkable: true
            checked: root.loader.showFavoritesOnly
            onClicked: {
                root.currentRow = -1
                root.loader.showFavoritesOnly = !root.loader.showFavoritesOnly
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing

            ListView {
                id: categoryList
                objectName: "categoryList"
                visible: !root.searching
                // As wide as its longest category's name, so that every name is whole.
                Layout.preferredWidth: root.categoryColumnWidth
                Layout.fillHeight: true
                clip: true
                model: root.categories
                delegate: ListRow {
                    objectName: "category_" + index
                    width: categoryList.width
                    text: modelData
                    marker: Theme.categoryColor(modelData)
                    selected: modelData === root.currentCategory
                    onClicked: root.openCategory(modelData)
                }
            }
            ListView {
                id: blockList
                objectName: "blockList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.listModel
                delegate: ListRow {
                    objectName: "libraryRow_" + model.quarneId + (model.nested ? "_" + model.presetIndex : "")
                    width: blockList.width
                    text: model.nodeName
                    // Many names differ only at their end ("… No Fx", "… No Fx Cab"): a second line keeps
                    // them apart in the narrow column. Units the device names alike show what differs.
                    textLines: 2
                    detailText: model.nameDetail
                    secondaryText: model.nested || model.presetsCount <= 0 ? ""
                                   : model.presetsCount === 1 ? qsTr("1 preset")
                                   : qsTr("%1 presets").arg(model.presetsCount)
                    indent: model.nested ? Theme.spacing * 2 : 0
                    selected: index === root.currentRow
                    showFavorite: true
                    favorite: model.isFavorite
                    onClicked: {
                        root.currentRow = index
                        if (!model.nested && model.presetsCount > 0)
                            model.opened ? root.listModel.close(index) : root.listModel.disclose(index)
                    }
                    onDoubleClicked: root.choose(index)
                    onFavoriteToggleRequested: root.listModel.setBlockPresetFavorite(
                                                   model.quarneId, model.nested ? model.presetIndex : 0, !model.isFavorite)
                }
            }
        }
        Text {
            objectName: "libraryUnservedReason"
            Layout.fillWidth: true
            visible: root.editReason !== ""
            text: root.editReason
            color: Theme.warning
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Text {
            objectName: "restrictionHint"
            Layout.fillWidth: true
            visible: root.currentElement !== null && !root.canChoose
            text: qsTr("This block cannot be used here with the current chain.")
            color: Theme.warning
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Text {
            objectName: "auditionHint"
            Layout.fillWidth: true
            visible: root.auditioning
            text: root.tryPending ? qsTr("Waiting for the device")
                                  : qsTr("Trying blocks: keep the last one tried, or go back to what was there before.")
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Text {
            objectName: "tryNote"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.tryNote
            color: Theme.error
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatButton {
                objectName: "auditionButton"
                Layout.fillWidth: true
                text: qsTr("Try")
                enabled: root.currentElement !== null && root.canChoose && root.canSend
                onClicked: root.tryOut(root.currentRow)
            }
            FlatButton {
                objectName: "chooseBlockButton"
                Layout.fillWidth: true
                accent: true
                visible: !root.auditioning
                text: root.mode === "replace" ? qsTr("Replace") : qsTr("Add")
                enabled: root.currentElement !== null && root.canChoose && root.canSend
                onClicked: root.choose(root.currentRow)
            }
            FlatButton {
                objectName: "applyAuditionButton"
                Layout.fillWidth: true
                accent: true
                visible: root.auditioning
                text: qsTr("Keep")
                onClicked: root.applyAudition()
            }
            FlatButton {
                objectName: "cancelAuditionButton"
                Layout.fillWidth: true
                visible: root.auditioning
                text: qsTr("Cancel")
                onClicked: root.cancelAudition()
            }
        }
    }
}
