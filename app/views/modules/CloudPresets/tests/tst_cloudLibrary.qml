import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import CloudPresets 1.0
import Singletones 1.0

// Browsing, paging and searching the cloud library, trying a preset on the simulated device, downloading
// it, liking it and sharing the device's current preset.
Item {
    id: scene
    width: 1280
    height: 800

    property var screen: null

    Component {
        id: screenComponent
        CloudPresets {
            anchors.fill: parent
        }
    }

    ViewTestCase {
        id: testCase
        name: "CloudLibrary"

        readonly property var cloud: backend.cloudClient
        readonly property string email: "lib@example.org"
        readonly property string password: "L1brary&pass"

        function initTestCase() {
            verify(cloud !== null && cloud !== undefined, "the composition root has a cloud client")
            cloudServices.addUser(email, password, "Lib", "Rarian", "user-lib")
            cloudServices.addPresets("featured", 3)
            cloudServices.addPresets("popular", 2)
            cloudServices.addPresets("genre/pop", 4)
            cloudServices.addPresets("recent", 130)
            cloudServices.addPresets("search", 2)
            // The screen asks for the featured presets as it opens.
            scene.screen = screenComponent.createObject(scene)
            tryCompare(backend.device, "isConnected", true, 20000)
        }

        function cleanupTestCase() {
            if (cloud.isUserLoggedIn)
                cloud.logOut()
        }

        function signIn() {
            if (cloud.isUserLoggedIn)
                return
            cloud.authenticate(email, password)
            tryCompare(cloud, "isUserLoggedIn", true, 15000)
        }

        function item(objectName) {
            var found = findChild(scene.screen, objectName)
            verify(found !== null, objectName)
            return found
        }

        function click(objectName) {
            var button = item(objectName)
            tryCompare(button, "enabled", true)
            clickSettled(button)
        }

        function list() { return item("cloudPresetList") }

        function chooseRow(row) {
            var presets = list()
            tryVerify(function() { return presets.count > row }, 15000, "row " + row + " is listed")
            presets.positionViewAtIndex(row, ListView.Contain)
            var rowItem = findChild(presets, "cloudPresetRow_" + row)
            verify(rowItem !== null)
            mouseClick(rowItem, Theme.spacing * 4, rowItem.height / 2)
            tryCompare(presets, "currentIndex", row)
            return rowItem
        }

        function test_1_browseCategoriesAndGenres() {
            tryCompare(list(), "count", 3, 15000)
            compare(item("cloudListSummary").text, "3 presets")
            compare(item("cloudCategory_featured").checked, true)
            saveScreenshot(scene.screen, "cloud_library_featured")

            click("cloudCategory_popular")
            tryCompare(list(), "count", 2, 15000)
            compare(item("cloudCategory_popular").checked, true)

            // The genre list starts at rock; one step down is pop.
            var genre = findChild(item("cloudGenreChoice"), "choiceCombo")
            genre.forceActiveFocus()
            keyClick(Qt.Key_Down)
            tryCompare(list(), "count", 4, 15000)
            compare(item("cloudCategory_genre").checked, true)
            verify(cloudServices.lastRequestTarget("/api/tone/genre/").indexOf("/api/tone/genre/pop?") === 0,
                   cloudServices.lastRequestTarget("/api/tone/genre/"))

            // My uploads are open to a signed-in user only.
            compare(item("cloudCategory_user").enabled, false)
        }

        // The preset's own page: chosen in the list, its details come from the library's detail answer.
        function test_1b_aPresetsDetailPage() {
            click("cloudCategory_featured")
            tryCompare(list(), "count", 3, 15000)
            var asked = cloudServices.requestCount("/api/tone/detail/")
            chooseRow(1)
            tryVerify(function() { return cloudServices.requestCount("/api/tone/detail/") > asked }, 15000,
                      "the details are asked for")
            compare(cloudServices.lastRequestTarget("/api/tone/detail/"), "/api/tone/detail/featured-1")
            var facts = item("cloudPresetFacts")
            tryVerify(function() { return facts.text.indexOf("999 likes, 42 downloads") >= 0 }, 15000, facts.text)
            compare(item("cloudPresetName").text, "Preset 1")
            verify(facts.text.indexOf("by Author 1") === 0, facts.text)
            verify(facts.text.indexOf("Genre: Blues") > 0, facts.text)
            tryCompare(item("cloudPresetDescription"), "text", "The whole story of Preset 1", 15000)
            compare(item("auditionButton").enabled, true)
            compare(item("downloadButton").enabled, true)
            saveScreenshot(scene.screen, "cloud_preset_detail_page")

            // One of each is said in the singular.
            cloudServices.setDetailCounts(1, 1)
            asked = cloudServices.requestCount("/api/tone/detail/")
            chooseRow(2)
            tryVerify(function() { return cloudServices.requestCount("/api/tone/detail/") > asked }, 15000)
            tryVerify(function() { return facts.text.indexOf("1 like, 1 download") >= 0 }, 15000, facts.text)
            verify(facts.text.indexOf("by Author 2") === 0, facts.text)
            verify(facts.text.indexOf("likes") < 0 && facts.text.indexOf("downloads") < 0, facts.text)
            saveScreenshot(scene.screen, "cloud_preset_detail_page_one_like")
            cloudServices.setDetailCounts(999, 42)
        }

        function test_2_pagesAreFetchedAtTheEndOfTheList() {
            click("cloudCategory_recent")
            var presets = list()
            tryCompare(presets, "count", 100, 15000)
            compare(cloud.currentCloudListModel.allPagesLoaded, false)
            presets.positionViewAtEnd()
            tryCompare(presets, "count", 130, 15000)
            compare(cloud.currentCloudListModel.allPagesLoaded, true)
            verify(cloudServices.lastRequestTarget("/api/tone/recent").indexOf("offset=100") > 0)
            saveScreenshot(scene.screen, "cloud_library_paged")
        }

        function test_3_searchTheLibrary() {
            var search = item("cloudSearchField")
            mouseClick(search)
            for (var c of "Preset 1")
                keyClick(c)
            keyClick(Qt.Key_Return)
            tryCompare(list(), "count", 2, 15000)
            compare(list().model, cloud.globalSearchResultsListModel)
            var target = cloudServices.lastRequestTarget("/api/tone/search")
            verify(target.indexOf("type=match") > 0 && target.indexOf("text=Preset%201") > 0, target)
            tryCompare(item("cloudListSummary"), "text", "2 presets")
            compare(item("cloudCategory_recent").checked, false, "no category while searching")
            saveScreenshot(scene.screen, "cloud_library_search")

            // Clearing the search goes back to the category.
            mouseClick(findChild(search, "searchClear"))
            tryCompare(list(), "model", cloud.currentCloudListModel, 5000)
            tryCompare(list(), "count", 100, 15000)
        }

        function showFeatured() {
            var asked = cloudServices.requestCount("/api/tone/featured")
            click("cloudCategory_featured")
            tryVerify(function() { return cloudServices.requestCount("/api/tone/featured") > asked }, 15000)
            tryCompare(list(), "count", 3, 15000)
            compare(cloud.currentCloudListModel.allPagesLoaded, true)
        }

        function test_4_tryAndDownloadOnTheDevice() {
            showFeatured()
            var row = chooseRow(1)
            compare(item("cloudPresetName").text, "Preset 1")
            compare(row.signalPath, "", "nothing fetched yet")

            // The row plays once the device reports the load on audition, not when the view asks.
            click("auditionButton")
            tryCompare(item("cloudPresetMessage"), "text", "Starting the preset on the device…", 15000)
            compare(row.onAudition, false)
            compare(item("auditionButton").enabled, false, "one audition at a time")
            cloudServices.answerAudition()
            tryCompare(row, "onAudition", true)
            compare(item("cloudPresetMessage").text, "Playing on the device.")
            compare(cloudServices.requestCount("/api/tone/preset/featured-1"), 1)
            verify(row.signalPath.indexOf("featured-1") > 0, "the document is kept in the list")
            tryCompare(item("auditionButton"), "text", "Playing on the device")
            saveScreenshot(scene.screen, "cloud_library_audition")

            // The row is downloaded once the device reports the new preset, not when the view asks.
            click("downloadButton")
            compare(item("cloudPresetMessage").text, "Saving the preset on the device…")
            compare(row.downloaded, false)
            compare(item("downloadButton").enabled, false, "one download at a time")
            cloudServices.answerCloudPresetAdded("Preset 1")
            tryCompare(row, "downloaded", true)
            compare(item("cloudPresetMessage").text, "Downloaded to the device's cloud presets.")
            compare(cloudServices.requestCount("/api/tone/preset/featured-1"), 1, "fetched once")
            compare(item("downloadButton").enabled, false)

            // Another preset goes on audition in its place.
            var other = chooseRow(2)
            click("auditionButton")
            tryCompare(item("cloudPresetMessage"), "text", "Starting the preset on the device…", 15000)
            compare(row.onAudition, true, "the old one plays until the device loads the new one")
            cloudServices.answerAudition()
            tryCompare(other, "onAudition", true)
            compare(row.onAudition, false)
        }

        function test_4b_aPresetTheDeviceRefusesIsNotMarked() {
            showFeatured()
            var first = chooseRow(0)
            click("auditionButton")
            tryCompare(item("cloudPresetMessage"), "text", "Starting the preset on the device…", 15000)
            cloudServices.answerAudition()
            tryCompare(first, "onAudition", true)
            // The device refuses the next load: the rows keep their marks and the view says so.
            var row = chooseRow(2)
            click("auditionButton")
            tryCompare(item("cloudPresetMessage"), "text", "Starting the preset on the device…", 15000)
            backend.device.presetLoadFailed()
            tryCompare(item("cloudPresetMessage"), "text", "The device could not play the preset.")
            verify(item("cloudPresetMessage").failure)
            compare(row.onAudition, false)
            compare(first.onAudition, true)
            compare(item("auditionButton").enabled, true)
            saveScreenshot(scene.screen, "cloud_library_audition_refused")
            // A load reported afterwards answers nothing that is awaited.
            cloudServices.answerAudition()
            compare(row.onAudition, false)

            // A download the device never confirms is not marked either.
            var details = item("cloudPresetDetails")
            details.downloadAnswerTimeoutMs = 300
            click("downloadButton")
            tryCompare(item("cloudPresetMessage"), "text", "The device did not confirm the download.", 5000)
            verify(item("cloudPresetMessage").failure)
            compare(row.downloaded, false)
            compare(item("downloadButton").enabled, true, "it may be tried again")
            details.downloadAnswerTimeoutMs = 15000
        }

        function test_5_likeAPreset() {
            compare(item("likeButton").enabled, false, "likes need an account")
            signIn()
            showFeatured()
            var row = chooseRow(0)
            // The preset's page brings its current count first.
            tryCompare(row, "likesCount", 999, 15000)
            var likes = row.likesCount
            click("likeButton")
            tryCompare(row, "liked", true)
            compare(row.likesCount, likes + 1)
            compare(item("likeButton").text, "Unlike")
            tryVerify(function() { return cloudServices.requestCount("/api/like") === 1 }, 15000)
            verify(cloudServices.lastRequestBody("/api/like").indexOf("featured-0") > 0)
            saveScreenshot(scene.screen, "cloud_library_liked")
            click("likeButton")
            tryCompare(row, "liked", false)
            compare(row.likesCount, likes)
        }

        function test_6_shareTheCurrentPreset() {
            signIn()
            click("shareCurrentPresetButton")
            var form = item("sharePresetForm")
            tryCompare(form, "visible", true)
            var name = item("shareName")
            tryCompare(name, "text", backend.signalChain.presetName)
            mouseClick(item("shareDescription"))
            for (var c of "Warm lead")
                keyClick(c)
            saveScreenshot(scene.screen, "cloud_share_form")
            var before = cloudServices.requestCount("/api/amp-share/share-preset")
            click("shareButton")
            tryCompare(item("shareMessage"), "text", "Reading the preset from the device…")
            // The simulated device does not answer for the current preset's document: the test answers as
            // the device bridge relays it.
            backend.device.currentPresetDSPChanged(JSON.stringify({ info: { displayName: "On the device" },
                                                                    chain: [1, 2] }))
            tryCompare(item("shareMessage"), "text", "Shared with the cloud library.", 20000)
            compare(cloudServices.requestCount("/api/amp-share/share-preset"), before + 1)
            var body = JSON.parse(cloudServices.lastRequestBody("/api/amp-share/share-preset"))
            compare(body.user_id, "user-lib")
            compare(body.data.description, "Warm lead")
            compare(body.data.preset.info.displayName, name.text)
            verify(Object.keys(body.data.preset).length > 1, "the device's preset document is shared")
            click("shareCloseButton")
            tryCompare(item("cloudPresetDetails"), "visible", true)
        }
    }
}
