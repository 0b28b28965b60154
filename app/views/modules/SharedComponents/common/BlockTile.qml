import QtQuick 2.15
import Singletones 1.0

// One block of the signal chain: its image (or its name when it has none), its category colour, its
// on/off state and whether it is selected. Clicks, the bypass light and drags are reported to the owner.
Rectangle {
    id: root
    property string name: ""
    property string image: ""
    property string category: ""
    property bool bypassed: false
    property bool hasBypass: true
    property bool selected: false

    signal clicked()
    signal bypassToggleRequested()

    width: Theme.blockWidth
    height: Theme.blockHeight
    radius: Theme.radius
    color: Theme.panelRaised
    border.width: selected ? Theme.focusWidth : Theme.borderWidth
    border.color: selected ? Theme.accent : Theme.border
    opacity: bypassed ? 0.6 : 1

    Rectangle {
        // the category band
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.borderWidth }
        height: Theme.spacing / 2 + 1
        radius: Theme.radius
        color: root.bypassed ? Theme.bypassed : Theme.categoryColor(root.category)
    }
    Image {
        id: picture
        anchors { fill: parent; margins: Theme.spacing; bottomMargin: nameText.height + Theme.spacing }
        source: root.image
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        visible: status === Image.Ready
    }
    Text {
        id: nameText
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing / 2 }
        anchors.verticalCenterOffset: 0
        text: root.name
        color: root.bypassed ? Theme.textDim : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: picture.visible ? Theme.fontSmall : Theme.fontNormal
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        wrapMode: picture.visible ? Text.NoWrap : Text.WordWrap
        maximumLineCount: 2
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
    Rectangle {
        // the bypass light; it sits above the tile's own mouse area
        objectName: "bypassLight"
        visible: root.hasBypass
        width: Theme.iconSize * 0.75
        height: width
        radius: width / 2
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing / 2 + 2 }
        color: root.bypassed ? Theme.controlTrack : Theme.ok
        border.color: Theme.border
        MouseArea {
            anchors.fill: parent
            anchors.margins: -Theme.spacing / 2
            onClicked: root.bypassToggleRequested()
        }
    }
}
