import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import LeftNavigationBar 1.0
import SharedComponents 1.0
import Songs 1.0
import Setlists 1.0
import IRManager 1.0
import CloudPresets 1.0

// What the window keeps between runs: its size and position, the screen shown, the settings page open, the
// preset list tab, the folders last used and where each list was left scrolled. Each "run" is a new main window over the same settings store.
Item {
    id: scene
    width: 200
    height: 100

    Component {
        id: libraryComponent
        LeftNavigationBar { width: 320; height: 420 }
    }
    Component { id: songListComponent; SongList { width: 320; height: 300 } }
    Component { id: setlistListComponent; SetlistList { width: 320; height: 300 } }
    Component { id: irManagerComponent; IRManager { width: 600; height: 400 } }
    Component { id: cloudLibraryComponent; CloudLibrary { width: 900; height: 500 } }
    // A list of many rows that keeps its position as a view's list does.
    Component {
        id: probeComponent
        Item {
            property alias list: probeList
            property alias category: keeper.category
            width: 240
            height: 200
            KeptListPosition { id: keeper; listView: probeList }
            ListView {
                id: probeList
                anchors.fill: parent
                clip: true
                model: 40
                delegate: Text { height: 24; text: "Row " + index; color: "white" }
            }
        }
    }

    ViewTestCase {
        id: testCase
        name: "KeptBetweenRuns"
        readonly property var groups: ["window", "layout", "settings", "presetLibrary", "folders", "songLibrary",
                                        "setlistLibrary", "irManager", "cloudLibrary"]

        // A desktop's screen, which the usual window fits on.
        function init() {
            viewTest.removeSettings(groups)
            viewTest.setScreenAreas([Qt.rect(0, 0, 1920, 1080)])
        }
        function cleanup() {
            viewTest.removeSettings(groups)
            viewTest.setScreenAreas([])
        }

        function startRun() {
            var component = Qt.createComponent("qrc:/content/MainLayouts/MainDesktop.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = createTemporaryObject(component, testCase)
            verify(window !== null)
            tryCompare(window, "restored", true)
            tryVerify(function() { return findChild(window.contentItem, "desktopLayout").width > 0 }, 5000, "shown")
            return window
        }
        function kept(key, value) {
            tryVerify(function() { return String(viewTest.setting(key)) === String(value) }, 5000,
                      key + " is kept as " + value)
        }
        function pageRow(window, index) {
            var row = null
            tryVerify(function() { row = findChild(window.contentItem, "settingsPageRow_" + index); return row && row.visible },
                      10000)
            return row
        }

        function test_aFirstRunsStateComesBack() {
            var first = startRun()
            compare(first.width, 1440, "a first run starts with the default size")
            compare(first.height, 900)
            compare(findChild(first.contentItem, "desktopLayout").screen, "editor")

            first.width = 1280
            first.height = 760
            first.x = 30
            first.y = 20
            mouseClick(findChild(first.contentItem, "settingsScreenButton"))
            mouseClick(pageRow(first, 3))
            tryCompare(findChild(first.contentItem, "settingsView"), "currentPage", 3)
            mouseClick(findChild(first.contentItem, "factoryTab"))
            // Folders are kept when a transfer is started; this run's folders come from the store.
            viewTest.setSetting("folders/presetExport", "file:///home/player/exports")
            viewTest.setSetting("folders/presetImport", "file:///home/player/presets")
            viewTest.setSetting("folders/impulseResponses", "file:///home/player/irs")
            for (var key of [["window/width", 1280], ["window/height", 760], ["window/x", 30], ["window/y", 20],
                             ["layout/screen", "settings"], ["settings/page", 3], ["presetLibrary/listType", 1]])
                kept(key[0], key[1])
            first.destroy()

            var second = startRun()
            compare(second.width, 1280)
            compare(second.height, 760)
            compare(second.x, 30)
            compare(second.y, 20)
            compare(findChild(second.contentItem, "desktopLayout").screen, "settings")
            tryCompare(findChild(second.contentItem, "settingsView"), "currentPage", 3)
            verify(findChild(second.contentItem, "factoryTab").checked, "the factory list is shown again")
            saveScreenshot(findChild(second.contentItem, "desktopLayout"), "kept_between_runs_settings")

            // The file dialogs open in the folders used last.
            compare(findChild(second.contentItem, "exportFolderChooser").startFolder, "file:///home/player/exports")
            compare(findChild(second.contentItem, "importFilesChooser").startFolder, "file:///home/player/presets")
            mouseClick(findChild(second.contentItem, "irsScreenButton"))
            var irChooser = null
            tryVerify(function() { irChooser = findChild(second.contentItem, "irFilesChooser"); return irChooser !== null },
                      10000)
            compare(irChooser.startFolder, "file:///home/player/irs")
            saveScreenshot(findChild(second.contentItem, "desktopLayout"), "kept_between_runs_irs")
            mouseClick(findChild(second.contentItem, "editorScreenButton"))
        }

        // On a laptop's screen the window opens whole on it: at a first start, and after a run that left it
        // larger than this screen, on a second screen unplugged since, or partly off the screen. The offscreen
        // platform frames a window with 2 px on every side, which is known only once the window is shown: the
        // window is fitted again then, frame included.
        function test_theWindowOpensOnTheScreen_data() {
            return [{ tag: "first start", kept: null, expected: Qt.rect(2, 2, 1362, 764) },
                    { tag: "larger than the screen", kept: Qt.rect(0, 0, 1920, 1080), expected: Qt.rect(2, 2, 1362, 764) },
                    { tag: "on a screen unplugged since", kept: Qt.rect(2000, 60, 1280, 760),
                      expected: Qt.rect(43, 4, 1280, 760) },
                    { tag: "partly off the screen", kept: Qt.rect(600, 400, 1280, 760), expected: Qt.rect(84, 6, 1280, 760) }]
        }
        function test_theWindowOpensOnTheScreen(data) {
            viewTest.setScreenAreas([Qt.rect(0, 0, 1366, 768)])
            if (data.kept) {
                viewTest.setSetting("window/x", data.kept.x)
                viewTest.setSetting("window/y", data.kept.y)
                viewTest.setSetting("window/width", data.kept.width)
                viewTest.setSetting("window/height", data.kept.height)
            }
            var window = startRun()
            var geometry = function() { return Qt.rect(window.x, window.y, window.width, window.height) }
            tryVerify(function() { return geometry() === data.expected }, 5000, "fitted to the screen")
            compare(geometry(), data.expected)
            compare(window.visibility, Window.Windowed)
            var layout = findChild(window.contentItem, "desktopLayout")
            tryCompare(layout, "width", data.expected.width)
            tryCompare(layout, "height", data.expected.height)
            saveScreenshot(layout, "kept_between_runs_on_1366x768_" + data.tag.replace(/ /g, "_"))
        }

        // The preset list opens scrolled to where it was left.
        function test_theListPositionComesBack() {
            var first = createTemporaryObject(libraryComponent, scene)
            var list = findChild(first, "vexaList")
            tryVerify(function() { return list.count > 6 }, 20000, "the user presets are listed")
            verify(list.contentHeight > list.height, "the list scrolls at this height")
            list.positionViewAtIndex(4, ListView.Beginning)
            kept("presetLibrary/firstShownRow", 4)
            first.destroy()

            var second = createTemporaryObject(libraryComponent, scene)
            var again = findChild(second, "vexaList")
            tryVerify(function() { return again.count > 6 }, 20000)
            tryVerify(function() { return again.indexAt(0, again.contentY + 1) === 4 }, 5000,
                      "the list shows row 4 first again")
            saveScreenshot(second, "kept_between_runs_list_position")
        }

        // The other lists keep theirs the same way, each under its own name.
        function test_eachListsPositionComesBack_data() {
            return [{ tag: "songs", view: songListComponent, list: "songsListView", category: "songLibrary" },
                    { tag: "setlists", view: setlistListComponent, list: "setlistsListView", category: "setlistLibrary" },
                    { tag: "impulse responses", view: irManagerComponent, list: "irListView", category: "irManager" },
                    { tag: "cloud presets", view: cloudLibraryComponent, list: "cloudPresetList", category: "cloudLibrary" }]
        }
        function test_eachListsPositionComesBack(data) {
            var view = createTemporaryObject(data.view, scene)
            verify(view !== null)
            var keeper = findChild(view, "keptListPosition")
            verify(keeper, "the view keeps its list's position")
            verify(keeper.listView === findChild(view, data.list), "it keeps the position of " + data.list)
            compare(keeper.category, data.category)
            view.destroy()

            var first = createTemporaryObject(probeComponent, scene, { category: data.category })
            first.list.positionViewAtIndex(7, ListView.Beginning)
            kept(data.category + "/firstShownRow", 7)
            first.destroy()
            var second = createTemporaryObject(probeComponent, scene, { category: data.category })
            tryVerify(function() { return second.list.indexAt(0, second.list.contentY + 1) === 7 }, 5000,
                      "the list shows row 7 first again")
            saveScreenshot(second, "kept_between_runs_" + data.category)
            // Another list's position is its own.
            if (data.category !== "songLibrary")
                compare(Number(viewTest.setting("songLibrary/firstShownRow") || 0), 0)
        }

        // A store that cannot be parsed, or that holds values of the wrong kind, starts with the defaults.
        function test_aDamagedStoreStartsWithTheDefaults_data() {
            return [{ tag: "unparsable", text: "\u0001[win\u00ffdow\n=\n\\\n\"\u0000width=1280\n[layout\n" },
                    { tag: "wrongKinds", text: "[window]\nwidth=banana\nheight=-5\nx=99999\ny=99999\n"
                                               + "[layout]\nscreen=nowhere\n[settings]\npage=77\n"
                                               + "[presetLibrary]\nlistType=banana\n" }]
        }
        function test_aDamagedStoreStartsWithTheDefaults(data) {
            var saved = viewTest.settingsText()
            verify(viewTest.replaceSettingsText(data.text))
            var window = startRun()
            compare(window.width, 1440)
            compare(window.height, 900)
            verify(window.x !== 99999 && window.y !== 99999, "no position off every screen")
            compare(findChild(window.contentItem, "desktopLayout").screen, "editor")
            verify(findChild(window.contentItem, "userTab").checked)
            mouseClick(findChild(window.contentItem, "settingsScreenButton"))
            pageRow(window, 0)
            compare(findChild(window.contentItem, "settingsView").currentPage, 0)
            mouseClick(findChild(window.contentItem, "editorScreenButton"))
            saveScreenshot(findChild(window.contentItem, "desktopLayout"), "kept_between_runs_damaged_" + data.tag)
            window.destroy()
            verify(viewTest.replaceSettingsText(saved))
        }
    }
}
