pragma Singleton
import QtQuick 2.15
import com.quarne.Enums 1.0

// The footswitch light colours by the device's numbers (FootswitchColors), named once for every screen.
// A screen offers the colours it needs with `options(values)`: {text, value} pairs in the order asked for.
QtObject {
    readonly property var names: {
        var named = {}
        named[FootswitchColors.Off] = qsTr("Off")
        named[FootswitchColors.PinkFull] = qsTr("Pink")
        named[FootswitchColors.PinkDimmed] = qsTr("Pink dimmed")
        named[FootswitchColors.RedFull] = qsTr("Red")
        named[FootswitchColors.RedDimmed] = qsTr("Red dimmed")
        named[FootswitchColors.OrangeFull] = qsTr("Orange")
        named[FootswitchColors.OrangeDimmed] = qsTr("Orange dimmed")
        named[FootswitchColors.YellowFull] = qsTr("Yellow")
        named[FootswitchColors.YellowDimmed] = qsTr("Yellow dimmed")
        named[FootswitchColors.GreenFull] = qsTr("Green")
        named[FootswitchColors.GreenDimmed] = qsTr("Green dimmed")
        named[FootswitchColors.CyanFull] = qsTr("Cyan")
        named[FootswitchColors.CyanDimmed] = qsTr("Cyan dimmed")
        named[FootswitchColors.BlueFull] = qsTr("Blue")
        named[FootswitchColors.BlueDimmed] = qsTr("Blue dimmed")
        named[FootswitchColors.PurpleFull] = qsTr("Purple")
        named[FootswitchColors.PurpleDimmed] = qsTr("Purple dimmed")
        named[FootswitchColors.WhiteFull] = qsTr("White")
        named[FootswitchColors.WhiteDimmed] = qsTr("White dimmed")
        named[FootswitchColors.Dim] = qsTr("Dim")
        named[FootswitchColors.Default] = qsTr("Default")
        return named
    }
    // The full-strength colours, from pink to purple.
    readonly property var fullColours: [FootswitchColors.PinkFull, FootswitchColors.RedFull,
        FootswitchColors.OrangeFull, FootswitchColors.YellowFull, FootswitchColors.GreenFull,
        FootswitchColors.CyanFull, FootswitchColors.BlueFull, FootswitchColors.PurpleFull]

    function options(values) {
        return values.map(function(value) { return { text: names[value], value: value } })
    }
}
