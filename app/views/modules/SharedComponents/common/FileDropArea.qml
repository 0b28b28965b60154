import QtQuick 2.15
import Singletones 1.0

// Takes files dropped from the desktop on the item it covers and hands their URLs to `filesDropped`; the
// owner decides what it takes and says why it refuses the rest. While files are dragged over it, it shows
// that it takes drops, with `hint` saying what. Where the device cannot serve what the area takes, `refusal`
// says why: it stands in the hint's place while files are over the area, and a drop takes nothing.
DropArea {
    id: root
    property string hint: ""
    property string refusal: ""
    readonly property bool refusing: refusal !== ""
    // A line of the owner's, outside the area, where the hint stands while files are over the area, in place
    // of what the line says (the owner hides it meanwhile, as `hintShown` tells); null: along the top edge.
    property Item hintPlace: null
    readonly property bool hintShown: banner.visible

    signal filesDropped(var urls)

    keys: ["text/uri-list"]
    onDropped: {
        if (!drop.hasUrls || root.refusing) {
            drop.accepted = false
            return
        }
        drop.accept(Qt.CopyAction)
        var urls = []
        for (var i = 0; i < drop.urls.length; ++i)
            urls.push(drop.urls[i])
        root.filesDropped(urls)
    }

    // While files are over it: a frame around the area, and the hint in a banner in the owner's `hintPlace`,
    // or else along the area's top edge, outside it, so that neither covers the rows or the text the area
    // shows. Only where the window leaves no room above does the banner come inside, at the top.
    Rectangle {
        objectName: "fileDropHighlight"
        anchors.fill: parent
        visible: root.containsDrag
        color: "transparent"
        border.color: root.refusing ? Theme.warning : Theme.dropMarker
        border.width: Theme.focusWidth
        radius: Theme.radius
    }
    Rectangle {
        id: banner
        objectName: "fileDropHint"
        readonly property bool roomAbove: root.containsDrag && root.mapToItem(null, 0, 0).y >= height + Theme.spacing / 2
        // Read when the drag comes in, and again when the place or an item holding it moves (notes or a list
        // that come in move the lines below them): a mapping alone follows neither.
        readonly property point placeAt: {
            if (!root.containsDrag || !root.hintPlace)
                return Qt.point(0, 0)
            for (var item = root.hintPlace; item && item !== root.parent; item = item.parent)
                void (item.y + item.height)
            return root.hintPlace.mapToItem(root, 0, 0)
        }
        readonly property string shownText: root.refusing ? root.refusal : root.hint
        visible: root.containsDrag && shownText !== ""
        x: root.hintPlace ? placeAt.x : 0
        y: root.hintPlace ? placeAt.y + (root.hintPlace.height - height) / 2
                          : roomAbove ? -height - Theme.spacing / 2 : Theme.focusWidth
        width: Math.min(root.width, hintText.implicitWidth + 2 * Theme.spacing)
        height: hintText.implicitHeight + Theme.spacing
        radius: Theme.radius
        color: Theme.panelRaised
        border.color: root.refusing ? Theme.warning : Theme.dropMarker
        border.width: Theme.borderWidth
        Text {
            id: hintText
            objectName: "fileDropHintText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 2 * Theme.spacing)
            // A reason is said whole, on as many lines as the area's width needs.
            wrapMode: root.refusing ? Text.WordWrap : Text.NoWrap
            elide: root.refusing ? Text.ElideNone : Text.ElideRight
            text: banner.shownText
            color: root.refusing ? Theme.warning : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
}
