import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// A preset name of 255 letters without a space, at the window's usual and smallest sizes: the chain's header
// shortens it inside its room, beside its buttons, and the Save question breaks it inside the dialog.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "LongName"

        readonly property string longName: new Array(256).join("W")

        function inside(item, space) {
            var at = item.mapToItem(space, 0, 0)
            return at.x >= -0.5 && at.y >= -0.5 && at.x + item.width <= space.width + 0.5
                    && at.y + item.height <= space.height + 0.5
        }

        // The shown text under `item` that reads `text`.
        function textItem(item, text) {
            if (!item || !item.visible)
                return null
            if (item.text === text && item.truncated !== undefined)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = textItem(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_aLongNameStaysInside_data() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }
        function test_aLongNameStaysInside(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height, screen: "editor" })
            verify(layout !== null)
            // The screen kept from an earlier run is shown first.
            layout.screen = "editor"
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return presetNavigator.loadedUserSlot > 0 }, 20000, "a user preset loaded")
            compare(longName.length, 255)
            verify(scriptedPeer.sendDeviceText('presetMessage { currentPresetInfoChanged { displayName: "' + longName + '" } }'))
            tryCompare(backend.signalChain, "presetName", longName, 10000)

            // The chain's header: shortened inside the signal path, its buttons beside it in the window.
            var path = findChild(layout, "signalPathSlot")
            var title = null
            tryVerify(function() {
                title = textItem(path, longName)
                return title !== null
            }, 10000, "the chain's header names the preset")
            waitForLayout(title)
            verify(title.truncated, "the name is shortened")
            verify(title.contentWidth <= title.width + 0.5, "and drawn inside its room")
            verify(inside(title, path), "the header stays inside the signal path")
            verify(inside(findChild(layout, "routingButton"), path), "Routing stays inside the signal path")
            verify(inside(findChild(layout, "processorBudget"), path), "so does the processor budget")

            // The Save question names it whole, broken inside the dialog.
            var field = findChild(layout, "presetNameField")
            field.text = longName
            clickSettled(findChild(layout, "savePresetButton"))
            var dialog = findChild(layout, "savePresetDialog")
            tryCompare(dialog, "opened", true, 5000)
            var words = null
            tryVerify(function() { words = findItem(dialog, "confirmDialogText"); return words !== null && words.visible },
                      5000, "the question is shown")
            waitForRendering(words)
            verify(words.text.indexOf(longName) >= 0, "the whole name is asked about")
            verify(words.contentWidth <= words.width + 0.5, "the name breaks inside the dialog: "
                   + words.contentWidth + " > " + words.width)
            var title2 = findItem(dialog, "confirmDialogTitle")
            verify(title2.contentWidth <= title2.width + 0.5)
            verify(inside(words, layout), "the question stays inside the window")
            saveWindowScreenshot(layout, "long_name_save_dialog_" + data.tag)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "opened", false, 5000)
            field.text = ""
        }
    }
}
