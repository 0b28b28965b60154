import QtQuick 2.15
import Singletones 1.0

// A row of a list: a main text, an optional second text, an optional favourite star, and the looks of a
// row that is loaded on the device (`loaded`: the accent bar and text), picked by the user (`selected`:
// the selection colour), the keyboard's current row of a focused list (`current`: the focus ring) and a
// disabled one. Each look stays apart from the others, so a row can be loaded and picked at once. Clicks on the row and on the star are reported to the owner; `clickModifiers` holds the
// keyboard modifiers of the last click on the row. With `draggable`, a press that moves further than the
// platform's drag distance drags the row instead of clicking it: `dragMoved` and `dragDropped` give the
// pointer in the owner's `dragSpace` item, and the owner decides where the row lands.
// A main text that does not fit takes up to `textLines` lines (the row grows to hold them) and, cut even
// so, shows whole in a tooltip while the pointer rests on the row; `detailText` goes under it, smaller.
Rectangle {
    id: root
    property string text: ""
    property string secondaryText: ""
    // A small line under the main text, for what tells the row from another of the same text.
    property string detailText: ""
    property bool selected: false
    property bool loaded: false
    property bool current: false
    property bool showFavorite: false
    property bool favorite: false
    // The star was toggled and the device has not said so yet.
    property bool favoritePending: false
    property int indent: 0
    property color marker: "transparent"
    property int clickModifiers: Qt.NoModifier
    // The widest the main text may be, for an owner that puts items of its own after it; `textEnd` is
    // where the text as shown ends.
    property real textMaximumWidth: Number.POSITIVE_INFINITY
    readonly property real textEnd: mainText.x + Math.min(mainText.implicitWidth, mainText.width)
    property int textLines: 1
    // The whole main text is in the tooltip shown now.
    readonly property bool wholeTextShown: wholeText.item !== null && wholeText.item.visible
                                           && wholeText.item.text === root.text
    property bool draggable: false
    property Item dragSpace: null
    readonly property bool dragging: area.dragging

    signal clicked()
    signal doubleClicked()
    signal favoriteToggleRequested()
    signal dragMoved(real x, real y)
    signal dragDropped(real x, real y)

    implicitWidth: Theme.libraryWidth
    implicitHeight: Math.max(Theme.rowHeight,
                             mainText.implicitHeight + (detail.visible ? detail.implicitHeight : 0) + Theme.spacing)
    color: dragging ? Theme.panelRaised : selected ? Theme.selection : (area.containsMouse ? Theme.controlHover : "transparent")
    border.color: dragging ? Theme.dropMarker : "transparent"
    border.width: dragging ? Theme.borderWidth : 0
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        objectName: "rowMarker"
        width: Theme.spacing / 2
        height: parent.height
        color: root.loaded ? Theme.loaded : root.marker
    }
    FocusRing {
        shown: root.current
        // inside the row: the rows above and below would cover a ring outside it
        outset: -Theme.focusWidth / 2
    }
    Text {
        id: mainText
        anchors {
            left: parent.left; leftMargin: Theme.spacing * 1.5 + root.indent
            verticalCenter: parent.verticalCenter; verticalCenterOffset: detail.visible ? -detail.implicitHeight / 2 : 0
        }
        width: Math.min(root.textMaximumWidth,
                        parent.width - anchors.leftMargin - (star.visible ? star.width : 0) - secondary.implicitWidth - 2 * Theme.spacing)
        text: root.text
        objectName: "rowText"
        color: root.loaded ? Theme.loaded : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        font.bold: root.loaded
        elide: Text.ElideRight
        wrapMode: root.textLines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.textLines
    }
    Text {
        id: detail
        objectName: "rowDetailText"
        visible: text !== ""
        anchors { left: mainText.left; top: mainText.bottom }
        width: mainText.width
        text: root.detailText
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    // Made only while it is wanted: most rows are whole and most are never pointed at.
    Loader {
        id: wholeText
        active: area.containsMouse && mainText.truncated
        // A file of its own: the first rows drawn load no tooltip's module.
        source: "RowToolTip.qml"
        onLoaded: item.row = root
    }
    Text {
        id: secondary
        objectName: "rowSecondaryText"
        anchors { right: star.visible ? star.left : parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: root.secondaryText
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    MouseArea {
        id: area
        property bool dragging: false
        // The press became a drag: its release is no click.
        property bool dragged: false
        property point pressPoint
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: root.draggable
        onPressed: { dragging = false; dragged = false; pressPoint = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: {
            if (!pressed || !root.draggable)
                return
            if (!dragging && Math.abs(mouse.y - pressPoint.y) + Math.abs(mouse.x - pressPoint.x) < Qt.styleHints.startDragDistance)
                return
            dragging = true
            dragged = true
            var p = mapToItem(root.dragSpace, mouse.x, mouse.y)
            root.dragMoved(p.x, p.y)
        }
        onReleased: {
            if (!dragging)
                return
            var p = mapToItem(root.dragSpace, mouse.x, mouse.y)
            dragging = false
            root.dragDropped(p.x, p.y)
        }
        onCanceled: dragging = false
        onClicked: {
            if (dragged)
                return
            root.clickModifiers = mouse.modifiers
            root.clicked()
        }
        onDoubleClicked: root.doubleClicked()
    }
    Text {
        id: star
        objectName: "favoriteStar"
        visible: root.showFavorite
        anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: root.favorite ? "\u2605" : "\u2606"
        opacity: root.favoritePending ? 0.4 : 1
        color: root.favorite ? Theme.favorite : Theme.textDim
        font.pixelSize: Theme.fontLarge
        MouseArea {
            anchors.fill: parent
            anchors.margins: -Theme.spacing / 2
            onClicked: root.favoriteToggleRequested()
        }
    }
}
