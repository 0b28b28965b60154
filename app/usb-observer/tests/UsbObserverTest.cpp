/*
 * Feeds UsbObserver attach and detach notices by hand through a scripted monitor and compares the
 * signals it emits, recorded by spies, with the expected ids. The script is shared between test
 * and monitor, so a test can still read it after the observer has destroyed the monitor. The last
 * test builds the observer on udev instead. One QCoreApplication serves the whole suite.
 */
#include "usb-observer/UsbObserver.h"

#include "usb-observer/tests/ScriptedUsbMonitor.h"

#include "log/testing/QtWarnings.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using UsbId = UsbObserver::UsbId;

// Two vendors and two products combine into four devices, which tells a match on the vendor alone
// from one on the product alone or on both.
constexpr std::uint16_t kVendor = 0x2a4b;
constexpr std::uint16_t kProduct = 0x0101;
constexpr std::uint16_t kOtherVendor = 0x046d;
constexpr std::uint16_t kOtherProduct = 0x0202;

class UsbObserverTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QCoreApplication keeps references to argc and argv, so both must outlive this function,
        // hence static.
        static int argc = 1;
        static char name[] = "zq_usb_observer_tests";
        static char* argv[] = {name, nullptr};
        sApplication = std::make_unique<QCoreApplication>(argc, argv);
        failTestsOnQtWarnings();
    }

    // Destroys the application here rather than during the destruction of statics at process exit.
    static void TearDownTestSuite() { sApplication.reset(); }

    static std::unique_ptr<QCoreApplication> sApplication;
};

std::unique_ptr<QCoreApplication> UsbObserverTest::sApplication;

std::vector<UsbId> idsOf(const QSignalSpy& spy)
{
    std::vector<UsbId> ids;
    for (const QList<QVariant>& arguments : spy) {
        // The id travels through the spy as a QVariant, so reading it back relies on UsbId being a
        // declared metatype.
        ids.push_back(arguments.at(0).value<UsbId>());
    }
    return ids;
}

struct Notice
{
    bool attach;
    // Empty for a device whose ids could not be read.
    std::optional<UsbId> ids;
};

TEST_F(UsbObserverTest, ReportsWhatTheWatchListMatches)
{
    const UsbId ours{kVendor, kProduct};
    const UsbId ourOtherProduct{kVendor, kOtherProduct};
    const UsbId foreign{kOtherVendor, kProduct};
    const UsbId foreignOtherProduct{kOtherVendor, kOtherProduct};
    // The expected lists below follow this order, because the comparison is of whole vectors.
    const std::vector<Notice> everyNotice = {
        {true, ours},  {true, ourOtherProduct},  {true, foreign},  {true, foreignOtherProduct},  {true, {}},
        {false, ours}, {false, ourOtherProduct}, {false, foreign}, {false, foreignOtherProduct}, {false, {}},
    };
    const UsbId unreadable{0, 0};

    // With the list {0, 0x0101}, ours and foreign match by product, and the unreadable device is
    // added because the entry's vendor is 0. With {0x2a4b, 0x0101}, its ids (0, 0) match no
    // vendor, so it is missing from added but still in removed. The empty list likewise reports
    // just that removal.
    const struct
    {
        const char* name;
        std::vector<UsbId> watchList;
        std::vector<UsbId> added;
        std::vector<UsbId> removed;
    } cases[] = {
        {"one product", {{kVendor, kProduct}}, {ours}, {ours, unreadable}},
        {"every product of a vendor",
         {{kVendor, 0}},
         {ours, ourOtherProduct},
         {ours, ourOtherProduct, unreadable}},
        {"one product of any vendor",
         {{0, kProduct}},
         {ours, foreign, unreadable},
         {ours, foreign, unreadable}},
        {"every device",
         {{0, 0}},
         {ours, ourOtherProduct, foreign, foreignOtherProduct, unreadable},
         {ours, ourOtherProduct, foreign, foreignOtherProduct, unreadable}},
        {"two entries",
         {{kVendor, kProduct}, {kOtherVendor, kOtherProduct}},
         {ours, foreignOtherProduct},
         {ours, foreignOtherProduct, unreadable}},
        {"empty list", {}, {}, {unreadable}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto script = std::make_shared<ScriptedUsbMonitor::Script>();
        UsbObserver observer(c.watchList, std::make_unique<ScriptedUsbMonitor>(script));
        // Connecting after construction misses nothing, since the script sends no notice until
        // told to.
        QSignalSpy added(&observer, &UsbObserver::deviceAdded);
        QSignalSpy removed(&observer, &UsbObserver::deviceRemoved);

        for (const Notice& notice : everyNotice) {
            // The listener runs inside this call and the spies record directly, so no event loop
            // has to turn before the checks.
            notice.attach ? script->attach(notice.ids) : script->detach(notice.ids);
        }

        EXPECT_EQ(idsOf(added), c.added);
        EXPECT_EQ(idsOf(removed), c.removed);
    }
}

TEST_F(UsbObserverTest, ContainsMatchComparesVendorsOnly)
{
    // An entry for 0x2a4b matches that vendor's device even when the products differ. A device
    // with vendor 0 is no wildcard: it matches only an entry whose vendor is 0. In the last two
    // rows the first entry fails and the second decides.
    const struct
    {
        std::vector<UsbId> ids;
        UsbId device;
        bool matches;
    } cases[] = {
        {{}, {kVendor, kProduct}, false},
        {{}, {0, 0}, false},
        {{{kVendor, kProduct}}, {kVendor, kOtherProduct}, true},
        {{{kVendor, kProduct}}, {kOtherVendor, kProduct}, false},
        {{{kVendor, kProduct}}, {0, 0}, false},
        {{{0, kProduct}}, {0, 0}, true},
        {{{kOtherVendor, 0}, {0, kOtherProduct}}, {kVendor, kProduct}, true},
        {{{kOtherVendor, 0}, {kVendor, kOtherProduct}}, {kVendor, kProduct}, true},
    };
    for (const auto& c : cases) {
        // The ids print in decimal, so 0x2a4b appears as 10827.
        EXPECT_EQ(UsbObserver::contains_match(c.ids, c.device), c.matches)
            << "device " << c.device.vendorId << ":" << c.device.productId << " in " << c.ids.size()
            << " entries";
    }
}

TEST_F(UsbObserverTest, TakesItsMonitorWithItAndReportsNothingAfterwards)
{
    auto script = std::make_shared<ScriptedUsbMonitor::Script>();
    {
        UsbObserver observer({{kVendor, 0}}, std::make_unique<ScriptedUsbMonitor>(script));
        // The listener is set during construction, so the empty one found after the block shows
        // that it was cleared.
        ASSERT_TRUE(script->listener);
        EXPECT_FALSE(script->destroyed);
    }
    EXPECT_TRUE(script->destroyed);
    EXPECT_FALSE(script->listener);
}

TEST_F(UsbObserverTest, WithoutAMonitorStaysSilent)
{
    // This list would take any device, so the silence comes from the null monitor, which the
    // observer accepts and never starts.
    UsbObserver observer({{0, 0}}, nullptr);
    QSignalSpy added(&observer, &UsbObserver::deviceAdded);
    QCoreApplication::processEvents();
    EXPECT_EQ(added.count(), 0);
}

TEST_F(UsbObserverTest, WatchesTheMachinesDevicesThroughUdev)
{
    // Nothing is plugged in during the test: the observer starts listening, delivers nothing and goes.
    UsbObserver observer({{kVendor, 0}});
    QSignalSpy added(&observer, &UsbObserver::deviceAdded);
    QSignalSpy removed(&observer, &UsbObserver::deviceRemoved);
    QCoreApplication::processEvents();
    // Valid means that the spy could connect to its signal. The counts are left unchecked, so a
    // device that happens to change on the machine does not fail the test.
    EXPECT_TRUE(added.isValid());
    EXPECT_TRUE(removed.isValid());
}

} // namespace
