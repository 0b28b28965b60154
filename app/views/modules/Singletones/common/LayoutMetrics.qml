pragma Singleton
import QtQuick 2.15

// Sizes of the main layout's regions, in the theme's units: the screens ask here, never set their own.
QtObject {
    readonly property int ribbonHeight: Theme.buttonHeight + 3 * Theme.spacing
    readonly property int sceneRibbonHeight: Theme.buttonHeight + 2 * Theme.spacing
    readonly property int navigationWidth: Theme.libraryWidth
    readonly property int detailedViewHeight: 5 * Theme.laneHeight / 2
    readonly property int statusLightSize: Theme.spacing + Theme.spacing / 4
    readonly property int snackbarWidth: 3 * Theme.libraryWidth / 2
    readonly property int snackbarHeight: Theme.buttonHeight + 2 * Theme.spacing
    readonly property int mainWindowWidth: 1440
    readonly property int mainWindowHeight: 900
    readonly property int mainWindowMinimumWidth: 1100
    readonly property int mainWindowMinimumHeight: 700
    readonly property int dialogWidth: 420
    // The device's own screen, which the hardware layout fills.
    readonly property int hardwareScreenWidth: 1280
    readonly property int hardwareScreenHeight: 720
    // A phone held sideways: start-up keeps the mobile window's width 1.45 to 1.96 times its height.
    readonly property int mobileWindowWidth: 800
    readonly property int mobileWindowHeight: 450
    readonly property int mobileNavigationHeight: Theme.buttonHeight + 2 * Theme.spacing
}
