#include "Interfaces/WifiInterface.h"
#include "Connection/tests/ScriptedDeviceTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zorv::test {
namespace {

// A device object with a scripted device on the other end of its link.
class WifiInterfaceTest : public ScriptedDeviceTest
{
protected:
    void SetUp() override { startDevice(); }

    WifiInterface& wifi() { return device->mWifiInterface; }

    std::vector<const WifiMessage*> wifiMessages() const
    {
        std::vector<const WifiMessage*> messages;
        for (const auto& message : received) {
            if (message->has_wifimessage()) {
                messages.push_back(&message->wifimessage());
            }
        }
        return messages;
    }

    bool pumpUntilWifiMessages(size_t count)
    {
        return pumpUntil(peer, received, [&] { return wifiMessages().size() >= count; });
    }
};

TEST_F(WifiInterfaceTest, EachOperationSendsItsOwnMessage)
{
    ASSERT_NO_FATAL_FAILURE(connectAndSync());

    struct Case
    {
        const char* name;
        std::function<void(WifiInterface&)> call;
        std::function<void(const WifiMessage&)> check;
    };
    const std::vector<Case> cases = {
        {"connectToNetwork",
         [](WifiInterface& w) {
             w.connectToNetwork("Studio", WifiSecurity::WpaWpa2Personal, true, "s3cret pass");
         },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wificonnect());
             EXPECT_EQ(m.wificonnect().ssid(), "Studio");
             EXPECT_EQ(m.wificonnect().security(), 3u);
             EXPECT_TRUE(m.wificonnect().ishidden());
             EXPECT_EQ(m.wificonnect().passphrase(), "s3cret pass");
         }},
        {"disableWifi", [](WifiInterface& w) { w.disableWifi(); },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wifienable());
             EXPECT_FALSE(m.wifienable().isenabled());
         }},
        {"disconnectFromNetwork",
         [](WifiInterface& w) { w.disconnectFromNetwork("Cafe", WifiSecurity::None); },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wifidisconnect());
             EXPECT_EQ(m.wifidisconnect().ssid(), "Cafe");
             EXPECT_EQ(m.wifidisconnect().security(), 1u);
         }},
        {"enableWifi", [](WifiInterface& w) { w.enableWifi(); },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wifienable());
             EXPECT_TRUE(m.wifienable().isenabled());
         }},
        {"forgetNetwork", [](WifiInterface& w) { w.forgetNetwork("Office", WifiSecurity::Eap8021x); },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wififorgetnetwork());
             EXPECT_EQ(m.wififorgetnetwork().ssid(), "Office");
             EXPECT_EQ(m.wififorgetnetwork().security(), 4u);
         }},
        {"requestNetworkList", [](WifiInterface& w) { w.requestNetworkList(); },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wifinetworklistrequest());
             EXPECT_TRUE(m.wifinetworklistrequest().dummy());
         }},
        {"requestStatus", [](WifiInterface& w) { w.requestStatus(); },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wifistatusrequest());
             EXPECT_TRUE(m.wifistatusrequest().dummy());
         }},
        {"scanNetworks", [](WifiInterface& w) { w.scanNetworks(); },
         [](const WifiMessage& m) {
             ASSERT_TRUE(m.has_wifiscannetworks());
             EXPECT_TRUE(m.wifiscannetworks().dummy());
         }},
    };
    for (const Case& c : cases) {
        c.call(wifi());
    }
    ASSERT_TRUE(pumpUntilWifiMessages(cases.size()));
    const auto messages = wifiMessages();
    ASSERT_EQ(messages.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        cases[i].check(*messages[i]);
    }
}

TEST_F(WifiInterfaceTest, ABurstQueuedBeforeTheWorkerRunsArrivesWholeInOrder)
{
    ASSERT_NO_FATAL_FAILURE(connectAndSync());
    holdWorker();

    // More than one block of the queue; repeats of the same call are not merged.
    constexpr size_t kCalls = 700;
    for (size_t i = 0; i < kCalls; ++i) {
        if (i % 2 == 0) {
            wifi().scanNetworks();
        } else {
            wifi().forgetNetwork("net" + std::to_string(i), WifiSecurity::WEP);
        }
    }
    releaseWorker();
    ASSERT_TRUE(pumpUntilWifiMessages(kCalls));

    const auto messages = wifiMessages();
    ASSERT_EQ(messages.size(), kCalls);
    for (size_t i = 0; i < kCalls; ++i) {
        if (i % 2 == 0) {
            ASSERT_TRUE(messages[i]->has_wifiscannetworks()) << i;
        } else {
            ASSERT_TRUE(messages[i]->has_wififorgetnetwork()) << i;
            ASSERT_EQ(messages[i]->wififorgetnetwork().ssid(), "net" + std::to_string(i));
        }
    }
}

TEST_F(WifiInterfaceTest, TheCommandKeepsTheStringsAsTheyWereAtTheCall)
{
    ASSERT_NO_FATAL_FAILURE(connectAndSync());
    holdWorker();

    std::string ssid = "Studio";
    auto passphrase = std::make_unique<std::string>("long enough to live on the heap, not in the string");
    wifi().connectToNetwork(ssid, WifiSecurity::WpaWpa2Personal, false, *passphrase);
    wifi().disconnectFromNetwork(ssid, WifiSecurity::WpaWpa2Personal);
    ssid = "Changed";
    *passphrase = "changed";
    passphrase.reset();
    releaseWorker();

    ASSERT_TRUE(pumpUntilWifiMessages(2));
    const auto messages = wifiMessages();
    EXPECT_EQ(messages[0]->wificonnect().ssid(), "Studio");
    EXPECT_EQ(messages[0]->wificonnect().passphrase(), "long enough to live on the heap, not in the string");
    EXPECT_EQ(messages[1]->wifidisconnect().ssid(), "Studio");
}

TEST_F(WifiInterfaceTest, ARequestWhileTheLinkIsDownIsRefusedAndNotSentLater)
{
    std::atomic<size_t> signals{0};
    wifi().WifiStatusChanged.connect([&](const WifiStatus&) { ++signals; });
    ASSERT_TRUE(pumpUntil(
        peer, received, [this] { return !received.empty(); }, false));
    ASSERT_TRUE(isConnectionRequest(*received.front()));
    wifi().requestStatus();
    ASSERT_TRUE(clock->waitForSleepers(FakeClock::kWaited, 1, 5));
    EXPECT_TRUE(log.contains("Tried to send message while connection was down."));

    peer.answerLikeDevice(*received.front());
    ASSERT_NO_FATAL_FAILURE(connectAndSync());
    wifi().scanNetworks();
    ASSERT_TRUE(pumpUntilWifiMessages(1));
    const auto messages = wifiMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0]->has_wifiscannetworks()) << "the refused request is gone, not delayed";
    EXPECT_EQ(signals, 0u);
}

TEST(WifiNetworkInfoTest, ANetworkIsItsNameAndSecurity)
{
    const WifiNetworkInfo base{"Studio", WifiSecurity::WpaWpa2Personal, false, false, 10};
    struct Case
    {
        const char* what;
        WifiNetworkInfo other;
        bool equal;
    };
    const Case cases[] = {
        {"other flags and strength", {"Studio", WifiSecurity::WpaWpa2Personal, true, true, 99}, true},
        {"other security", {"Studio", WifiSecurity::WEP, false, false, 10}, false},
        {"other name", {"studio", WifiSecurity::WpaWpa2Personal, false, false, 10}, false},
        {"name with a trailing NUL",
         {std::string("Studio\0", 7), WifiSecurity::WpaWpa2Personal, false, false, 10},
         false},
    };
    const std::hash<WifiNetworkInfo> hash;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base == c.other, c.equal);
        EXPECT_EQ(base != c.other, !c.equal);
        if (c.equal) {
            EXPECT_EQ(hash(base), hash(c.other));
        }
    }
    EXPECT_EQ(hash(base), std::hash<std::string>()("Studio") ^ 3u);

    std::unordered_set<WifiNetworkInfo> forgotten = {base, cases[0].other, cases[1].other};
    EXPECT_EQ(forgotten.size(), 2u);
    EXPECT_EQ(forgotten.count({"Studio", WifiSecurity::WEP, true, true, 0}), 1u);
}

TEST(WifiSecurityTest, EachKindPrintsAsItsName)
{
    const std::pair<uint32_t, std::string> cases[] = {
        {0, "Unsupported"},
        {1, "None"},
        {2, "WEP"},
        {3, "WPA/WPA2-Personal"},
        {4, "802.1x EAP"},
        // Kinds newer than the editor print as nothing rather than as a wrong name.
        {5, ""},
        {0xFFFFFFFFu, ""}};
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(wifiSecurityName(static_cast<WifiSecurity>(value)), name) << value;
    }
}

} // namespace
} // namespace zorv::test
