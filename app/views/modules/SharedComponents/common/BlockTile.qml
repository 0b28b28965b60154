import QtQuick 2.15
import Singletones 1.0

// One block of the signal chain: its image, or where none loads the drawing of its category, its name (the
// device's short name where the whole one does not fit), its category colour, its on/off state and whether
// it is selected. A bypassed block is drawn greyed and says "Off". Clicks, the bypass light and drags are reported to the owner.
Rectangle {
    id: root
    property string name: ""
    property string shortName: ""
    property string image: ""
    property string category: ""
    property bool bypassed: false
    property bool hasBypass: true
    // Whether the light can be flipped: not while nothing would take the flip (no device).
    property bool bypassEnabled: true
    property bool selected: false
    readonly property bool showsPicture: picture.visible

    signal clicked()
    signal bypassToggleRequested()

    width: Theme.blockWidth
    height: Theme.blockHeight
    radius: Theme.radius
    color: Theme.panelRaised
    border.width: selected ? Theme.focusWidth : Theme.borderWidth
    border.color: selected ? Theme.selectionBorder : Theme.border
    opacity: bypassed ? 0.75 : 1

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
    BlockIcon {
        id: icon
        visible: !picture.visible
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.spacing + 2 }
        width: Theme.blockIconSize
        height: Theme.blockIconSize
        kind: Theme.blockIconKind(root.category)
        color: root.bypassed ? Theme.textDim : Theme.categoryColor(root.category)
    }
    Text {
        objectName: "bypassedText"
        visible: root.hasBypass && root.bypassed
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing / 2 + 2 }
        text: qsTr("Off")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
    TextMetrics {
        id: wholeName
        font: nameText.font
        text: root.name
    }
    Text {
        id: nameText
        objectName: "blockName"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing / 2 }
        anchors.verticalCenterOffset: 0
        text: root.shortName !== "" && wholeName.advanceWidth > width ? root.shortName : root.name
        color: root.bypassed ? Theme.textDim : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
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
        opacity: root.bypassEnabled ? 1 : Theme.disabledOpacity
        border.color: Theme.border
        MouseArea {
            objectName: "bypassLightArea"
            anchors.fill: parent
            anchors.margins: -Theme.spacing / 2
            enabled: root.bypassEnabled
            onClicked: root.bypassToggleRequested()
        }
    }
}
