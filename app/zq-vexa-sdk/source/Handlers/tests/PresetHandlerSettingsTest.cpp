/*
 * Checks how the preset handler treats messages about a preset's settings, in both directions. The
 * fixture connects slots to the facade's signals and turns them into short texts, such as
 * "Output1StateChanged(0,2)"; tests pass reports in through `reported` or make local calls inside
 * `raisedBy`, then compare the texts with an expected list. After that they look at the model, the
 * messages sent and the number of pending levels. The level tests depend on the originator id,
 * which must be set before the call because it decides whether a local change shows at once and
 * whether a later report counts as its echo.
 */
#include "Handlers/tests/PresetHandlerRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

// Gives event texts and the output table one spelling for booleans. It returns a std::string, so a
// "%s" argument needs c_str() on it.
std::string flag(bool value)
{
    return value ? "1" : "0";
}

class PresetSettings : public PresetHandlerRig
{
protected:
    void SetUp() override
    {
        // Runs before any slot is connected, so a signal raised during the base set-up leaves no
        // event behind.
        PresetHandlerRig::SetUp();
        // The returned slot outlives SetUp and keeps only the pointer `name`, so the names passed
        // in must be string literals or live as long.
        const auto onFlag = [this](const char* name) {
            return [this, name](bool value) { note(std::string(name) + "(" + flag(value) + ")"); };
        };
        facade.FxLoop1EnableChanged.connect(onFlag("FxLoop1EnableChanged"));
        facade.FxLoop2EnableChanged.connect(onFlag("FxLoop2EnableChanged"));
        facade.FxLoop1BypassChanged.connect(onFlag("FxLoop1BypassChanged"));
        facade.FxLoop2BypassChanged.connect(onFlag("FxLoop2BypassChanged"));
        facade.AmpControl1Changed.connect(onFlag("AmpControl1Changed"));
        facade.AmpControl2Changed.connect(onFlag("AmpControl2Changed"));
        facade.PresetSpilloverChanged.connect(onFlag("PresetSpilloverChanged"));
        facade.PresetLevelChanged.connect([this](float level) {
            // %g keeps six significant digits, so 0.3f, which is not exactly 0.3, still reads
            // "0.3" in the expected texts.
            note(zorv::format("PresetLevelChanged(%g)", static_cast<double>(level)));
        });
        const auto onOutput = [this](const char* name) {
            return [this, name](bool enabled, OutputType type) {
                // The string from flag() is a temporary that lives until the end of this full
                // expression, long enough for format to read its c_str().
                note(zorv::format("%s(%s,%u)", name, flag(enabled).c_str(), static_cast<unsigned>(type)));
            };
        };
        facade.HeadphoneOutputStateChanged.connect(onOutput("HeadphoneOutputStateChanged"));
        facade.Output1StateChanged.connect(onOutput("Output1StateChanged"));
        facade.Output2StateChanged.connect(onOutput("Output2StateChanged"));
        facade.InputImpedanceChanged.connect(
            [this](const std::string& mode) { note("InputImpedanceChanged(" + mode + ")"); });
        const auto onColor = [this](const char* name) {
            return [this, name](RgbColor color) {
                // Colours are printed as numbers, so a value without an enumerator, such as 42,
                // can be compared too.
                note(zorv::format("%s(%u)", name, static_cast<unsigned>(color)));
            };
        };
        facade.PresetFootswitchColorActiveChanged.connect(onColor("PresetFootswitchColorActiveChanged"));
        facade.PresetFootswitchColorInactiveChanged.connect(onColor("PresetFootswitchColorInactiveChanged"));
        facade.FootswitchEffectsStateChanged.connect([this](FootswitchAddress address, bool active) {
            note(zorv::format("FootswitchEffectsStateChanged(%u,%s)", static_cast<unsigned>(address),
                              flag(active).c_str()));
        });
    }

    // Every slot notes its event here; `onSignal` runs inside the slot, while the handler waits for it.
    void note(const std::string& event)
    {
        events.add(event);
        // Calling an empty std::function throws, so tests that leave `onSignal` unset need this
        // check.
        if (onSignal) {
            onSignal();
        }
    }

    float level() const { return currentPresetModel.host.getPresetLevel(); }

    // The output-state table, row by row (output types), columns headphone, output 1, output 2.
    std::string outputs() const
    {
        std::string text;
        for (const auto& row : currentPresetModel.outputStates) {
            // `text` is empty only before the first row, so the blank falls between rows. With
            // output 2 off in the middle row the result is "111 110 111".
            text += (text.empty() ? "" : " ") + flag(row[0]) + flag(row[1]) + flag(row[2]);
        }
        return text;
    }

    // Stays empty unless a test wants to look at state during a signal. A test that captures
    // locals by reference has to clear it before they go out of scope.
    std::function<void()> onSignal;
};

TEST_F(PresetSettings, ReportsUpdateTheModelBeforeTheyArePublished)
{
    // One report with the event it must raise and the model value it must leave. The value is a
    // function rather than a string because it is read twice, during the signal and after it.
    struct Row
    {
        std::unique_ptr<QuarneMessageZQV> report;
        std::string event;
        std::function<std::string()> model; // read in the slot, so it shows what the model held then
        std::string expected;
    };
    const CurrentPresetModel& m = currentPresetModel;
    std::vector<Row> rows;
    rows.push_back({PresetMessageHelper::getFxLoop1EnableChanged(true), "FxLoop1EnableChanged(1)",
                    [&] { return flag(m.fxLoop1Enabled); }, "1"});
    rows.push_back({PresetMessageHelper::getFxLoop2EnableChanged(true), "FxLoop2EnableChanged(1)",
                    [&] { return flag(m.fxLoop2Enabled); }, "1"});
    rows.push_back({PresetMessageHelper::getFxLoop1BypassChanged(true), "FxLoop1BypassChanged(1)",
                    [&] { return flag(m.fxLoop1Bypassed); }, "1"});
    rows.push_back({PresetMessageHelper::getFxLoop2BypassChanged(true), "FxLoop2BypassChanged(1)",
                    [&] { return flag(m.fxLoop2Bypassed); }, "1"});
    rows.push_back({PresetMessageHelper::getAmpControl1Changed(true), "AmpControl1Changed(1)",
                    [&] { return flag(m.ampControl1); }, "1"});
    rows.push_back({PresetMessageHelper::getAmpControl2Changed(true), "AmpControl2Changed(1)",
                    [&] { return flag(m.ampControl2); }, "1"});
    // These two rows switch off what earlier rows switched on, so they show that a false is
    // written to the model as well. They rely on the order of the list.
    rows.push_back({PresetMessageHelper::getFxLoop1EnableChanged(false), "FxLoop1EnableChanged(0)",
                    [&] { return flag(m.fxLoop1Enabled); }, "0"});
    rows.push_back({PresetMessageHelper::getAmpControl2Changed(false), "AmpControl2Changed(0)",
                    [&] { return flag(m.ampControl2); }, "0"});
    rows.push_back({PresetMessageHelper::getPresetSpilloverChanged(false), "PresetSpilloverChanged(0)",
                    [&] { return flag(m.host.getSpilloverState()); }, "0"});
    rows.push_back({PresetMessageHelper::getPresetLevelChanged(0.25f, 2), "PresetLevelChanged(0.25)",
                    [&] { return zorv::format("%g", static_cast<double>(level())); }, "0.25"});
    rows.push_back({PresetMessageHelper::getPresetInputImpedanceModeChanged("1M+330p"),
                    "InputImpedanceChanged(1M+330p)", [&] { return m.inputImpedanceMode; }, "1M+330p"});
    // The output rows build on each other: output 2 goes off in row 1 (111 110 111), then output 1
    // in row 2 (111 110 101), then the headphone in row 0 (011 110 101). Moving one changes the
    // expected text of the others.
    rows.push_back({PresetMessageHelper::getOutput2StateChanged(false, OutputType::ComboOutput),
                    "Output2StateChanged(0,1)", [&] { return outputs(); }, "111 110 111"});
    rows.push_back({PresetMessageHelper::getOutput1StateChanged(false, OutputType::USB12Input),
                    "Output1StateChanged(0,2)", [&] { return outputs(); }, "111 110 101"});
    rows.push_back({PresetMessageHelper::getHeadphoneOutputStateChanged(false, OutputType::InstrumentOutput),
                    "HeadphoneOutputStateChanged(0,0)", [&] { return outputs(); }, "011 110 101"});
    // The event and the model carry only the colour, 11; the second argument, 7, shows up in
    // neither.
    rows.push_back({PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor::CyanFull, 7),
                    "PresetFootswitchColorActiveChanged(11)",
                    [&] { return std::to_string(static_cast<unsigned>(m.presetFootswitchColorActive)); },
                    "11"});
    rows.push_back({PresetMessageHelper::getPresetFootswitchColorInactiveChanged(RgbColor::Dim, 1),
                    "PresetFootswitchColorInactiveChanged(19)",
                    [&] { return std::to_string(static_cast<unsigned>(m.presetFootswitchColorInactive)); },
                    "19"});

    // The demo preset switches every output on; the rows above start from there.
    ASSERT_EQ(outputs(), "111 111 111");
    // Rows are taken by non-const reference because each report is moved out and can be delivered
    // only once.
    for (Row& row : rows) {
        SCOPED_TRACE(row.event);
        // A text that no row expects, so a signal that was never raised cannot pass for a correct
        // model value.
        std::string seen = "(not published)";
        // Refers to `seen` and `row` of this pass only; the next pass replaces the callback before
        // anything else is reported.
        onSignal = [&] { seen = row.model(); };
        EXPECT_EQ(reported(std::move(row.report)), Strings{row.event});
        EXPECT_EQ(seen, row.expected);
        // Reads the model again after the signal, which catches a value that was right in the slot
        // but changed afterwards.
        EXPECT_EQ(row.model(), row.expected);
    }
    // The callback still refers to variables of the finished loop, so it has to go before another
    // event can call it.
    onSignal = nullptr;
    // Taking in reports must not cause a message back to the device.
    EXPECT_TRUE(sent().empty());
}

TEST_F(PresetSettings, FootswitchEffectStatesAndUnknownColoursArePassedOnAsTheyCame)
{
    EXPECT_EQ(reported(PresetMessageHelper::getFootswitchEffectsStateChanged(FootswitchAddress(13), true)),
              Strings{"FootswitchEffectsStateChanged(13,1)"});

    // Puts a known colour in the model first; without it the checks below could not tell a kept
    // colour from a default one.
    reported(PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor::RedFull, 1));
    // A number outside the colours still reaches the views, but the model keeps a colour it can show.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor(42), 1)),
              Strings{"PresetFootswitchColorActiveChanged(42)"});
    EXPECT_EQ(currentPresetModel.presetFootswitchColorActive, RgbColor::RedFull);
    // The colour is held in the current signal chain as well, and the two must agree after the
    // unknown number.
    EXPECT_EQ(currentPresetModel.getCurrentSignalChain().presetFootswitchColorActive, RgbColor::RedFull);
}

TEST_F(PresetSettings, AnOutputTypeBeyondTheThreeIsIgnored)
{
    // The table has rows 0 to 2, so 3 is the first type without a row.
    EXPECT_EQ(reported(PresetMessageHelper::getOutput1StateChanged(false, OutputType(3))), Strings{});
    EXPECT_EQ(reported(PresetMessageHelper::getOutput2StateChanged(false, OutputType(3))), Strings{});
    // Read as a signed 32-bit number this is -1, which a check against the upper bound alone would
    // let through.
    EXPECT_EQ(reported(PresetMessageHelper::getHeadphoneOutputStateChanged(false, OutputType(0xFFFFFFFF))),
              Strings{});
    EXPECT_EQ(outputs(), "111 111 111");
}

TEST_F(PresetSettings, ALocalLevelIsShownAtOnceAndItsEchoDropped)
{
    currentPresetModel.originatorId = 1;
    // The signal comes from the local call itself; no report has been delivered yet.
    EXPECT_EQ(raisedBy([&] { handler.setPresetLevel(0.5f); }), Strings{"PresetLevelChanged(0.5)"});
    EXPECT_EQ(level(), 0.5f);
    const auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->presetmessage().ShortDebugString(), "setPresetLevel { presetLevel: 0.5 }");
    EXPECT_EQ(handler.pendingPresetLevelCount(), 1u);

    // Same level and same id as the pending change, so it is taken as the echo: the entry is used
    // up and no signal is raised.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.5f, 1)), Strings{});
    EXPECT_EQ(handler.pendingPresetLevelCount(), 0u);

    // Nothing pending any more: the same report is now the device's own news.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.5f, 1)),
              Strings{"PresetLevelChanged(0.5)"});
    // Id 2 is not this client's id 1, so the level is applied and published.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.75f, 2)),
              Strings{"PresetLevelChanged(0.75)"});
    EXPECT_EQ(level(), 0.75f);
}

TEST_F(PresetSettings, QuickLevelsAreMatchedToTheirOwnEchoesInAnyOrder)
{
    currentPresetModel.originatorId = 3;
    // Both levels are set before any echo arrives, so two entries are pending at the same time.
    EXPECT_EQ(raisedBy([&] {
                  handler.setPresetLevel(0.3f);
                  handler.setPresetLevel(0.4f);
              }),
              (Strings{"PresetLevelChanged(0.3)", "PresetLevelChanged(0.4)"}));
    EXPECT_EQ(handler.pendingPresetLevelCount(), 2u);

    // The echoes come back in reverse order, and each one removes the entry with its own level.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.4f, 3)), Strings{});
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.3f, 3)), Strings{});
    EXPECT_EQ(handler.pendingPresetLevelCount(), 0u);
    // The echo of 0.3 came last; had it been applied, the model would now hold 0.3 instead of the
    // level set last.
    EXPECT_EQ(level(), 0.4f);

    // An own report that matches nothing pending is applied.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.35f, 3)),
              Strings{"PresetLevelChanged(0.35)"});
    EXPECT_EQ(level(), 0.35f);
}

TEST_F(PresetSettings, WithAnotherOriginatorIdTheLevelWaitsForTheDevice)
{
    // With id 2 the call only sends its message: no signal, no model change and no pending entry
    // until a report comes in.
    currentPresetModel.originatorId = 2;
    const float before = level();
    EXPECT_EQ(raisedBy([&] { handler.setPresetLevel(0.5f); }), Strings{});
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(level(), before);
    EXPECT_EQ(handler.pendingPresetLevelCount(), 0u);
    // Its own id does not make a report an echo either: only 1 and 3 are echoed.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.5f, 2)),
              Strings{"PresetLevelChanged(0.5)"});
    EXPECT_EQ(level(), 0.5f);
}

TEST_F(PresetSettings, AnotherClientsLevelLetsTheDeviceOrderDecide)
{
    currentPresetModel.originatorId = 1;
    EXPECT_EQ(raisedBy([&] { handler.setPresetLevel(0.5f); }), Strings{"PresetLevelChanged(0.5)"});
    // Another client's level reaches the device first; ours is applied after it, so its echo must win.
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.7f, 2)),
              Strings{"PresetLevelChanged(0.7)"});
    // The other client's report also clears the pending 0.5. If that entry stayed, the echo below
    // would be dropped and the model would remain at 0.7.
    EXPECT_EQ(handler.pendingPresetLevelCount(), 0u);
    EXPECT_EQ(reported(PresetMessageHelper::getPresetLevelChanged(0.5f, 1)),
              Strings{"PresetLevelChanged(0.5)"});
    EXPECT_EQ(level(), 0.5f);
}

} // namespace
} // namespace zorv::test
