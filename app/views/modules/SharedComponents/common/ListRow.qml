import QtQuick 2.15
import Singletones 1.0

// A row of a list: a main text, an optional second text, an optional favourite star, the selected and
// disabled looks. Clicks on the row and on the star are reported to the owner; `clickModifiers` holds the
// keyboard modifiers of the last click on the row.
Rectangle {
    id: root
    property string text: ""
    property string secondaryText: ""
    property bool selected: false
    property bool showFavorite: false
    property bool favorite: false
    property int indent: 0
    property color marker: "transparent"
    property int clickModifiers: Qt.NoModifier

    signal clicked()
    signal doubleClicked()
    signal favoriteToggleRequested()

    implicitWidth: Theme.libraryWidth
    implicitHeight: Theme.rowHeight
    color: selected ? Theme.selection : (area.containsMouse ? Theme.controlHover : "transparent")
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        width: Theme.spacing / 2
        height: parent.height
        color: root.marker
    }
    Text {
        id: mainText
        anchors { left: parent.left; leftMargin: Theme.spacing * 1.5 + root.indent; verticalCenter: parent.verticalCenter }
        width: parent.width - anchors.leftMargin - (star.visible ? star.width : 0) - secondary.implicitWidth - 2 * Theme.spacing
        text: root.text
        color: root.selected ? Theme.accent : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        elide: Text.ElideRight
    }
    Text {
        id: secondary
        anchors { right: star.visible ? star.left : parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: root.secondaryText
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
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
        color: root.favorite ? Theme.accent : Theme.textDim
        font.pixelSize: Theme.fontLarge
        MouseArea {
            anchors.fill: parent
            anchors.margins: -Theme.spacing / 2
            onClicked: root.favoriteToggleRequested()
        }
    }
}
