/*
 * Checks the items that tie a piece of the interface to one physical control of the front panel.
 * An item is bound by an identifier and a panel, in either order; what it sends passes through the
 * panel to a recording connector, and reports emitted by the connector come back as the item's
 * signals. The base AbstractFrontPanelItem passes on single calls, while FrontPanelItem also
 * stores its screen and colour and sends them again on binding and reconnection. Expected lines
 * name the kind, the control number and then the values, with a bar between top and bottom text.
 */
#include "front-panel/FrontPanelItem.h"
#include "front-panel/AbstractFrontPanelItem.h"

#include "front-panel/tests/RecordingFrontPanelConnector.h"
#include "log/testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Item = AbstractFrontPanelItem;

// Items over a front panel bound to a recording connector that reports the panel connected.
class FrontPanelItemTest : public ::testing::Test
{
protected:
    FrontPanelItemTest()
    {
        // Qt looks types up by name when it has to store signal arguments, so the enums are
        // registered before a test creates an item or a spy.
        qRegisterMetaType<AbstractFrontPanelItem::Identifier>("AbstractFrontPanelItem::Identifier");
        qRegisterMetaType<AbstractFrontPanelItem::Formats>("AbstractFrontPanelItem::Formats");
        qRegisterMetaType<AbstractFrontPanelItem::Colors>("AbstractFrontPanelItem::Colors");
        // The panel has to be connected to the connector first; otherwise it would miss the
        // connected report emitted next, and the items would not be live.
        panel->setupConnections(&connector);
        emit connector.connectedReport(true);
    }

    // Declared in this order so that the panel is destroyed first, while the connector it was set
    // up with and the log still exist.
    LogCapture log;
    RecordingFrontPanelConnector connector;
    // Held by pointer so that a test can destroy the panel while an item is still bound to it.
    std::unique_ptr<FrontPanel> panel = std::make_unique<FrontPanel>();
};

TEST_F(FrontPanelItemTest, AnItemSendsItsStateWhenBoundAndEachChangeAfter)
{
    FrontPanelItem item;
    item.setIdentifier(Item::Footswitch2);
    EXPECT_TRUE(connector.take().empty()) << "no panel yet";
    QSignalSpy panelChanged(&item, &Item::frontPanelChanged);
    QSignalSpy connected(&item, &Item::connectedChanged);
    item.setFrontPanel(panel.get());
    EXPECT_EQ(connector.take(), (Lines{"screen 2 1 |", "color 2 0"}))
        << "empty, in the default layout, unlit";
    EXPECT_EQ(panelChanged.count(), 1);
    // An assertion that ends the test, because at(0) below needs a recorded emission.
    ASSERT_EQ(connected.count(), 1);
    EXPECT_TRUE(connected.at(0).at(0).toBool());

    // The same values again change nothing.
    item.setFrontPanel(panel.get());
    item.setIdentifier(Item::Footswitch2);
    EXPECT_TRUE(connector.take().empty());
    EXPECT_EQ(panelChanged.count(), 1);

    // Each stored value is sent as it changes: format, top line, bottom line, each with the colour.
    item.setScreen(Item::SmallTopSmallBotFormat, QStringLiteral("DRIVE"), QStringLiteral("ON"));
    EXPECT_EQ(connector.take(), (Lines{"screen 2 2 |", "color 2 0", "screen 2 2 DRIVE|", "color 2 0",
                                       "screen 2 2 DRIVE|ON", "color 2 0"}));
    item.setColor(Item::BlueFullColor);
    // The tempo is sent alone, without the screen, and the repeated value sends nothing, so a
    // single tempo line is expected.
    item.setTempo(500);
    item.setTempo(500);
    EXPECT_EQ(connector.take(), (Lines{"screen 2 2 DRIVE|ON", "color 2 13", "tempo 2 500"}));

    // A reconnection resends the screen and the colour, not the tempo.
    emit connector.connectedReport(false);
    emit connector.connectedReport(true);
    EXPECT_EQ(connector.take(), (Lines{"screen 2 2 DRIVE|ON", "color 2 13"}));
    EXPECT_EQ(log.linesContaining("failed"), 0);
}

TEST_F(FrontPanelItemTest, TheBaseItemSendsOnlyWhatItIsToldWhileLive)
{
    Item item;
    // With a panel but no identifier the item has no control. Calls on it are dropped without a
    // log entry, unlike the refused values at the end of this test.
    item.setFrontPanel(panel.get());
    item.setScreen(Item::BigCenteredFormat, QStringLiteral("X"));
    EXPECT_TRUE(connector.take().empty()) << "attached to no control";
    EXPECT_EQ(log.take().size(), 0u);

    item.setIdentifier(Item::Footswitch9);
    EXPECT_TRUE(connector.take().empty()) << "the base item has no state of its own";
    item.setScreen(Item::BigCenteredFormat, QStringLiteral("TAP"));
    item.setColor(Item::RedDimmedColor);
    item.setTempo(250);
    // One line for each call: the base item does not repeat the screen when the colour changes.
    // The bottom text was not given and is sent empty.
    EXPECT_EQ(connector.take(), (Lines{"screen 9 0 TAP|", "color 9 4", "tempo 9 250"}));

    item.setEnabled(false);
    item.setColor(Item::RedFullColor);
    EXPECT_TRUE(connector.take().empty()) << "a disabled item sends nothing";

    // Values without a device counterpart are refused, not passed on.
    item.setEnabled(true);
    item.setScreen(static_cast<Item::Formats>(12), QStringLiteral("X"));
    item.setColor(static_cast<Item::Colors>(19));
    EXPECT_TRUE(connector.take().empty());
    EXPECT_EQ(log.linesContaining("no screen format 12"), 1);
    EXPECT_EQ(log.linesContaining("no light colour 19"), 1);
}

TEST_F(FrontPanelItemTest, AKnobHasNoLightRing)
{
    FrontPanelItem item;
    item.setFrontPanel(panel.get());
    item.setIdentifier(Item::RightKnob);
    // Binding sends the screen and also tries the colour. A knob has no light for it, so one
    // setColor failure is logged below although the test never calls setColor.
    EXPECT_EQ(connector.take(), Lines{"screen 11 1 |"});
    item.setTempo(100);
    EXPECT_TRUE(connector.take().empty());
    EXPECT_EQ(log.linesContaining("AbstractFrontPanelItem::setColor failed"), 1);
    EXPECT_EQ(log.linesContaining("AbstractFrontPanelItem::setTempo failed"), 1);
}

TEST_F(FrontPanelItemTest, EncoderEventsComeFromTheBoundControlWhileEnabled)
{
    Item item;
    item.setFrontPanel(panel.get());
    item.setIdentifier(Item::Footswitch2);
    QSignalSpy pressed(&item, &Item::pressed);
    QSignalSpy held(&item, &Item::held);
    QSignalSpy released(&item, &Item::released);
    QSignalSpy turned(&item, &Item::turned);
    QSignalSpy dual(&item, &Item::dualEncodersPressed);
    QSignalSpy dualHeld(&item, &Item::dualEncodersHeld);

    emit connector.pressedReport(zorv::EncoderAddress(2));
    emit connector.heldReport(zorv::EncoderAddress(2));
    emit connector.releasedReport(zorv::EncoderAddress(2));
    emit connector.turnedReport(zorv::EncoderAddress(2), -7);
    // Comes from a control the item is not bound to, so the pressed count stays at 1.
    emit connector.pressedReport(zorv::EncoderAddress(3));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(held.count(), 1);
    EXPECT_EQ(released.count(), 1);
    ASSERT_EQ(turned.count(), 1);
    // The amount turned arrives with its sign.
    EXPECT_EQ(turned.at(0).at(0).toInt(), -7);

    // Moved to the right knob: the footswitch's events stop, the knob's start.
    item.setIdentifier(Item::RightKnob);
    // Footswitch 2 no longer reaches the item, so pressed stays at 1, while the knob's turn raises
    // the turned count from 1 to 2.
    emit connector.pressedReport(zorv::EncoderAddress(2));
    emit connector.turnedReport(zorv::EncoderAddress(11), 3);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(turned.count(), 2);

    // Dual gestures arrive whatever the control, but not while disabled.
    item.setIdentifier(Item::None);
    emit connector.dualPressedReport(zorv::EncoderAddress(0), zorv::EncoderAddress(5));
    ASSERT_EQ(dual.count(), 1);
    // Both addresses are passed on in order; argument 1 is the second one.
    EXPECT_EQ(dual.at(0).at(1).toInt(), 5);
    // Bound to the knob again before being disabled, so that the missing turn below is due to the
    // disabled state and not to the identifier None.
    item.setIdentifier(Item::RightKnob);
    item.setEnabled(false);
    emit connector.turnedReport(zorv::EncoderAddress(11), 3);
    emit connector.dualPressedReport(zorv::EncoderAddress(0), zorv::EncoderAddress(5));
    emit connector.dualHeldReport(zorv::EncoderAddress(0), zorv::EncoderAddress(5));
    EXPECT_EQ(turned.count(), 2);
    EXPECT_EQ(dual.count(), 1);
    EXPECT_EQ(dualHeld.count(), 0);
}

TEST_F(FrontPanelItemTest, ThePanelGoingAwayIsReported)
{
    FrontPanelItem item;
    item.setIdentifier(Item::Footswitch0);
    item.setFrontPanel(panel.get());
    // The spies are created after binding, so the signals that binding itself emits are not
    // counted.
    QSignalSpy connected(&item, &Item::connectedChanged);
    QSignalSpy panelChanged(&item, &Item::frontPanelChanged);

    emit connector.connectedReport(false);
    ASSERT_EQ(connected.count(), 1);
    EXPECT_FALSE(connected.at(0).at(0).toBool());
    // Empties the record, so that the check below sees only what setColor sends.
    connector.take();
    item.setColor(Item::GreenFullColor);
    EXPECT_TRUE(connector.take().empty()) << "not live while the panel is away";

    // The item outlives the panel here. Destroying it emits connectedChanged a second time,
    // although the item was already disconnected, and the item must give up its pointer to the
    // panel.
    panel.reset();
    ASSERT_EQ(connected.count(), 2);
    ASSERT_EQ(panelChanged.count(), 1);
    EXPECT_EQ(panelChanged.at(0).at(0).value<FrontPanel*>(), nullptr);
    EXPECT_EQ(item.frontPanel(), nullptr);
    EXPECT_FALSE(item.isConnected());
}

// Needs no fixture, since controlFor is called without an item and gets its control lists as
// arguments.
TEST(FrontPanelItemControlTable, EachIdentifierNamesOneControlOrNone)
{
    std::vector<FrontPanelControl*> footswitches;
    std::vector<FrontPanelControl*> knobs;
    // Stand-in addresses: the table only picks elements.
    for (std::uintptr_t n = 1; n <= 10; ++n) {
        footswitches.push_back(reinterpret_cast<FrontPanelControl*>(n * 16));
    }
    // Far above the footswitch addresses, which end at 160, so a knob cannot be mistaken for a
    // footswitch.
    knobs = {reinterpret_cast<FrontPanelControl*>(1000 * 16),
             reinterpret_cast<FrontPanelControl*>(1001 * 16)};
    const struct
    {
        // An int rather than the enum, so that the table can hold 13 and -1, which must give null
        // instead of reading outside the lists.
        int id;
        FrontPanelControl* control;
    } cases[] = {{Item::None, nullptr},
                 {Item::Footswitch0, footswitches[0]},
                 {Item::Footswitch5, footswitches[5]},
                 {Item::Footswitch9, footswitches[9]},
                 {Item::LeftKnob, knobs[0]},
                 {Item::RightKnob, knobs[1]},
                 {13, nullptr},
                 {-1, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(Item::controlFor(static_cast<Item::Identifier>(c.id), footswitches, knobs), c.control)
            << c.id;
    }
    // A panel that offers fewer controls than an identifier needs.
    footswitches.resize(3);
    knobs.resize(1);
    EXPECT_EQ(Item::controlFor(Item::Footswitch3, footswitches, knobs), nullptr);
    EXPECT_EQ(Item::controlFor(Item::RightKnob, footswitches, knobs), nullptr);
    EXPECT_EQ(Item::controlFor(Item::Footswitch2, footswitches, knobs), footswitches[2]);
}

} // namespace
