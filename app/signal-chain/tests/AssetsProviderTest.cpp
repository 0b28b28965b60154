/*
 * Checks how AssetsProvider turns a JSON document of unit records into image paths, positions,
 * label styles and layout limits. The fixture tests write a small document into a temporary folder
 * and load it from there, so a fallback to the placeholder record can be told apart from a unit's
 * own value. The label and embedded tests pass std::nullopt instead and read the built-in
 * document. Lookups are const reads of tables filled by the constructor or by setDataSource, so
 * tests that reload go through mAssets and then look again. Log tests hold a LogCapture, whose
 * take() returns the lines gathered since the previous take and leaves it empty.
 */
#include "signal-chain/AssetsProvider.h"

#include "log/testing/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Stands for "no limit" in a layout's rows or max count: the fixture's empty "noItems" object is
// reported as this value twice.
constexpr int kNoLimit = std::numeric_limits<int>::max();
// Id of the record that other units fall back to. The fixture document has to hold a record under
// this id, or the fallback expectations below have nothing to read.
const QString kPlaceholder = AssetsProvider::kPlaceholderBlockId;

// The placeholder record of the fixture is the built-in one, so that fallbacks show the shipped defaults.
const char* const kFixture = R"json({
  "defaults": { "panelStyle": "Head" },
  "modules": {
    "ACD_PlaceholderBlock": {
      "static": "placeholder_block", "detailed": "placeholder_block_panel", "panelStyle": "Pedal",
      "indicator": { "type": "indicator_LED", "x": 590, "y": 1096 },
      "footswitch": { "type": "footswitch_straight", "x": 318, "y": 1100 },
      "parameters": {
        "x": 50, "y": 40, "horizontalSpacing": 270, "verticalSpacing": 28, "layout": "twoRowsOfThree",
        "label": { "font": "Arial", "color": "#000000", "position": "below", "size": 40, "style": "Bold", "inset": 0 },
        "pageIndicatorOffset": 38,
        "controls": { "param": { "asset": "knob_pedal_black", "legend": "clock_dots_black_sm" } },
        "order": ["param"]
      }
    },
    "ACD_Amp": {
      "static": "amp_combo", "detailed": "amp_panel",
      "altStatic": "amp_first,,amp_second", "altDetailed": "",
      "defaultCab": "ACD_CabDefault", "altCab": "ACD_CabA,,ACD_CabB,",
      "panelStyle": null,
      "tags": ["Clean", 3, "Crunch"],
      "indicator": { "type": "", "x": 7, "y": 8 },
      "parameters": {
        "x": 10, "horizontalSpacing": 99, "layout": "oneRow",
        "label": { "font": "Georgia", "size": 12, "color": null },
        "controls": {
          "mode": { "asset": "knob_chicken", "positions": "40,50,60" },
          "toggle": { "asset": "switch_toggle" },
          "mappedToggle": { "asset": "switch_toggle", "positions": "10,20" },
          "encoder": { "asset": "knob_synth_encoder" },
          "noAsset": { "legend": "legend_only" },
          "styled": { "asset": "slider_handle", "legend": "legend_a", "shadow_asset": "shadow_md", "is_label_hidden": true }
        },
        "order": ["mode", "toggle", 5, "encoder"]
      }
    },
    "ACD_Bare": { "panelStyle": "Head", "footswitch": { "type": "footswitch_round" } },
    "ACD_NoControls": { "parameters": { "y": 3, "layout": "noItems" } },
    "ACD_Probe": { "static": "qrc_probe_combo", "detailed": "missing_panel" }
  },
  "defaultKnobLayouts": {
    "noItems": {},
    "oneRow": { "rows": 1, "max": 6 },
    "nullRows": { "rows": null, "max": 4 }
  }
})json";

// The ASSERT macros return from this helper alone, so after a failed write the calling test is
// marked failed but keeps running. Truncate lets a test write the same name repeatedly without
// leftovers of a longer document, and the QFile destructor flushes and closes before the provider
// opens the file.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // write() returns the byte count, or -1 on error. Empty content passes as 0 == 0, which the
    // empty document further down relies on.
    ASSERT_EQ(file.write(content), content.size());
}

// Gives each test its own folder and its own freshly loaded provider, so a test may replace the
// data source without affecting the others.
class AssetsProviderFixture : public ::testing::Test
{
protected:
    // A fatal failure raised directly in SetUp keeps the test body from running, so an unusable
    // temporary folder does not lead to misleading lookup failures.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        writeFile(path("extender.json"), kFixture);
        // The file has to be written first, because the constructor already reads the document and
        // throws std::runtime_error when it cannot open it.
        mAssets = std::make_unique<AssetsProvider>(QFileInfo(path("extender.json")));
    }

    QString path(const QString& name) const { return mDir.filePath(name); }

    // Removes the folder and its files when the fixture is destroyed. Being declared first, it
    // outlives mAssets.
    QTemporaryDir mDir;
    // Held by pointer because construction has to wait until SetUp has written the document.
    std::unique_ptr<AssetsProvider> mAssets;
};

// "One level deep" means that a missing top-level key is taken from the placeholder, while an
// object the unit does define, such as "indicator" or "footswitch", is used as it stands with its
// gaps left unfilled.
TEST_F(AssetsProviderFixture, RecordKeysFallBackToThePlaceholderOneLevelDeep)
{
    const AssetsProvider& a = *mAssets;
    // A null value counts as absent.
    EXPECT_EQ(a.nodePanelStyle("ACD_Amp"), "Pedal");
    // "Head" is the unit's own value; a fallback would have given the placeholder's "Pedal".
    EXPECT_EQ(a.nodePanelStyle("ACD_Bare"), "Head");
    EXPECT_EQ(a.indicatorPosition("ACD_Amp"), QPoint(7, 8));
    // ACD_Bare has no "indicator" at all, so the placeholder's whole object answers, both for the
    // position and for the image type below.
    EXPECT_EQ(a.indicatorPosition("ACD_Bare"), QPoint(590, 1096));
    // The record's own empty type is defined, so no fallback and no image.
    EXPECT_EQ(a.indicatorImagePath("ACD_Amp", true), "");
    // The boolean picks the suffix: the type "indicator_LED" with false becomes
    // "indicator_LED_off".
    EXPECT_EQ(a.indicatorImagePath("ACD_Bare", false), "qrc:/indicators/indicator_LED_off");
    EXPECT_EQ(a.bypassSwitchImagePath("ACD_Bare"), "qrc:/assets/footswitches/footswitch_round");
    // Its footswitch has a type but no position.
    EXPECT_EQ(a.bypassSwitchPosition("ACD_Bare"), QPoint(0, 0));
    // ACD_Amp defines no "footswitch", so it gets the placeholder's position, although
    // hasFootswitch below still answers false for it. Callers have to ask hasFootswitch to know
    // whether the unit itself has one.
    EXPECT_EQ(a.bypassSwitchPosition("ACD_Amp"), QPoint(318, 1100));
    // The top-level "defaults" object is never consulted.
    EXPECT_EQ(a.retrieveDefaultProperty("panelStyle"), QJsonValue("Pedal"));

    EXPECT_TRUE(a.isCombo("ACD_Amp"));
    EXPECT_FALSE(a.isCombo("ACD_Bare"));
    EXPECT_EQ(a.defaultCabinet("ACD_Amp"), "ACD_CabDefault");
    // The text "ACD_CabA,,ACD_CabB," splits into four parts, two of them empty; the empty ones are
    // dropped and the order is kept.
    EXPECT_EQ(a.alternativeCabinets("ACD_Amp"), QStringList({"ACD_CabA", "ACD_CabB"}));
    // The number 3 among the tags is left out rather than turned into text or ending the list.
    EXPECT_EQ(a.tags("ACD_Amp"), QStringList({"Clean", "Crunch"}));
    EXPECT_TRUE(a.tags("ACD_Bare").isEmpty());
    EXPECT_TRUE(a.hasFootswitch("ACD_Bare"));
    // The placeholder's footswitch does not give a unit one.
    EXPECT_FALSE(a.hasFootswitch("ACD_Amp"));
}

// Inside "parameters" the fallback reaches deeper than for the other objects: single keys of the
// area, and single keys of its "label", are looked up in the unit first and then in the
// placeholder.
TEST_F(AssetsProviderFixture, ParameterAreaFallsBackPerKey)
{
    const AssetsProvider& a = *mAssets;
    // Spacing mixes the unit's horizontal value with the placeholder's vertical one.
    EXPECT_EQ(a.parametersSpacing("ACD_Amp"), std::make_pair(99, 28));
    // Without any "parameters" object both values come from the placeholder.
    EXPECT_EQ(a.parametersSpacing("ACD_Bare"), std::make_pair(270, 28));
    // Position needs both coordinates from the same object.
    EXPECT_EQ(a.parametersLayoutPosition("ACD_Amp"), QPoint(0, 0));
    // This unit has y = 3 but no x, the mirror image of ACD_Amp with x = 10 and no y. Neither
    // borrows the missing half: ACD_Amp does not become (10, 40).
    EXPECT_EQ(a.parametersLayoutPosition("ACD_NoControls"), QPoint(0, 0));
    // The placeholder's position is used here because the unit has no "parameters" object whose
    // coordinates could be incomplete.
    EXPECT_EQ(a.parametersLayoutPosition("ACD_Bare"), QPoint(50, 40));
    EXPECT_EQ(a.parametersLayout("ACD_Amp"), "oneRow");
    EXPECT_EQ(a.parametersLayout("ACD_Bare"), "twoRowsOfThree");
    EXPECT_EQ(a.pageIndicatorOffset("ACD_Amp"), 38);
    // The 5 in "order" is not a string and is left out, so the remaining ids move up: "encoder" is
    // third in the result although it is fourth in the document.
    EXPECT_EQ(a.parametersList("ACD_Amp"), QStringList({"mode", "toggle", "encoder"}));
    // The area exists but has no "order", so the placeholder's list answers, even though this unit
    // defines no control called "param".
    EXPECT_EQ(a.parametersList("ACD_NoControls"), QStringList({"param"}));

    // Label keys fall back one at a time; a null colour is absent.
    EXPECT_EQ(a.parameterLabelFont("ACD_Amp"), "Georgia");
    // The unit's 12 wins over the placeholder's 40, while the position and colour around it still
    // come from the placeholder.
    EXPECT_EQ(a.parameterLabelFontSize("ACD_Amp"), 12);
    EXPECT_EQ(a.parameterLabelColor("ACD_Amp"), "#000000");
    EXPECT_EQ(a.parameterLabelPosition("ACD_Amp"), "below");
    EXPECT_EQ(a.parameterLabelFontStyle("ACD_Bare"), "Bold");
    EXPECT_EQ(a.parameterLabelInset("ACD_Bare"), 0);
}

// The choice between unit and placeholder is made once, for the "controls" object as a whole. As
// soon as a unit has its own "controls", a control or key missing there stays missing.
TEST_F(AssetsProviderFixture, ControlRecordsHaveNoPerKeyFallback)
{
    const AssetsProvider& a = *mAssets;
    // Legends and shadows share the legends folder, while slider handles live with the control
    // images under parameters.
    EXPECT_EQ(a.parameterLegend("ACD_Amp", "styled"), "qrc:/assets/legends/legend_a");
    EXPECT_EQ(a.parameterShadow("ACD_Amp", "styled"), "qrc:/assets/legends/shadow_md");
    EXPECT_TRUE(a.isParameterLabelHidden("ACD_Amp", "styled"));
    EXPECT_EQ(a.sliderHandleImagePath("ACD_Amp", "styled"), "qrc:/assets/parameters/slider_handle");

    // A control the unit's "controls" lacks gets nothing, not the placeholder's "param".
    EXPECT_EQ(a.parameterLegend("ACD_Amp", "param"), "");
    // A control without a "shadow_asset" gives an empty path, not the bare folder prefix, so an
    // empty string is the sign that there is nothing to draw.
    EXPECT_EQ(a.parameterShadow("ACD_Amp", "mode"), "");
    EXPECT_FALSE(a.isParameterLabelHidden("ACD_Amp", "mode"));
    // Control images do not follow that rule: an unknown control still gives a path, built from an
    // empty asset name, an underscore and the padded number.
    EXPECT_EQ(a.parameterImagePath("ACD_Amp", "unknown", 5), "qrc:/assets/parameters/_05");

    // Without any "controls" the placeholder's are used, and only "param" matches there.
    EXPECT_EQ(a.parameterLegend("ACD_NoControls", "param"), "qrc:/assets/legends/clock_dots_black_sm");
    // The placeholder's "controls" are searched by the requested id, so another name does not end
    // up at "param" by default.
    EXPECT_EQ(a.parameterLegend("ACD_NoControls", "gain"), "");
    // The placeholder's control has no "positions", so 42 goes into the name unchanged.
    EXPECT_EQ(a.parameterImagePath(kPlaceholder, AssetsProvider::kPlaceholderParameterId, 42),
              "qrc:/assets/parameters/knob_pedal_black_42");
}

// "positions" is a comma-separated list indexed by the control's value. For "40,50,60" the value 2
// picks the third entry, giving frame 60; a value without an entry is used as the frame number
// itself.
TEST_F(AssetsProviderFixture, ControlFramesFollowTheirPositionsMapping)
{
    const AssetsProvider& a = *mAssets;
    // The lookup runs while the table is being built, so a row holds the finished path next to the
    // tail expected after the common folder prefix.
    struct Case
    {
        QString got;
        QString frame;
    };
    // In the multiParameterImagePath rows the third argument is the frame and the fourth the
    // choice. Choice 1 of "40,50,60" gives 50 and ignores frame 7; choice 9 has no entry, so frame
    // 7 is shown as 07.
    const Case cases[] = {
        {a.parameterImagePath("ACD_Amp", "mode", 2), "knob_chicken_60"},
        // Outside the mapping: the plain number, padded.
        {a.parameterImagePath("ACD_Amp", "mode", 3), "knob_chicken_03"},
        {a.parameterImagePath("ACD_Amp", "mode", -1), "knob_chicken_-1"},
        {a.parameterImagePath("ACD_Amp", "toggle", 5), "switch_toggle_05"},
        {a.parameterImagePath("ACD_Amp", "toggle", 100), "switch_toggle_100"},
        // Unmapped toggles skip frame 01.
        {a.twoPositionToggleImagePath("ACD_Amp", "toggle", true), "switch_toggle_02"},
        {a.twoPositionToggleImagePath("ACD_Amp", "toggle", false), "switch_toggle_00"},
        {a.twoPositionToggleImagePath("ACD_Amp", "mappedToggle", true), "switch_toggle_20"},
        {a.twoPositionToggleImagePath("ACD_Amp", "mappedToggle", false), "switch_toggle_10"},
        // A mapped choice wins over the frame; an unmapped one shows the frame.
        {a.multiParameterImagePath("ACD_Amp", "mode", 7, 1), "knob_chicken_50"},
        {a.multiParameterImagePath("ACD_Amp", "mode", 7, 9), "knob_chicken_07"},
        {a.multiParameterImagePath("ACD_Amp", "toggle", 7, 1), "switch_toggle_07"},
        // Endless encoders have a single image.
        {a.parameterImagePath("ACD_Amp", "encoder", 7), "knob_synth_encoder"},
        {a.multiParameterImagePath("ACD_Amp", "encoder", 3, 0), "knob_synth_encoder"},
        {a.parameterImagePath("ACD_Amp", "noAsset", 1), "_01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, "qrc:/assets/parameters/" + c.frame);
    }

    // The entry comes back as the text from the document, not as a number, so no padding is
    // applied to it here.
    EXPECT_EQ(a.mappedKnobPosition("ACD_Amp", "mode", 0), std::optional<QString>("40"));
    // Index 3 is one past the last of three entries. The caller sees the same nullopt as for a
    // control with no mapping at all; the difference shows only in the log.
    EXPECT_EQ(a.mappedKnobPosition("ACD_Amp", "mode", 3), std::nullopt);
    EXPECT_EQ(a.mappedKnobPosition("ACD_Amp", "toggle", 0), std::nullopt);

    // The number is padded to at least two digits and never cut: 3 becomes 03, while 100 keeps its
    // three digits.
    EXPECT_EQ(a.cabinetSettingsParameterImagePath(3), "qrc:/assets/parameters/knob_mixer_silver_03");
    EXPECT_EQ(a.cabinetSettingsParameterImagePath(100), "qrc:/assets/parameters/knob_mixer_silver_100");
    // The legend depends on the parameter id: the blend control and the level control have
    // different scales.
    EXPECT_EQ(a.cabinetSettingsParameterLegend("dualcabblend"), "qrc:/assets/legends/clock_dot_1_2");
    EXPECT_EQ(a.cabinetSettingsParameterLegend("cab1level"), "qrc:/assets/legends/clock_dot_l_r");
}

// "static" and "detailed" are the exception to the placeholder fallback. A unit that lacks them
// gets the bare folder prefix, and it takes staticNodeImagePathOrPlaceholderPath to put a real
// image in its place.
TEST_F(AssetsProviderFixture, UnitImagesReadTheUnitsOwnRecordOnly)
{
    const AssetsProvider& a = *mAssets;
    EXPECT_EQ(a.staticNodeImagePath("ACD_Amp"), "qrc:/vexaapp-assets/amp_combo");
    EXPECT_EQ(a.detailedNodeImagePath("ACD_Amp"), "qrc:/vexaapp-assets/amp_panel");
    // ACD_Bare has a record without "static", ACD_Unknown has no record and the last id is empty;
    // all three give the same prefix.
    EXPECT_EQ(a.staticNodeImagePath("ACD_Bare"), "qrc:/vexaapp-assets/");
    EXPECT_EQ(a.staticNodeImagePath("ACD_Unknown"), "qrc:/vexaapp-assets/");
    EXPECT_EQ(a.staticNodeImagePath(""), "qrc:/vexaapp-assets/");

    // The prefix names a folder and not an image, so it has to count as missing. Otherwise a unit
    // without artwork would pass for one that has some.
    EXPECT_FALSE(AssetsProvider::assetExists("qrc:/vexaapp-assets/"));
    EXPECT_FALSE(AssetsProvider::assetExists("qrc:/vexaapp-assets/amp_combo"));
    // Both spellings of a resource are accepted, the URL form "qrc:/" and the file form ":/". Only
    // the leading scheme may be rewritten between them.
    EXPECT_TRUE(AssetsProvider::assetExists("qrc:/vexaapp-assets/metadata/PLOV_extender.json"));
    EXPECT_TRUE(AssetsProvider::assetExists(":/vexaapp-assets/metadata/PLOV_extender.json"));
    // The letters "qrc" inside an asset name are part of the name.
    EXPECT_TRUE(AssetsProvider::assetExists("qrc:/vexaapp-assets/qrc_probe_combo"));

    // The named image exists, so it is returned. ACD_Amp below names "amp_combo", which does not
    // exist, and therefore gets the placeholder image despite having a "static" entry.
    EXPECT_EQ(a.staticNodeImagePathOrPlaceholderPath("ACD_Probe"), "qrc:/vexaapp-assets/qrc_probe_combo");
    EXPECT_EQ(a.staticNodeImagePathOrPlaceholderPath("ACD_Amp"),
              AssetsProvider::kPlaceholderBlockStaticImagePath);
    // Here the name is missing altogether. The path is written out so that a change of the
    // constant's value would be noticed.
    EXPECT_EQ(a.staticNodeImagePathOrPlaceholderPath("ACD_Bare"), "qrc:/vexaapp-assets/placeholder_block");
}

// Empty names are dropped before the index is applied: in "amp_first,,amp_second" index 1 is
// amp_second and not the gap between the commas.
TEST_F(AssetsProviderFixture, AlternativeImagesDropEmptyNamesBeforeIndexing)
{
    const AssetsProvider& a = *mAssets;
    EXPECT_EQ(a.alternativeStaticNodeImagePath("ACD_Amp", 0), "qrc:/vexaapp-assets/amp_first");
    EXPECT_EQ(a.alternativeStaticNodeImagePath("ACD_Amp", 1), "qrc:/vexaapp-assets/amp_second");
    // An index past the end falls back to the first alternative, and so does a negative one, so a
    // stale selection still shows an image of this unit.
    EXPECT_EQ(a.alternativeStaticNodeImagePath("ACD_Amp", 5), "qrc:/vexaapp-assets/amp_first");
    EXPECT_EQ(a.alternativeStaticNodeImagePath("ACD_Amp", -1), "qrc:/vexaapp-assets/amp_first");
    // "altDetailed" is an empty string and leaves no names to choose from. With no first entry to
    // fall back to, the result is the bare folder prefix, the same as for ACD_Bare, which lacks
    // the key.
    EXPECT_EQ(a.alternativeDetailedNodeImagePath("ACD_Amp", 0), "qrc:/vexaapp-assets/");
    EXPECT_EQ(a.alternativeStaticNodeImagePath("ACD_Bare", 0), "qrc:/vexaapp-assets/");
}

// A unit that is not in the document must still be drawable. Style, indicator, switch and
// parameter lookups answer from the placeholder, while cabinets, tags and hasFootswitch report
// that there is nothing.
TEST_F(AssetsProviderFixture, UnitWithoutRecordIsAnsweredByThePlaceholder)
{
    const AssetsProvider& a = *mAssets;
    const QString unit = "ACD_NotInTheDocument";
    // getNode does not substitute the placeholder, which makes it the way to tell a missing record
    // from one that merely lacks keys.
    EXPECT_TRUE(a.getNode(unit).isUndefined());
    EXPECT_EQ(a.nodePanelStyle(unit), "Pedal");
    EXPECT_FALSE(a.isCombo(unit));
    EXPECT_EQ(a.defaultCabinet(unit), "");
    EXPECT_TRUE(a.alternativeCabinets(unit).isEmpty());
    EXPECT_TRUE(a.tags(unit).isEmpty());
    // False although the placeholder has a footswitch and bypassSwitchImagePath below returns its
    // image.
    EXPECT_FALSE(a.hasFootswitch(unit));
    EXPECT_EQ(a.indicatorImagePath(unit, true), "qrc:/indicators/indicator_LED_on");
    EXPECT_EQ(a.bypassSwitchImagePath(unit), "qrc:/assets/footswitches/footswitch_straight");
    EXPECT_EQ(a.parametersSpacing(unit), std::make_pair(270, 28));
    EXPECT_EQ(a.parameterLegend(unit, "param"), "qrc:/assets/legends/clock_dots_black_sm");
    EXPECT_EQ(a.staticNodeImagePathOrPlaceholderPath(unit), AssetsProvider::kPlaceholderBlockStaticImagePath);
}

// The pair is (rows, max). A missing count and a missing layout both read as unlimited, so a
// mistyped layout name does not hide any controls.
TEST_F(AssetsProviderFixture, KnobLayoutsWithoutCountsHaveNoLimit)
{
    const AssetsProvider& a = *mAssets;
    EXPECT_EQ(a.parametersLayoutData("oneRow"), std::make_pair(1, 6));
    EXPECT_EQ(a.parametersLayoutData("noItems"), std::make_pair(kNoLimit, kNoLimit));
    EXPECT_EQ(a.parametersLayoutData("notALayout"), std::make_pair(kNoLimit, kNoLimit));
    // A null count is not treated as absent here, unlike a null in a unit record: the key exists,
    // and null converts to 0.
    EXPECT_EQ(a.parametersLayoutData("nullRows"), std::make_pair(0, 4));
}

// These rules go by the unit id, so no fixture document is needed.
TEST(AssetsProviderLabels, StyleRulesByUnit)
{
    // std::nullopt selects the built-in document instead of a file on disk.
    const AssetsProvider a(std::nullopt);
    EXPECT_EQ(a.parameterLabelShadowColor("ACD_Boost"), QColor(80, 80, 80));
    EXPECT_EQ(a.parameterLabelShadowColor("ACD_Boost").alpha(), 255);
    EXPECT_TRUE(a.parameterLabelShadowEnabled("ACD_ZqShimmer"));
    EXPECT_TRUE(a.parameterLabelShadowEnabled("ACD_Snevvel"));
    EXPECT_FALSE(a.parameterLabelShadowEnabled("ACD_Boost"));
    // The two ids that keep their case share a beginning with the JVR id below, which is put in
    // uppercase. The rule therefore has to match whole ids; a prefix test would break the third
    // case.
    EXPECT_FALSE(a.parameterLabelsMustBeInUppercase("ACD_KLRYoraVel"));
    EXPECT_FALSE(a.parameterLabelsMustBeInUppercase("ACD_KLRYoraVelCabIR"));
    EXPECT_TRUE(a.parameterLabelsMustBeInUppercase("ACD_KLRYoraVelJVR"));
    EXPECT_TRUE(a.parameterLabelsMustBeInUppercase(kPlaceholder));
}

// A file that cannot be opened or is too large must throw before the current tables are touched,
// so a provider in use keeps answering from its previous document.
TEST_F(AssetsProviderFixture, UnreadableFileThrowsAndKeepsTheTables)
{
    const std::string cannotOpen = "AssetsProvider: cannot open assets json";
    // Loads a file that must be refused, then checks both the start of the message and that the
    // fixture's data is still there. ADD_FAILURE does not throw, so the state check runs in either
    // case.
    const auto expectCannotOpen = [&](const QString& file) {
        try {
            mAssets->setDataSource(file);
            ADD_FAILURE() << "no exception for " << file.toStdString();
        } catch (const std::runtime_error& error) {
            // rfind with position 0 can match only at the very start, which makes this a "starts
            // with" test; the rest of the message is left open.
            EXPECT_EQ(std::string(error.what()).rfind(cannotOpen, 0), 0u) << error.what();
        }
        EXPECT_EQ(mAssets->nodePanelStyle("ACD_Bare"), "Head");
    };

    expectCannotOpen(path("missing.json"));
    // A folder exists but cannot be opened as a file, so it has to fail in the same way as a
    // missing path.
    expectCannotOpen(mDir.path());

    // One byte over the cap is refused before parsing, even though it would parse.
    QByteArray oversized(kFixture);
    // The padding brings the total to exactly kMaxDocumentBytes + 1. JSON allows trailing spaces,
    // so the size is the only reason left to refuse the document.
    oversized.append(
        QByteArray(static_cast<int>(AssetsProvider::kMaxDocumentBytes + 1 - oversized.size()), ' '));
    writeFile(path("oversized.json"), oversized);
    expectCannotOpen(path("oversized.json"));

    // Exactly at the cap is accepted.
    oversized.chop(1);
    // With one space removed the size equals the cap, which shows that the limit is inclusive.
    writeFile(path("atcap.json"), oversized);
    mAssets->setDataSource(path("atcap.json"));
    EXPECT_EQ(mAssets->nodePanelStyle("ACD_Bare"), "Head");

    // The constructor reports the same failure by throwing, so no provider without data comes into
    // being.
    EXPECT_THROW(AssetsProvider(QFileInfo(path("missing.json"))), std::runtime_error);
}

// A file that can be read but holds no usable object is not an exception. The load succeeds and
// leaves the tables empty, placeholder included, in contrast to the unreadable file above.
TEST_F(AssetsProviderFixture, DocumentThatIsNotAnObjectEmptiesEveryTable)
{
    // Four ways to hold nothing usable: text that breaks off, a valid array instead of an object,
    // an empty file, and an object whose two tables have the wrong type.
    const QByteArray documents[] = {"{\"modules\": {", "[1, 2, 3]", "",
                                    "{\"modules\": [], \"defaultKnobLayouts\": 3}"};
    for (const QByteArray& document : documents) {
        // Reloading the good document first gives each round full tables. Otherwise the emptiness
        // found after the second document could be left over from the first.
        mAssets->setDataSource(path("extender.json"));
        ASSERT_EQ(mAssets->nodePanelStyle("ACD_Bare"), "Head");

        writeFile(path("broken.json"), document);
        ASSERT_NO_THROW(mAssets->setDataSource(path("broken.json"))) << document.toStdString();
        const AssetsProvider& a = *mAssets;
        EXPECT_EQ(a.nodePanelStyle("ACD_Bare"), "");
        // With the placeholder's record gone too there is nothing to fall back to, which is why
        // the lookups below return empty strings and zeros.
        EXPECT_EQ(a.nodePanelStyle(kPlaceholder), "");
        EXPECT_EQ(a.staticNodeImagePath(kPlaceholder), "qrc:/vexaapp-assets/");
        // This path is a constant and does not come from the document, so there is an image to
        // show even with empty tables.
        EXPECT_EQ(a.staticNodeImagePathOrPlaceholderPath("ACD_Amp"),
                  AssetsProvider::kPlaceholderBlockStaticImagePath);
        EXPECT_EQ(a.indicatorImagePath("ACD_Amp", true), "");
        EXPECT_EQ(a.parametersSpacing("ACD_Amp"), std::make_pair(0, 0));
        EXPECT_EQ(a.parametersLayoutData("oneRow"), std::make_pair(kNoLimit, kNoLimit));
        // Both the asset and the mapping are gone, so value 2 gives the padded 02 and not the 60
        // it is mapped to in the fixture.
        EXPECT_EQ(a.parameterImagePath("ACD_Amp", "mode", 2), "qrc:/assets/parameters/_02");
    }
}

// The current folder belongs to the whole process, so it has to be put back before later tests run
// and before mDir removes the folder.
TEST_F(AssetsProviderFixture, RelativeFileIsTakenFromTheWorkingFolder)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(mDir.path()));
    std::unique_ptr<AssetsProvider> relative;
    // EXPECT rather than ASSERT: a fatal failure would return at once and skip the line that
    // restores the folder.
    EXPECT_NO_THROW(relative = std::make_unique<AssetsProvider>(QFileInfo("extender.json")));
    QDir::setCurrent(previous);
    // Guards the dereference below, since the pointer stays null when the construction threw.
    ASSERT_TRUE(relative);
    // Moving away afterwards does not matter: the document is read once.
    EXPECT_EQ(relative->nodePanelStyle("ACD_Bare"), "Head");
}

using Lines = std::vector<LogCapture::Line>;

// Warnings are compared as whole lines, so the level, text, logger name and number of lines all
// matter.
TEST_F(AssetsProviderFixture, LookupsThatFindNothingAreLogged)
{
    const AssetsProvider& a = *mAssets;
    const std::string document = path("extender.json").toStdString();
    // Created after SetUp has loaded the document, so the success message of that load is not
    // among the captured lines.
    LogCapture log;

    // Every lookup of a unit without a record warns, naming the document that was read.
    EXPECT_TRUE(a.getNode("ACD_Ghost").isUndefined());
    // The call still returns the placeholder's style, yet it warns like getNode. The two lookups
    // give the two identical lines expected next.
    a.nodePanelStyle("ACD_Ghost");
    EXPECT_EQ(log.take(),
              Lines(2, {spdlog::level::warn, "No record for node: ACD_Ghost in " + document, "Generic"}));

    // Known units, the placeholder itself and the empty id are quiet.
    a.getNode("ACD_Amp");
    a.nodePanelStyle("ACD_Bare");
    a.getNode("");
    a.staticNodeImagePath("");
    a.parameterLegend(kPlaceholder, "param");
    EXPECT_EQ(log.take(), Lines());

    // A mapping shorter than the choice asked for warns once per lookup; an unmapped control never does.
    a.mappedKnobPosition("ACD_Amp", "mode", 2);
    // "toggle" has no mapping, so even 50 is no configuration error. In the call before, index 2
    // is still the last entry of "40,50,60"; index 3 in the call after is the first one to warn.
    a.parameterImagePath("ACD_Amp", "toggle", 50);
    a.parameterImagePath("ACD_Amp", "mode", 3);
    EXPECT_EQ(log.take(),
              Lines({{spdlog::level::warn,
                      "Invalid knob positions configuration for node: ACD_Amp, parameter: mode", "Generic"}}));
}

// A load that reaches the parser logs exactly one line, at info on success and at critical on a
// parse error.
TEST_F(AssetsProviderFixture, LoadingReportsSuccessOrTheParsersError)
{
    LogCapture log;
    mAssets->setDataSource(path("extender.json"));
    EXPECT_EQ(log.take(),
              Lines({{spdlog::level::info,
                      "QJsonDocument (" + path("extender.json").toStdString() + ") init success", "Generic"}}));

    writeFile(path("broken.json"), "{\"modules\": {");
    mAssets->setDataSource(path("broken.json"));
    const Lines lines = log.take();
    // Fatal, because the checks below index the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, spdlog::level::critical);
    // The file name is required, but the parser's wording is not compared, because that text
    // belongs to Qt.
    EXPECT_NE(lines[0].text.find(path("broken.json").toStdString()), std::string::npos) << lines[0].text;
    EXPECT_EQ(lines[0].text.find("init success"), std::string::npos) << lines[0].text;

    // A file that cannot be read leaves nothing in the log: the exception carries the text.
    EXPECT_THROW(mAssets->setDataSource(path("missing.json")), std::runtime_error);
    EXPECT_EQ(log.take(), Lines());
}

// The built-in document.

QJsonObject embeddedDocument()
{
    // Constructing a provider registers the resource.
    const AssetsProvider registerResource(std::nullopt);
    // QFile takes the ":/" form of a resource path; "qrc:/" is a URL and would not open here.
    QFile file(":/vexaapp-assets/metadata/PLOV_extender.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Keeps the built-in document within the size that setDataSource accepts for a file.
    EXPECT_LE(file.size(), AssetsProvider::kMaxDocumentBytes);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Gives an empty object when the parse failed or the root is not an object, so callers then
    // fail on missing records rather than crash.
    return document.object();
}

// The values equal those of the fixture's placeholder record. When a default changes in the
// built-in document, the fixture has to change with it.
TEST(AssetsProviderEmbedded, PlaceholderRecordSuppliesTheShippedDefaults)
{
    const AssetsProvider a(std::nullopt);
    const QString p = kPlaceholder;
    EXPECT_EQ(a.staticNodeImagePath(p), "qrc:/vexaapp-assets/placeholder_block");
    // The constant serves as fallback when the document is empty, so it must name the same image
    // as the record does.
    EXPECT_EQ(a.staticNodeImagePath(p), AssetsProvider::kPlaceholderBlockStaticImagePath);
    EXPECT_EQ(a.detailedNodeImagePath(p), "qrc:/vexaapp-assets/placeholder_block_panel");
    EXPECT_EQ(a.nodePanelStyle(p), "Pedal");
    EXPECT_EQ(a.indicatorPosition(p), QPoint(590, 1096));
    EXPECT_EQ(a.indicatorImagePath(p, false), "qrc:/indicators/indicator_LED_off");
    EXPECT_EQ(a.bypassSwitchPosition(p), QPoint(318, 1100));
    EXPECT_EQ(a.bypassSwitchImagePath(p), "qrc:/assets/footswitches/footswitch_straight");
    EXPECT_TRUE(a.hasFootswitch(p));
    EXPECT_EQ(a.parametersLayoutPosition(p), QPoint(50, 40));
    EXPECT_EQ(a.parametersSpacing(p), std::make_pair(270, 28));
    EXPECT_EQ(a.parametersLayout(p), "twoRowsOfThree");
    EXPECT_EQ(a.pageIndicatorOffset(p), 38);
    EXPECT_EQ(a.parametersList(p), QStringList({"param"}));
    EXPECT_EQ(a.parameterLegend(p, "param"), "qrc:/assets/legends/clock_dots_black_sm");
    EXPECT_EQ(a.parameterLabelFont(p), "Arial");
    EXPECT_EQ(a.parameterLabelColor(p), "#000000");
    EXPECT_EQ(a.parameterLabelPosition(p), "below");
    EXPECT_EQ(a.parameterLabelFontSize(p), 40);
    EXPECT_EQ(a.parameterLabelFontStyle(p), "Bold");
    EXPECT_EQ(a.parameterLabelInset(p), 0);
    // The placeholder must not even hold these keys: isUndefined is false for a null or an empty
    // string. Tags or cabinets in this record could otherwise show up on units that have none.
    for (const char* key : {"tags", "defaultCab", "altCab", "altStatic", "altDetailed"}) {
        EXPECT_TRUE(a.getNode(p).toObject().value(key).isUndefined()) << key;
    }
}

TEST(AssetsProviderEmbedded, KnobLayoutTable)
{
    const AssetsProvider a(std::nullopt);
    // Each entry is {rows, max}, so "twoRowsOfThree" stands for 2 rows with a max of 3.
    const std::pair<const char*, std::pair<int, int>> layouts[] = {
        {"noItems", {kNoLimit, kNoLimit}}, {"oneRow", {1, 6}},         {"oneRowOfFour", {1, 4}},
        {"oneRowOfSeven", {1, 7}},         {"oneRowEq", {1, 10}},      {"twoRowsOfOne", {2, 1}},
        {"twoRowsOfTwo", {2, 2}},          {"twoRowsOfThree", {2, 3}}, {"twoRowsOfFour", {2, 4}},
        {"twoRowsOfFive", {2, 5}},         {"twoRowsOfSix", {2, 6}},   {"twoRowsOfSeven", {2, 7}},
        {"twoRowsOfEight", {2, 8}},        {"twoRowsOfNine", {2, 9}},  {"threeRowsOfOne", {3, 1}},
        {"fourRowsOfThree", {4, 3}},
    };
    for (const auto& [name, data] : layouts) {
        EXPECT_EQ(a.parametersLayoutData(name), data) << name;
    }
    // The lookups alone would not notice an added layout, nor a missing "noItems", because unknown
    // names also read as unlimited. The count matches the 16 entries above.
    EXPECT_EQ(embeddedDocument().value("defaultKnobLayouts").toObject().size(), 16);
}

// Catches authoring mistakes in the shipped records: wrong types, layouts that do not exist, alternative
// images out of step with their cabinets, frame maps that are not frame numbers.
TEST(AssetsProviderEmbedded, EveryRecordIsWellFormed)
{
    const QJsonObject root = embeddedDocument();
    const QJsonObject modules = root.value("modules").toObject();
    const QJsonObject layouts = root.value("defaultKnobLayouts").toObject();
    // The complete set of styles a record may use; a new style has to be added here together with
    // its first record.
    const QSet<QString> panelStyles{"Combo", "Preamp", "Head", "Pedal",        "WidePedal",
                                    "EQ",    "WideEQ", "IR",   "ParametricEQ", "SynthPedal"};
    for (const char* point : {"split1", "split2", "split3", "mix1", "mix2", "mix3"}) {
        EXPECT_TRUE(modules.value(point).isObject()) << point;
    }

    // Counts the names that remain once empty parts are dropped, as the provider does. A missing
    // key converts to an empty string and counts 0, so units without alternatives compare 0 with
    // 0.
    const auto commaCount = [](const QJsonValue& value) {
        return value.toString().split(',', Qt::SkipEmptyParts).size();
    };
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        const std::string unit = it.key().toStdString();
        // Fatal, so one entry that is not an object ends the whole test at that unit.
        ASSERT_TRUE(it.value().isObject()) << unit;
        const QJsonObject record = it.value().toObject();
        for (const char* key : {"static", "detailed", "panelStyle"}) {
            EXPECT_TRUE(record.value(key).isString()) << unit << " " << key;
        }
        EXPECT_TRUE(panelStyles.contains(record.value("panelStyle").toString())) << unit;
        // Alternative images and cabinets are separate lists addressed by index, so lists of
        // different length would show the wrong picture for some cabinet.
        EXPECT_EQ(commaCount(record.value("altStatic")), commaCount(record.value("altCab"))) << unit;
        EXPECT_EQ(commaCount(record.value("altDetailed")), commaCount(record.value("altCab"))) << unit;
        for (const char* furniture : {"indicator", "footswitch"}) {
            // Both objects are optional. One that is present has to be complete, because a missing
            // coordinate is not filled in from the placeholder and the part would be drawn at (0,
            // 0).
            if (record.contains(furniture)) {
                const QJsonObject object = record.value(furniture).toObject();
                EXPECT_TRUE(object.value("type").isString() && object.value("x").isDouble() &&
                            object.value("y").isDouble())
                    << unit << " " << furniture;
            }
        }

        const QJsonObject area = record.value("parameters").toObject();
        ASSERT_FALSE(area.isEmpty()) << unit;
        // An unknown layout name would pass unnoticed at run time, since it reads as having no
        // limits.
        EXPECT_TRUE(layouts.contains(area.value("layout").toString())) << unit;
        const QJsonObject controls = area.value("controls").toObject();
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const QJsonObject c = control.value().toObject();
            EXPECT_TRUE(c.value("asset").isString() && c.value("legend").isString())
                << unit << " " << control.key().toStdString();
            for (const QString& frame : c.value("positions").toString().split(',', Qt::SkipEmptyParts)) {
                bool number = false;
                // Only the flag matters: the frame is pasted into the image name as text, so an
                // entry that is not a number would name no frame.
                frame.toInt(&number);
                EXPECT_TRUE(number) << unit << " " << frame.toStdString();
            }
        }
        for (const QJsonValue id : area.value("order").toArray()) {
            // An id without a control record would get an image path with no asset name. Entries
            // that are not strings convert to "" and fail here too.
            EXPECT_TRUE(controls.contains(id.toString())) << unit << " " << id.toString().toStdString();
        }
    }
}

// Spot checks on a few real units, to catch records that are well formed but describe the wrong
// thing.
TEST(AssetsProviderEmbedded, ShippedUnitsDescribeTheirArtwork)
{
    const AssetsProvider a(std::nullopt);
    EXPECT_TRUE(a.isCombo("ACD_KLRYoraVel"));
    EXPECT_FALSE(a.hasFootswitch("ACD_KLRYoraVel"));
    EXPECT_EQ(a.nodePanelStyle("ACD_KLRYoraVel"), "Combo");
    EXPECT_EQ(a.alternativeCabinets("ACD_KLRYoraVel").size(), 2);
    EXPECT_TRUE(a.hasFootswitch("ACD_Boost"));
    EXPECT_EQ(a.tags("ACD_Boost"), QStringList({"Boost", "Clean"}));
    // Value 2 leads to frame 60, so the shipped mapping of this control is applied and not the
    // plain number 02.
    EXPECT_EQ(a.parameterImagePath("ACD_Boost", "mode", 2), "qrc:/assets/parameters/knob_chicken_black_60");
    EXPECT_EQ(a.parametersList("ACD_Pewtrel"), QStringList({"drive", "level", "tone", "bass", "presence"}));
    EXPECT_EQ(a.nodePanelStyle("split2"), "WidePedal");
}

// The two effects loops that every device with loops offers are no unit of the catalogue; they have records
// of their own all the same, so the block library and the chain look them up without a warning and draw them
// with their footswitch.
TEST(AssetsProviderEmbedded, TheDevicesOwnEffectsLoopsHaveRecords)
{
    const AssetsProvider a(std::nullopt);
    for (const char* loopId : {"ACD_FxLoop1", "ACD_FxLoop2"}) {
        const QString loop = QString::fromLatin1(loopId);
        // A new capture per loop keeps the lines of the two ids apart; it starts after the
        // provider is built, so nothing from loading is included.
        LogCapture log;
        EXPECT_TRUE(a.getNode(loop).isObject()) << loop.toStdString();
        EXPECT_TRUE(a.hasFootswitch(loop)) << loop.toStdString();
        EXPECT_TRUE(AssetsProvider::assetExists(a.staticNodeImagePath(loop))) << loop.toStdString();
        // An empty list has to come from the record's own "order". If the key were missing, the
        // placeholder's "param" would appear as a control.
        EXPECT_TRUE(a.parametersList(loop).isEmpty()) << loop.toStdString();
        EXPECT_EQ(log.take(), Lines()) << loop.toStdString();
    }
}

} // namespace
