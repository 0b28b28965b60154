/*
 * Checks the preset settings model over the bridge and a simulated device, in both directions.
 * Writes are compared with the ordered command texts that reach the device, while reports and
 * whole signal chains are compared with the ordered list of signals the model raises. Because the
 * simulated device answers none of these commands, a value that changes after a write can only
 * have come from the bridge or from a report the test sent. The three tests cover writing, single
 * reports and a new chain.
 */
#include "settings/PresetSettingsUiModel.h"
#include "device-bridge/tests/PresetCommandText.h"

#include "Shared/CurrentPresetStructs.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "log/testing/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::PresetMessageHelper;
using zorv::RgbColor;

// The model over the bridge and its simulated device, which answers none of the preset settings commands:
// the test speaks as the device. Every signal of the model is noted in `shown`, in order.
class PresetSettingsUiModelTest : public BridgeSubscriberTest
{
protected:
    PresetSettingsUiModelTest()
    {
        PresetSettingsUiModel& m = model;
        // The signals are turned into texts so that one list keeps their order across types.
        // std::to_string prints a float with six decimals, so expectations must build their text
        // the same way, and a bool as 0 or 1.
        QObject::connect(&m, &PresetSettingsUiModel::presetLevelChanged, &context,
                         [this](float level) { show("level " + std::to_string(level)); });
        QObject::connect(&m, &PresetSettingsUiModel::presetSpilloverChanged, &context,
                         [this](bool on) { show("spillover " + std::to_string(on)); });
        QObject::connect(&m, &PresetSettingsUiModel::ampControl1Changed, &context,
                         [this](bool on) { show("amp1 " + std::to_string(on)); });
        QObject::connect(&m, &PresetSettingsUiModel::ampControl2Changed, &context,
                         [this](bool on) { show("amp2 " + std::to_string(on)); });
        // The enum is written as its number, which is why the expectations below read "impedance
        // 4" or "impedance 7".
        QObject::connect(&m, &PresetSettingsUiModel::inputImpedanceChanged, &context,
                         [this](InputImpedance::Value v) { show("impedance " + std::to_string(v)); });
        QObject::connect(&m, &PresetSettingsUiModel::presetFootswitchColorActiveChanged, &context,
                         [this](FootswitchColors::Rgb c) { show("colorActive " + std::to_string(c)); });
        QObject::connect(&m, &PresetSettingsUiModel::presetFootswitchColorInactiveChanged, &context,
                         [this](FootswitchColors::Rgb c) { show("colorInactive " + std::to_string(c)); });
        QObject::connect(&m, &PresetSettingsUiModel::presetFootswitchColorsChanged, &context,
                         [this] { show("colors"); });

        // Subscribed after the model, so each note comes once the model has taken the same report.
        ConnectionManager& bridge = *manager;
        // Nothing is read from these reports; the notes tell the test that a report has been
        // through the model and can be checked.
        bridge.callOnPresetLevelChanged(&context, [this](float) { note("level"); });
        bridge.callOnPresetSpilloverChanged(&context, [this](bool) { note("spillover"); });
        bridge.callOnAmpControl1Changed(&context, [this](bool) { note("amp1"); });
        bridge.callOnAmpControl2Changed(&context, [this](bool) { note("amp2"); });
        bridge.callOnInputImpedanceChanged(&context, [this](const std::string&) { note("impedance"); });
        bridge.callOnPresetFootswitchColorActiveChanged(&context, [this](RgbColor) { note("colorActive"); });
        bridge.callOnPresetFootswitchColorInactiveChanged(&context,
                                                          [this](RgbColor) { note("colorInactive"); });
    }

    void show(const std::string& what) { shown.push_back(what); }

    // The expected text is captured by copy, because the matcher is kept and used after the
    // argument is gone.
    static SimulatedDeviceTap::Matcher command(const std::string& expected)
    {
        return [expected](const QuarneMessageZQV& m) { return describePresetCommand(m) == expected; };
    }

    static bool isCommand(const QuarneMessageZQV& m) { return !describePresetCommand(m).empty(); }

    // Waits until enough commands have arrived, then returns the expected texts in the order the
    // tap gives for their matchers, so the caller can check the sequence by comparing lists.
    Strings sentCommands(const std::vector<std::string>& expected)
    {
        std::vector<SimulatedDeviceTap::Matcher> matchers;
        for (const std::string& e : expected) {
            matchers.push_back(command(e));
        }
        const bool arrived =
            QTest::qWaitFor([&] { return tap.count(isCommand) >= expected.size(); }, kTimeoutMs);
        Strings sent;
        for (size_t i : tap.order(matchers)) {
            sent.push_back(expected[i]);
        }
        // EXPECT is used because ASSERT cannot return from a function with a result. Comparing the
        // total with the matched commands catches an extra command that no expected text
        // describes.
        EXPECT_TRUE(arrived);
        EXPECT_EQ(tap.count(isCommand), sent.size());
        return sent;
    }

    PresetSettingsUiModel model{*manager};
    Strings shown;
};

TEST_F(PresetSettingsUiModelTest, WritesReachTheDeviceAndLeaveTheShownValuesAlone)
{
    LogCapture log;
    connectSimulated();

    // Unchanged level and impedance are not sent; the rest are, whatever the model shows.
    model.setProperty("presetLevel", 0.0f);
    model.setProperty("inputImpedance", InputImpedance::Auto);
    // Spillover already shows false, yet the write is sent: the switches have no check against the
    // shown value.
    model.setProperty("presetSpillover", false);
    model.setProperty("ampControl1", true);
    model.setProperty("ampControl2", false);
    model.setSceneAmpControl1(true);
    model.setSceneAmpControl2(false);
    model.setProperty("inputImpedance", InputImpedance::Fixed1m);
    // The one value without a device text is refused before anything is sent.
    model.setProperty("inputImpedance", InputImpedance::Unknown);
    // Colours travel as numbers: Default leaves as 20 and RedDimmed as 4.
    model.setProperty("presetFootswitchActiveColor", FootswitchColors::Default);
    model.setPresetFootswitchInactiveColor(FootswitchColors::RedDimmed);
    // The level is written last, and unlike the first write it differs from the shown 0.0, so it
    // is sent.
    model.setPresetLevel(0.5f);

    const Strings expected = {"spillover 0",    "amp1 1",          "amp2 0",
                              "sceneAmp1 1",    "sceneAmp2 0",     "impedance [1M]",
                              "colorActive 20", "colorInactive 4", "level 0.5"};
    EXPECT_EQ(sentCommands(expected), expected);
    // The 7 in the line is the number of InputImpedance::Unknown.
    EXPECT_EQ(log.linesContaining("Input impedance 7 not sent: Cannot retrieve map key for a given value of "
                                  "type N14InputImpedance5ValueE"),
              1);

    // The bridge shows its own level at once; everything else waits for the device.
    waitUntilHeard(1);
    EXPECT_EQ(heard, Strings{"level"});
    EXPECT_EQ(shown, Strings{"level " + std::to_string(0.5f)});
    EXPECT_FALSE(model.presetSpillover());
    EXPECT_FALSE(model.ampControl1());
    // The impedance was sent as 1M and the inactive colour as RedDimmed, but with no report from
    // the device both still show their starting values.
    EXPECT_EQ(model.inputImpedance(), InputImpedance::Auto);
    EXPECT_EQ(model.getPresetFootswitchInactiveColor(), FootswitchColors::Default);
}

TEST_F(PresetSettingsUiModelTest, DeviceReportsShowWhenTheyChangeAValue)
{
    connectSimulated();
    struct Case
    {
        const char* name;
        std::function<Report()> report;
        Strings shown;
    };
    // The cases run in sequence on one model, so their order matters: "same level" is silent
    // because the case before it already set 0.75.
    const std::vector<Case> cases = {
        {"level",
         [] { return PresetMessageHelper::getPresetLevelChanged(0.75f, 0); },
         {"level " + std::to_string(0.75f)}},
        {"same level", [] { return PresetMessageHelper::getPresetLevelChanged(0.75f, 0); }, {}},
        {"spillover", [] { return PresetMessageHelper::getPresetSpilloverChanged(true); }, {"spillover 1"}},
        {"amp control 1", [] { return PresetMessageHelper::getAmpControl1Changed(true); }, {"amp1 1"}},
        {"amp control 2 already off", [] { return PresetMessageHelper::getAmpControl2Changed(false); }, {}},
        {"impedance",
         [] { return PresetMessageHelper::getPresetInputImpedanceModeChanged("330k+330p"); },
         {"impedance 4"}},
        {"empty impedance",
         [] { return PresetMessageHelper::getPresetInputImpedanceModeChanged(""); },
         {"impedance 7"}},
        {"another unknown impedance",
         [] { return PresetMessageHelper::getPresetInputImpedanceModeChanged("22K"); },
         {}},
        {"active colour",
         [] { return PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor::GreenFull, 0); },
         {"colorActive 9", "colors"}},
        {"same active colour",
         [] { return PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor::GreenFull, 0); },
         {}},
        {"inactive colour",
         [] { return PresetMessageHelper::getPresetFootswitchColorInactiveChanged(RgbColor::Off, 0); },
         {"colorInactive 0", "colors"}},
    };
    // The list is emptied before each report, so a case sees its own signals and not those of the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        hear(c.report());
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_EQ(model.presetLevel(), 0.75f);
    EXPECT_TRUE(model.presetSpillover());
    // The last two impedance texts both count as Unknown, so the empty one changed the value and
    // "22K" did not. The match is case sensitive: "22k" in lower case is a known value, as the
    // chain test shows.
    EXPECT_EQ(model.inputImpedance(), InputImpedance::Unknown);
    // A single colour report raises its own signal and then the combined one; a repeated colour
    // raises neither.
    EXPECT_EQ(model.getPresetFootswitchActiveColor(), FootswitchColors::GreenFull);
    EXPECT_EQ(model.getPresetFootswitchInactiveColor(), FootswitchColors::Off);
    EXPECT_FALSE(offGuiThread);
}

TEST_F(PresetSettingsUiModelTest, ANewChainShowsWhatItChangesWithoutTheCombinedColourNotice)
{
    // The chain is given the values the model starts with, NotSet being shown as Default, so
    // applying it is no change. No device is connected yet, as update() takes the chain directly.
    zorv::SignalChain chain;
    chain.inputImpedanceMode = "auto";
    chain.presetFootswitchColorActive = RgbColor::NotSet;
    chain.presetFootswitchColorInactive = RgbColor::NotSet;
    model.update(chain);
    EXPECT_TRUE(shown.empty());

    chain.presetLevel = 0.5f;
    chain.spillover = true;
    chain.ampControl1 = true;
    chain.ampControl2 = true;
    chain.inputImpedanceMode = "22k";
    chain.presetFootswitchColorActive = RgbColor::BlueFull;
    chain.presetFootswitchColorInactive = RgbColor::Dim;
    model.update(chain);
    // The signals come in a fixed order, level first and colours last. The combined "colors"
    // signal is absent, unlike after a single colour report.
    EXPECT_EQ(shown, (Strings{"level " + std::to_string(0.5f), "spillover 1", "amp1 1", "amp2 1",
                              "impedance 1", "colorActive 13", "colorInactive 19"}));

    // The device's report of what the chain brought is no change.
    shown.clear();
    connectSimulated();
    // Both reports repeat what update() stored, which shows that chains and reports are compared
    // with the same held values.
    hear(PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor::BlueFull, 0));
    hear(PresetMessageHelper::getPresetInputImpedanceModeChanged("22k"));
    EXPECT_TRUE(shown.empty());

    // One field differs from the chain applied before, so one signal follows and the unchanged
    // fields stay silent.
    chain.presetFootswitchColorActive = RgbColor::Off;
    model.update(chain);
    EXPECT_EQ(shown, Strings{"colorActive 0"});
}

} // namespace
