import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// Every panel, popup, dialog and note a player opens from the desktop window, opened as a player opens it, at
// the window's usual and smallest sizes: it stands wholly inside the window, and its close control and action
// buttons lie inside it and take a press anywhere on them (nothing, a scroll bar included, covers or clips
// any part of them).
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "PanelsInWindow"

        // How each is opened: the items clicked in turn (by objectName, anywhere in the window; "name*" is the
        // first shown item whose name starts so), what the device reports first ("scenes", "songs",
        // "setlists", "irs", ...), the panel, and the controls of it that must be reachable. A panel that scrolls
        // its content ("scrolls") needs its other controls only where it can scroll them into view. A note
        // that takes no input names the text it shows ("says"), which must show whole.
        readonly property var panels: [
            { tag: "blockLibraryAdd", clicks: ["editorScreenButton", "addBlockButton"], panel: "blockLibrary",
              keys: ["libraryCloseButton", "librarySearch", "favoritesToggle", "category_0", "blockList",
                     "auditionButton", "chooseBlockButton"] },
            { tag: "blockLibraryReplace", clicks: ["editorScreenButton", "block_G1*", "replaceButton"],
              panel: "blockLibrary", keys: ["libraryCloseButton", "librarySearch", "blockList", "chooseBlockButton"] },
            { tag: "routing", clicks: ["editorScreenButton", "routingButton"], panel: "presetRouting",
              keys: ["templateChoice", "routingButton"] },
            { tag: "blockPresets", clicks: ["editorScreenButton", "block_G1*", "detailPage_presets"],
              panel: "blockPresetsPanel", keys: ["blockPresetNameField", "saveBlockPresetButton"], scrolls: true },
            { tag: "updateBlockPreset", clicks: ["editorScreenButton", "block_G1*", "detailPage_presets",
              "!blockPresetList", "blockPreset_0", "updateBlockPresetButton"], panel: "updateBlockPresetDialog",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "deleteBlockPreset", clicks: ["editorScreenButton", "block_G1*", "detailPage_presets",
              "!blockPresetList", "blockPreset_0", "deleteBlockPresetButton"], panel: "deleteBlockPresetDialog",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "reportProblem", clicks: ["reportProblemButton"], panel: "reportProblemPopup",
              keys: ["reportProblemClose", "copyReportIdButton"] },
            { tag: "savePreset", clicks: ["userTab", { name: "presetRow_*", text: "Guitar Split" },
              "savePresetButton"], panel: "savePresetDialog",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "clearPreset", clicks: ["userTab", { name: "presetRow_*", text: "Guitar Split" },
              "clearPresetButton"], panel: "clearPresetDialog",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "exportPresets", clicks: ["userTab", { name: "presetRow_*", text: "Guitar Split" },
              "exportPresetsButton"], panel: "fileChooserPanel",
              keys: ["fileChooserUp", "fileChooserPlaces", "fileChooserFiles", "fileChooserCancel", "fileChooserOpen"] },
            { tag: "importPresets", clicks: ["importPresetsButton"], panel: "fileChooserPanel",
              keys: ["fileChooserUp", "fileChooserFiles", "fileChooserFilter", "fileChooserCancel", "fileChooserOpen"] },
            { tag: "renameScene", setup: "scenes", clicks: ["editorScreenButton", "sceneButton_1", "renameSceneButton"],
              panel: "sceneNameEditor", keys: ["sceneNameEditor"] },
            { tag: "deleteScene", setup: "scenes", clicks: ["editorScreenButton", "sceneButton_1", "deleteSceneButton"],
              panel: "deleteSceneDialog", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "signIn", clicks: ["cloudScreenButton", "cloudAccountTab"], panel: "signInForm",
              keys: ["signInEmail", "signInPassword", "signInButton", "signInBrowserButton", "showSignUpButton",
                     "showResetButton"] },
            { tag: "signUp", clicks: ["cloudScreenButton", "cloudAccountTab", "showSignUpButton"], panel: "signUpForm",
              keys: ["signUpEmail", "signUpPassword", "signUpButton", "signUpBackButton"] },
            { tag: "resetPassword", clicks: ["cloudScreenButton", "cloudAccountTab", "showResetButton"],
              panel: "resetPasswordForm", keys: ["resetEmail", "resetSendCodeButton", "resetBackButton"] },
            { tag: "songEditor", setup: "songs", clicks: ["songsScreenButton", { name: "songRow_*", text: "Ballad" },
              "!songPresets", "songFootswitch_0"],
              panel: "footswitchEditor", keys: ["presetChoice", "sceneChoice", "assignButton", "loadFootswitchButton", "clearButton", "labelField",
                     "setLabelButton", "activeColorChoice", "inactiveColorChoice", "otherFootswitchChoice", "swapButton",
                     "replaceButton", "moveToButton"], scrolls: true },
            { tag: "removeSongs", setup: "songs", clicks: ["songsScreenButton", { name: "songRow_*", text: "Ballad" },
              "removeSongsButton"],
              panel: "removeSongsDialog", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "removeSetlists", setup: "setlists", clicks: ["setlistsScreenButton", "setlistRow_0",
              "removeSetlistsButton"], panel: "removeSetlistsDialog", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "removeSetlistSongs", setup: "setlistsWithSongs", clicks: ["setlistsScreenButton", "setlistRow_0",
              "!setlistSongs", "setlistSongRow_0", "removeSetlistSongsButton"], panel: "removeSetlistSongsDialog",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "importIRs", clicks: ["irsScreenButton", "importIRsButton"], panel: "fileChooserPanel",
              keys: ["fileChooserUp", "fileChooserFiles", "fileChooserCancel", "fileChooserOpen"] },
            { tag: "removeIRs", setup: "irs", clicks: ["irsScreenButton", "irRow_0", "removeIRsButton"],
              panel: "removeIRsDialog", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "factoryReset", clicks: ["settingsScreenButton", "settingsPageRow_10", "factoryResetButton"],
              panel: "factoryResetConfirm", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "newScene", setup: "scenes", clicks: ["editorScreenButton", "newSceneButton"],
              panel: "newSceneNameEditor", keys: ["newSceneNameEditor"] },
            { tag: "clearSongFootswitch", setup: "songs", clicks: ["songsScreenButton", { name: "songRow_*", text: "Ballad" },
              "!songPresets", "songFootswitch_0", "clearButton"], panel: "songFootswitchConfirm",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "unpairBluetooth", setup: "bluetooth", clicks: ["settingsScreenButton", "settingsPageRow_7",
              "unpairButton"], panel: "unpairConfirm", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "restoreSdBackup", setup: "sdBackups", clicks: ["settingsScreenButton", "settingsPageRow_11",
              "backupRow_0", "restoreButton"], panel: "restoreConfirm", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "deleteSdBackup", setup: "sdBackups", clicks: ["settingsScreenButton", "settingsPageRow_11",
              "backupRow_0", "deleteBackupButton"], panel: "deleteBackupConfirm",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "cloudAccount", setup: "signedIn", clicks: ["cloudScreenButton", "cloudAccountTab"],
              panel: "accountSummary", keys: ["currentPassword", "newPassword", "repeatedPassword", "changePasswordButton",
                                              "signOutButton", "deleteAccountButton"], scrolls: true },
            { tag: "globalSignOut", setup: "signedIn", clicks: ["cloudScreenButton", "cloudAccountTab", "globalSignOutButton"],
              panel: "globalSignOutConfirm", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "sharePreset", setup: "signedIn", clicks: ["cloudScreenButton", "cloudLibraryTab",
              "shareCurrentPresetButton"], panel: "sharePresetForm",
              keys: ["shareName", "shareDescription", "shareGenre", "shareButton", "shareCloseButton"], scrolls: true },
            { tag: "cloudBackups", setup: "signedIn", clicks: ["cloudScreenButton", "cloudBackupsTab"],
              panel: "cloudBackups", keys: ["backupTitle", "backupButton", "refreshBackupsButton"] },
            { tag: "restoreCloudBackup", setup: "cloudBackup", clicks: ["cloudScreenButton", "cloudBackupsTab",
              "backupRow_0", "restoreButton"], panel: "restoreBackupDialog",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "deleteCloudBackup", setup: "cloudBackup", clicks: ["cloudScreenButton", "cloudBackupsTab",
              "backupRow_0", "deleteBackupButton"], panel: "deleteBackupDialog",
              keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "updateFirmware", clicks: ["settingsScreenButton", "settingsPageRow_10", "requestUpdateButton"],
              panel: "updateConfirm", keys: ["confirmDialogCancel", "confirmDialogAccept"] },
            { tag: "tunerReason", setup: "noDevice", clicks: ["tunerReasonArea"], panel: "tunerReasonNoteBox",
              keys: [], says: "tunerReasonNoteContent" },
            { tag: "deviceNote", clicks: ["connectedDeviceNoteArea"], panel: "connectedDeviceNoteBubbleBox",
              keys: [], says: "connectedDeviceNoteBubbleContent" },
        ]
        // The screens' own pages, which scroll where they are taller than the window: each control a player
        // drives lies inside the window once scrolled to, uncovered.
        readonly property var pages: {
            var rows = []
            for (var i = 0; i < 13; ++i)
                rows.push({ tag: "settingsPage" + i, clicks: ["settingsScreenButton", "settingsPageRow_" + i],
                            panel: "settingsPageLoader", keys: "controls", scrolls: true })
            var frontPanel = ["footswitches", "pedals", "parameters", "looper"]
            for (i = 0; i < frontPanel.length; ++i)
                rows.push({ tag: frontPanel[i] + "Page", clicks: ["frontPanelScreenButton", frontPanel[i] + "PageButton"],
                            panel: "frontPanelView", keys: "controls", scrolls: true })
            return rows
        }

        function sizes() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }

        function window() { return scene.Window.window.contentItem }
        function shown(item) {
            for (var node = item; node; node = node.parent) {
                if (!node.visible || node.opacity === 0)
                    return false
            }
            return true
        }
        // Every item under `item` (popups' content included) whose objectName matches.
        function named(item, name, out) {
            if (!item)
                return out
            var wanted = name.charAt(name.length - 1) === "*" ? item.objectName.indexOf(name.slice(0, -1)) === 0
                                                              : item.objectName === name
            if (wanted)
                out.push(item)
            var kids = item.children
            for (var i = 0; kids && i < kids.length; ++i)
                named(kids[i], name, out)
            if (item.contentItem && item.contentItem !== item && kids.indexOf && kids.indexOf(item.contentItem) < 0)
                named(item.contentItem, name, out)
            return out
        }
        function shownNamed(root, name) {
            var all = named(root, name, [])
            for (var i = 0; i < all.length; ++i) {
                if (shown(all[i]) && all[i].width > 0 && all[i].height > 0)
                    return all[i]
            }
            return null
        }
        function rect(item) {
            var at = item.mapToItem(window(), 0, 0)
            return { x: at.x, y: at.y, width: item.width, height: item.height }
        }
        function describe(r) {
            return Math.round(r.x) + "," + Math.round(r.y) + " " + Math.round(r.width) + "x" + Math.round(r.height)
        }
        function inside(r, box) {
            return r.x >= box.x - 0.5 && r.y >= box.y - 0.5 && r.x + r.width <= box.x + box.width + 0.5
                   && r.y + r.height <= box.y + box.height + 0.5
        }
        // Whether an item takes a press: a mouse area, a text input, a control or a list.
        function takesPresses(item) {
            return (item.pressed !== undefined && item.containsMouse !== undefined)
                    || item.cursorPosition !== undefined || (item.pressed !== undefined && item.hovered !== undefined)
                    || item.flicking !== undefined
        }
        // The topmost item under the window's point (x, y) that would take a press there. A greyed settings
        // page lays a grip over its content so that a drag there does not scroll the page; the controls under
        // it are the ones that take the presses once the device serves the page, so the grip is looked through.
        function pressTaker(item, x, y) {
            if (!item.visible || item.opacity === 0 || item.objectName === "greyedContentGrip")
                return null
            var local = item.mapFromItem(window(), x, y)
            var within = local.x >= 0 && local.y >= 0 && local.x < item.width && local.y < item.height
            if (item.clip && !within)
                return null
            var kids = []
            for (var i = 0; i < item.children.length; ++i)
                kids.push({ item: item.children[i], order: i })
            kids.sort(function(a, b) { return a.item.z !== b.item.z ? b.item.z - a.item.z : b.order - a.order })
            for (i = 0; i < kids.length; ++i) {
                var taker = pressTaker(kids[i].item, x, y)
                if (taker)
                    return taker
            }
            return within && takesPresses(item) ? item : null
        }
        // The shown parts of `item` (itself included) that take presses, none inside another.
        function pressTakersUnder(item, out) {
            if (!item.visible || item.opacity === 0 || item.width <= 0 || item.height <= 0)
                return out
            if (takesPresses(item)) {
                out.push(item)
                return out
            }
            for (var i = 0; i < item.children.length; ++i)
                pressTakersUnder(item.children[i], out)
            return out
        }
        // Where a press must reach a part: its centre, and its corners and the middles of its sides a pixel
        // inside its edges (a part too thin for that, across its middle).
        function pressPoints(r) {
            var xs = r.width > 2 ? [r.x + 1, r.x + r.width / 2, r.x + r.width - 1] : [r.x + r.width / 2]
            var ys = r.height > 2 ? [r.y + 1, r.y + r.height / 2, r.y + r.height - 1] : [r.y + r.height / 2]
            var points = []
            for (var i = 0; i < xs.length; ++i) {
                for (var j = 0; j < ys.length; ++j)
                    points.push({ x: xs[i], y: ys[j] })
            }
            return points
        }
        // An item as a failure names it: by its objectName, or by that of the nearest item around it that has one.
        function nameOf(item) {
            if (!item)
                return "nothing"
            for (var node = item; node; node = node.parent) {
                if (node.objectName)
                    return node === item ? node.objectName : item + " in " + node.objectName
            }
            return String(item)
        }
        function isWithin(item, ancestor) {
            for (var node = item; node; node = node.parent) {
                if (node === ancestor)
                    return true
            }
            return false
        }
        // The panel itself: a popup's or a dialog's, its content; the window's part it shows in.
        function panelItem(layout, name) {
            var found = shownNamed(window(), name)
            if (!found) {
                var popup = findChild(layout, name)
                if (popup && popup.opened && popup.contentItem)
                    return popup.contentItem
                return null
            }
            return found.opened !== undefined && found.contentItem ? found.contentItem : found
        }

        function createLayout(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            layout.screen = "editor"
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            return layout
        }
        function report(setup) {
            if (setup === "scenes") {
                scriptedPeer.answersSceneLoads = true
                scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            } else if (setup === "songPresets")
                scriptedPeer.sendSongPresets(1, [2, 0, 0, 0, 0, 0])
            else if (setup === "songs")
                scriptedPeer.sendSongList(["Intro", "Ballad", "Closer"])
            else if (setup === "setlists")
                scriptedPeer.sendSetlistList(["Friday", "Saturday"])
            else if (setup === "setlistsWithSongs") {
                scriptedPeer.sendSongList(["Intro", "Ballad", "Closer"])
                scriptedPeer.sendSetlistList(["Friday", "Saturday"])
            } else if (setup === "setlistSongs")
                scriptedPeer.sendSetlistSongs(1, [2, 3])
            else if (setup === "blockPresetList")
                nodePeer.sendBlockPresets("ACD_KV30Brilliant", ["Clean", "Crunch"])
            else if (setup === "irs")
                scriptedPeer.sendUserIRList(["Room", "Hall"])
            else if (setup === "bluetooth")
                scriptedPeer.sendBluetoothDeviceName("Phone")
            else if (setup === "sdBackups") {
                scriptedPeer.sendSdCardMounted(true)
                scriptedPeer.sendSdBackupFiles(["Friday", "Saturday"])
            } else if ((setup === "signedIn" || setup === "cloudBackup") && !backend.cloudClient.isUserLoggedIn) {
                cloudServices.addUser(email, password, "Ada", "Lovelace", "user-ada")
                clickThrough(["cloudScreenButton", "cloudAccountTab"])
                typeInto("signInEmail", email)
                typeInto("signInPassword", password)
                clickThrough(["signInButton"])
                tryCompare(backend.cloudClient, "isUserLoggedIn", true, 15000)
            }
            // A backup in the cloud, made once: the cloud keeps it for the later rows.
            if (setup === "cloudBackup" && cloudServices.backupTitles().length === 0) {
                clickThrough(["cloudScreenButton", "cloudBackupsTab"])
                typeInto("backupTitle", "Before the gig")
                var asked = backupRequests()
                clickThrough(["backupButton"])
                tryVerify(function() { return backupRequests() > asked }, 10000, "the device is asked for a backup")
                cloudServices.answerDeviceBackup("device-backup-bytes")
                tryVerify(function() { return cloudServices.backupTitles().length === 1 }, 15000, "the backup is in the cloud")
            }
            if (setup === "noDevice") {
                backend.deviceManager.disconnect()
                tryVerify(function() { return !backend.device.isConnected }, 20000, "disconnected")
            }
        }
        function backupRequests() {
            return scriptedPeer.deviceCommands().filter(function(c) { return c.toLowerCase().indexOf("backup") >= 0 }).length
        }
        readonly property string email: "ada@example.org"
        readonly property string password: "S3cret&pass=+%"
        function typeInto(name, text) {
            var field = shownNamed(window(), name)
            verify(field !== null, name + " is shown")
            clickInView(field)
            field.selectAll()
            typeText(text)
        }
        function cleanup() {
            scriptedPeer.answersSceneLoads = false
            if (backend.cloudClient.isUserLoggedIn)
                backend.cloudClient.logOut()
            if (!backend.device.isConnected) {
                backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
                tryVerify(function() { return backend.device.isConnected }, 20000, "connected again")
            }
        }
        // The controls a player drives under `item`, named so by their objectName.
        function controls(item, out) {
            if (!item.visible || item.opacity === 0)
                return out
            var name = item.objectName || ""
            if ((/(Button|Field|Setting|Combo|Choice)(_\d+)?$/.test(name) || /^add_/.test(name)) && item.width > 0)
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                controls(item.children[i], out)
            return out
        }
        // The first shown item named `name` that reads `text`.
        function shownWithText(name, text) {
            var all = named(window(), name, [])
            for (var i = 0; i < all.length; ++i) {
                if (shown(all[i]) && all[i].text === text)
                    return all[i]
            }
            return null
        }
        // Clicks each named item in turn; a step "!what" has the device report `what` instead, and a
        // step { name, text } clicks the item of that name that reads the text.
        function clickThrough(clicks) {
            for (var i = 0; i < clicks.length; ++i) {
                if (typeof clicks[i] === "string" && clicks[i].charAt(0) === "!") {
                    report(clicks[i].slice(1))
                    continue
                }
                var target = null
                var step = clicks[i]
                var name = typeof step === "string" ? step : step.name
                // A list that makes its rows again (the device reported it anew) takes the row away while its
                // layout is placed: the row is then found again.
                for (var found = 0; ; ++found) {
                    verify(found < 5, name + " stays shown long enough to be clicked")
                    tryVerify(function() {
                        target = typeof step === "string" ? shownNamed(window(), name) : shownWithText(name, step.text)
                        return target !== null && target.enabled
                    }, 20000, name + " is shown and enabled (" + (target ? "shown" : "not shown") + ", loaded user slot "
                              + presetNavigator.loadedUserSlot + ")")
                    // As a player scrolls to what they click (a block preset's row below the block's controls).
                    scrollIntoView(target)
                    if (waitForLayout(target))
                        break
                }
                if (/^block_/.test(name))
                    mouseClick(target, target.width / 2, target.height / 2 + 10)
                else
                    mouseClick(target)
            }
        }

        function test_panelStandsInTheWindow_data() {
            var rows = []
            var all = sizes()
            for (var s = 0; s < all.length; ++s) {
                var table = panels.concat(pages)
                for (var p = 0; p < table.length; ++p) {
                    var row = JSON.parse(JSON.stringify(table[p]))
                    row.tag = table[p].tag + "_" + all[s].tag
                    row.name = table[p].tag
                    row.width = all[s].width
                    row.height = all[s].height
                    rows.push(row)
                }
            }
            return rows
        }
        function test_panelStandsInTheWindow(data) {
            var layout = createLayout(data)
            report(data.setup)
            clickThrough(data.clicks)
            var panel = null
            tryVerify(function() { panel = panelItem(layout, data.panel); return panel !== null }, 10000,
                      data.panel + " opens")
            waitForLayout(panel)
            waitForRendering(layout)
            saveWindowScreenshot(layout, "panel_" + data.name + "_" + data.width)

            var windowBox = { x: 0, y: 0, width: data.width, height: data.height }
            var box = rect(panel)
            if (data.scrolls)
                verify(box.x >= -0.5 && box.x + box.width <= data.width + 0.5,
                       data.panel + " at " + describe(box) + " lies between the window's sides")
            else
                verify(inside(box, windowBox), data.panel + " at " + describe(box) + " lies inside the window")
            var keys = data.keys === "controls" ? controls(panel, []) : data.keys
            for (var i = 0; i < keys.length; ++i) {
                var keyName = typeof keys[i] === "string" ? keys[i] : keys[i].objectName
                var key = typeof keys[i] !== "string" ? keys[i]
                        : keyName === data.panel ? panel : shownNamed(panel, keyName)
                if (!key)
                    key = shownNamed(window(), keyName)
                verify(key !== null, keyName + " is shown")
                if (data.scrolls)
                    scrollIntoView(key)
                var r = rect(key)
                verify(r.width > 0 && inside(r, windowBox), keyName + " at " + describe(r) + " lies inside the window")
                // Each part of it that takes a press (a row of settings: its switch) takes it anywhere on it: no
                // scroll bar, neighbour or clipping edge has any of it.
                var parts = pressTakersUnder(key, [])
                verify(parts.length > 0, keyName + " takes presses")
                for (var j = 0; j < parts.length; ++j) {
                    var partRect = rect(parts[j])
                    var points = pressPoints(partRect)
                    for (var k = 0; k < points.length; ++k) {
                        var taker = pressTaker(window(), points[k].x, points[k].y)
                        verify(taker !== null && isWithin(taker, key), keyName + " at " + describe(partRect)
                               + " takes a press at " + Math.round(points[k].x) + "," + Math.round(points[k].y)
                               + " (" + nameOf(taker) + " does)")
                    }
                }
            }
            if (data.says) {
                var words = shownNamed(window(), data.says)
                verify(words !== null && words.text !== "", data.says + " says something")
                var wordsRect = rect(words)
                verify(inside(wordsRect, box) && inside(wordsRect, windowBox),
                       data.says + " at " + describe(wordsRect) + " lies inside " + describe(box))
                compare(cutTexts(words), [], "said whole")
            }
            if (data.scrolls) {
                waitForRendering(layout)
                saveWindowScreenshot(layout, "panel_" + data.name + "_" + data.width + "_scrolled")
            }
            keyClick(Qt.Key_Escape)
        }
    }
}
