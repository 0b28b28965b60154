/*
 * Drives one display object, bound to footswitch 3, and compares its two texts and its format with
 * the expected ones. A test replaces the footswitch's function list, reports a looper state or
 * fires a signal of the chain, then reads the display back. The display is wired to its three
 * sources once, when the fixture is built, and two tests later take a source away to see the texts
 * go empty. Signal spies check that changes are also announced, not just readable on request.
 */
#include "front-panel/FootswitchDisplayData.h"

#include "front-panel/tests/ChainFootswitchFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Formats = AbstractFrontPanelItem::Formats;
using Type = zorv::FtswLooperType;
using State = zorv::LooperState;

// The display of footswitch 3, over the chain's real assignment lists, the chain and the looper manager.
class FootswitchDisplayDataTest : public ChainFootswitchFixture
{
protected:
    FootswitchDisplayDataTest()
    {
        // QSignalSpy stores signal arguments as QVariants, so the enum has to be known to Qt's
        // meta-type system before a spy can record it.
        qRegisterMetaType<AbstractFrontPanelItem::Formats>("AbstractFrontPanelItem::Formats");
        display.setAssignments(list(3));
        display.setSignalChain(&mChain);
        display.setLooperManager(&mLooper);
    }

    // A snapshot of the three outputs, with the texts as std::string so that they compare directly
    // with the tables' expected values.
    struct Shown
    {
        std::string top;
        std::string bottom;
        Formats format;
    };

    Shown shown() const
    {
        return {display.topText().toStdString(), display.bottomText().toStdString(), display.format()};
    }

    FootswitchDisplayData display;
};

// A macro rather than a function, so that a failure is reported at the line of the test that used
// it. It calls shown() by name and therefore works just inside this fixture's tests. The snapshot
// is taken once, and EXPECT instead of ASSERT lets one run report a wrong top, bottom and format
// together.
#define EXPECT_SHOWN(expectedTop, expectedBottom, expectedFormat)                                            \
    do {                                                                                                     \
        const Shown s = shown();                                                                             \
        EXPECT_EQ(s.top, expectedTop);                                                                       \
        EXPECT_EQ(s.bottom, expectedBottom);                                                                 \
        EXPECT_EQ(s.format, expectedFormat);                                                                 \
    } while (false)

TEST_F(FootswitchDisplayDataTest, TheTopTextNamesWhatTheFootswitchDoes)
{
    zorv::FtswMidiPCFunction pc;
    zorv::FtswAmpControl2Function amp;
    zorv::FtswTapFunction tap;
    zorv::FtswMidiFunction labelled;
    labelled.customLabel = "Wah";
    // A custom label on the first function wins over the count: {labelled, midi(2)} shows "Wah",
    // while {midi(1), midi(2)} shows "MULTI". One on/off function that switches several units is
    // also "MULTI". A unit is looked up in the chain, so an unknown name or an empty unit list
    // ends as "N/A".
    const struct
    {
        const char* name;
        std::vector<zorv::FootswitchFunction> functions;
        std::string top;
        std::string bottom;
    } cases[] = {
        {"nothing", {}, "+", ""},
        {"two functions", {midi(1), midi(2)}, "MULTI", ""},
        {"two, the first labelled", {labelled, midi(2)}, "Wah", ""},
        {"one labelled", {labelled}, "Wah", ""},
        {"on/off of one unit", {onOffFunction({"Delay"})}, "CHO", ""},
        {"on/off of three units", {onOffFunction({"Drive", "Delay", "Chorus"})}, "MULTI", ""},
        {"on/off of a unit the chain lacks", {onOffFunction({"Missing"})}, "N/A", ""},
        {"on/off of no unit", {onOffFunction({})}, "N/A", ""},
        {"parameter change", {rateChange("Drive", 1, 0)}, "CHO", "rate"},
        {"parameter change of a unit the chain lacks", {rateChange("Missing", 1, 0)}, "N/A", ""},
        {"control change", {midi(7)}, "MIDI CC", ""},
        {"program change", {pc}, "MIDI PC", ""},
        {"amp control", {amp}, "AMP CTRL 2", ""},
        {"tap", {tap}, "N/A", ""},
    };
    for (const auto& c : cases) {
        assign(3, c.functions);
        // The loop runs all rows through the same lines, so the row's name is streamed to tell
        // which one failed.
        EXPECT_EQ(display.topText().toStdString(), c.top) << c.name;
        EXPECT_EQ(display.bottomText().toStdString(), c.bottom) << c.name;
        EXPECT_EQ(display.format(), Formats::BigTopSmallBotFormat) << c.name;
    }
}

TEST_F(FootswitchDisplayDataTest, ALooperFunctionShowsTheLoopersState)
{
    // For PlayStop and RecordDub the half that matches the looper's state turns into its running
    // form and is inverted: S_PLAY gives "PLAYING" over "STOP", S_STOP gives "PLAY" over
    // "STOPPED". A state that matches neither half, such as S_RECORD for PlayStop, leaves both
    // small. The remaining types expect one centred text.
    const struct
    {
        Type type;
        State state;
        std::string top;
        std::string bottom;
        Formats format;
    } cases[] = {
        {Type::PlayStop, State::S_PLAY, "PLAYING", "STOP", Formats::BigTopInvertedSmallBotFormat},
        {Type::PlayStop, State::S_STOP, "PLAY", "STOPPED", Formats::SmallTopBigBotInvertedFormat},
        {Type::PlayStop, State::S_RECORD, "PLAY", "STOP", Formats::SmallTopSmallBotFormat},
        {Type::RecordDub, State::S_RECORD, "RECORDING", "OVERDUB", Formats::BigTopInvertedSmallBotFormat},
        {Type::RecordDub, State::S_DUB, "RECORD", "OVERDUBBING", Formats::SmallTopBigBotInvertedFormat},
        {Type::RecordDub, State::S_INIT, "RECORD", "OVERDUB", Formats::SmallTopSmallBotFormat},
        {Type::Single, State::S_PLAY, "EZ LOOPER", "", Formats::BigCenteredFormat},
        {Type::OneShot, State::S_PLAY, "1-SHOT", "", Formats::BigCenteredFormat},
        {Type::Undo, State::S_PLAY, "UNDO", "", Formats::BigCenteredFormat},
        {Type::HalfSpeed, State::S_PLAY, "1/2 SPEED", "", Formats::BigCenteredFormat},
        {Type::Reverse, State::S_PLAY, "REVERSE", "", Formats::BigCenteredFormat},
    };
    for (const auto& c : cases) {
        assign(3, {looperFunction(c.type)});
        reportLooper(c.state);
        EXPECT_SHOWN(c.top, c.bottom, c.format);
    }

    // Without a looper manager a looper function has nothing to show.
    display.setLooperManager(nullptr);
    // The format falls back as well, instead of keeping the centred one of the table's last row.
    EXPECT_SHOWN("", "", Formats::BigTopSmallBotFormat);
}

TEST_F(FootswitchDisplayDataTest, TheDisplayFollowsItsSources)
{
    assign(3, {looperFunction(Type::PlayStop)});
    // Created after the assignment, so the announcements of the initial setup are not recorded.
    QSignalSpy tops(&display, &FootswitchDisplayData::topTextChanged);
    reportLooper(State::S_PLAY);
    // Checks for at least one announcement, since last() on an empty spy would be invalid; how
    // many a single report causes is left open.
    ASSERT_GE(tops.count(), 1);
    EXPECT_EQ(tops.last().at(0).toString(), QStringLiteral("PLAYING"));

    assign(3, {midi(4)});
    EXPECT_EQ(tops.last().at(0).toString(), QStringLiteral("MIDI CC")) << "a new first function";
    list(3)->firstFunction()->setLabel(QStringLiteral("Boost"),
                                       AbstractFootswitchFunction::DataOrigin::Device);
    // Compares with the label the function holds rather than with "Boost", which leaves its stored
    // form open. The check for a non-empty label below keeps two empty strings from passing as a
    // match.
    EXPECT_EQ(tops.last().at(0).toString(), list(3)->firstFunction()->label());
    EXPECT_FALSE(list(3)->firstFunction()->label().isEmpty());

    const int before = tops.count();
    // The signal is emitted by hand, so the chain itself is not edited. The count must still rise
    // by exactly one.
    emit mChain.nodeReplaced(QStringLiteral("ACD_Chorus"), QStringLiteral("ACD_Bare"));
    EXPECT_EQ(tops.count(), before + 1) << "a replaced unit may rename the footswitch";

    // Each output is announced on every recomputation, in order.
    QSignalSpy bottoms(&display, &FootswitchDisplayData::bottomTextChanged);
    QSignalSpy formats(&display, &FootswitchDisplayData::formatChanged);
    display.dataChanged();
    EXPECT_EQ(bottoms.count(), 1);
    EXPECT_EQ(formats.count(), 1);

    // Without the chain nothing is shown.
    display.setSignalChain(nullptr);
    EXPECT_SHOWN("", "", Formats::BigTopSmallBotFormat);
}

// The count is taken from the list passed in, and a null list counts as zero.
TEST_F(FootswitchDisplayDataTest, TheFunctionsAreCountedUpToFive)
{
    assign(3, {midi(1), midi(2), midi(3)});
    EXPECT_EQ(display.countAssignments(list(3)), 3);
    assign(3, {midi(1), midi(2), midi(3), midi(4), midi(5)});
    EXPECT_EQ(display.countAssignments(list(3)), 5);
    EXPECT_EQ(display.countAssignments(nullptr), 0);
}

} // namespace
