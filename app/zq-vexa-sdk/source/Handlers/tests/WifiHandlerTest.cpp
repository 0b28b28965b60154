#include "Connection/tests/ScriptedDeviceTest.h"
#include "Interfaces/WifiInterface.h"
#include "Shared/MessageHelpers/WifiMessageHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

// A connected, synced device object with a scripted device on the other end of its link; every Wi-Fi
// signal is recorded.
class WifiHandlerTest : public ScriptedDeviceTest
{
protected:
    static constexpr size_t kErrorSignals = 6;

    void SetUp() override
    {
        startDevice();
        WifiInterface& wifi = device->mWifiInterface;
        wifi.NetworkListReceived.connect([this](const WifiNetworkList& list) { lists.push(list); });
        wifi.WifiStatusChanged.connect([this](const WifiStatus& status) { statuses.push(status); });
        wifi.NetworkForgotten.connect([this](const std::string& ssid, WifiSecurity security) {
            forgotten.push({ssid, security});
        });
        Signal<void()>* errorSignals[kErrorSignals] = {&wifi.enableWifiFailed,
                                                       &wifi.disableWifiFailed,
                                                       &wifi.connectToNetworkFailed,
                                                       &wifi.connectToNetworkFailedInvalidKey,
                                                       &wifi.disconnectFromNetworkFailed,
                                                       &wifi.forgetNetworkFailed};
        for (size_t i = 0; i < kErrorSignals; ++i) {
            errorSignals[i]->connect([this, i] { errors.push(i); });
        }
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
    }

    // Messages are handled in arrival order: once a status sent after `message` has come through, the
    // device object has handled `message` too.
    void sendAndSettle(std::unique_ptr<QuarneMessageZQV> message)
    {
        const size_t before = statuses.size();
        peer.send(std::move(message));
        peer.send(WifiMessageHelper::getWifiStatusChanged({}));
        ASSERT_TRUE(statuses.waitForSize(before + 1));
    }

    size_t signalsOtherThanStatus() const { return lists.size() + forgotten.size() + errors.size(); }

    ScopedInfoCategories categories{"WifiHandler", "ServerComm", "CalvexVexa"};

    Inbox<WifiNetworkList> lists;
    Inbox<WifiStatus> statuses;
    Inbox<std::pair<std::string, WifiSecurity>> forgotten;
    Inbox<size_t> errors;
};

TEST_F(WifiHandlerTest, NetworkListArrivesWholeInTheDevicesOrder)
{
    WifiNetworkInfo studio{"Studio", WifiSecurity::WpaWpa2Personal, true, false, 71};
    WifiNetworkInfo cafe{"Café Ünïcode", WifiSecurity::None, false, true, 100};
    // A security kind this editor does not know is the device's business: it passes through unchanged.
    WifiNetworkInfo future{"Future", static_cast<WifiSecurity>(7), false, false, 0};
    peer.send(WifiMessageHelper::getWifiNetworkListResponse({studio, cafe, future}));
    peer.send(WifiMessageHelper::getWifiNetworkListResponse({}));
    ASSERT_TRUE(lists.waitForSize(2));

    const auto all = lists.values();
    ASSERT_EQ(all[0].size(), 3u);
    const WifiNetworkInfo expected[] = {studio, cafe, future};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[0][i].ssid, expected[i].ssid);
        EXPECT_EQ(all[0][i].security, expected[i].security);
        EXPECT_EQ(all[0][i].isSaved, expected[i].isSaved);
        EXPECT_EQ(all[0][i].isConnected, expected[i].isConnected);
        EXPECT_EQ(all[0][i].rss, expected[i].rss);
    }
    EXPECT_TRUE(all[1].empty()) << "a list without records is still reported, as an empty list";

    EXPECT_TRUE(log.contains(
        "WifiHandler: { isSaved: true, isConnected: false, ssid: Studio, security: 3, rss: 71 }"));
    EXPECT_TRUE(log.contains(
        "WifiHandler: { isSaved: false, isConnected: false, ssid: Future, security: 7, rss: 0 }"));
}

TEST_F(WifiHandlerTest, StatusAndForgottenNetworkAreCopiedFromTheReport)
{
    WifiStatus status;
    status.isEnabled = true;
    status.macAddress = "00:11:22:33:44:55";
    status.isConnected = true;
    status.ipv4Address = "192.168.1.20";
    status.ssid = "Studio";
    status.security = WifiSecurity::Eap8021x;
    peer.send(WifiMessageHelper::getWifiStatusChanged(status));
    peer.send(WifiMessageHelper::getWifiNetworkForgotten("Old Flat", WifiSecurity::WEP));
    peer.send(WifiMessageHelper::getWifiNetworkForgotten("Odd", static_cast<WifiSecurity>(42)));
    ASSERT_TRUE(statuses.waitForSize(1));
    ASSERT_TRUE(forgotten.waitForSize(2));

    const WifiStatus got = statuses.values().front();
    EXPECT_TRUE(got.isEnabled);
    EXPECT_EQ(got.macAddress, status.macAddress);
    EXPECT_TRUE(got.isConnected);
    EXPECT_EQ(got.ipv4Address, status.ipv4Address);
    EXPECT_EQ(got.ssid, status.ssid);
    EXPECT_EQ(got.security, WifiSecurity::Eap8021x);
    EXPECT_TRUE(log.contains("WifiHandler: handleWifiStatusChanged: { isEnabled: true, isConnected: true, "
                             "macAddress: 00:11:22:33:44:55, ipV4Address: 192.168.1.20, ssid: Studio, "
                             "security: 4 }"));

    const auto gone = forgotten.values();
    EXPECT_EQ(gone[0], std::make_pair(std::string("Old Flat"), WifiSecurity::WEP));
    EXPECT_EQ(gone[1], std::make_pair(std::string("Odd"), static_cast<WifiSecurity>(42)));
}

TEST_F(WifiHandlerTest, EachErrorCodeRaisesItsOwnSignalOnly)
{
    struct Case
    {
        uint32_t code;
        int signal; // index into the error signals, -1 for none
    };
    // 1 enable, 2 disable, 3 connect, 4 wrong passphrase, 5 disconnect, 6 forget.
    const Case cases[] = {{0, -1}, {1, 0}, {2, 1},  {3, 2},           {4, 3},
                          {5, 4},  {6, 5}, {7, -1}, {0xFFFFFFFFu, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const size_t before = errors.size();
        ASSERT_NO_FATAL_FAILURE(
            sendAndSettle(WifiMessageHelper::getWifiErrorMessage(static_cast<WifiError>(c.code))));
        const auto raised = errors.values();
        if (c.signal < 0) {
            EXPECT_EQ(raised.size(), before);
        } else {
            ASSERT_EQ(raised.size(), before + 1);
            EXPECT_EQ(raised.back(), static_cast<size_t>(c.signal));
        }
    }
    EXPECT_EQ(lists.size() + forgotten.size(), 0u);
}

TEST_F(WifiHandlerTest, KindsTheDeviceDoesNotSendAreLoggedAndIgnored)
{
    const std::string passphrase = "hunter2-secret";
    ASSERT_NO_FATAL_FAILURE(sendAndSettle(
        WifiMessageHelper::getWifiConnect("Studio", WifiSecurity::WpaWpa2Personal, false, passphrase)));
    ASSERT_NO_FATAL_FAILURE(sendAndSettle(WifiMessageHelper::getWifiScanNetworks()));
    auto empty = std::make_unique<QuarneMessageZQV>();
    empty->mutable_wifimessage();
    ASSERT_NO_FATAL_FAILURE(sendAndSettle(std::move(empty)));

    EXPECT_EQ(signalsOtherThanStatus(), 0u);
    EXPECT_EQ(log.count("Received unexpected message type while waiting for control message. Type: 1"), 1u);
    EXPECT_EQ(log.count("Received unexpected message type while waiting for control message. Type: 8"), 1u);
    EXPECT_EQ(log.count("Received unexpected message type while waiting for control message. Type: 0"), 1u);
    EXPECT_TRUE(log.contains("WifiHandler: Received wifiConnect"));
    EXPECT_FALSE(log.contains(passphrase)) << "a passphrase from the device is not logged either";

    // The worker is still there.
    device->mWifiInterface.requestStatus();
    ASSERT_TRUE(pumpUntil(peer, received, [this] {
        return countIf(received, [](const QuarneMessageZQV& m) {
                   return m.has_wifimessage() && m.wifimessage().has_wifistatusrequest();
               }) == 1;
    }));
}

// The line the handler logs for an outgoing message, without its time stamp.
std::vector<std::string> sendingLines(const std::string& log)
{
    std::vector<std::string> lines;
    const std::string marker = "WifiHandler: Sending ";
    for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        lines.push_back(log.substr(at, log.find('\n', at) - at));
    }
    return lines;
}

TEST_F(WifiHandlerTest, APassphraseReachesTheDeviceButNeitherItNorItsLengthTheLog)
{
    const std::array<std::string, 2> passphrases = {"correct horse battery staple", "x"};
    for (const auto& passphrase : passphrases) {
        device->mWifiInterface.connectToNetwork("Studio", WifiSecurity::WpaWpa2Personal, false, passphrase);
    }
    const auto isConnect = [](const QuarneMessageZQV& m) {
        return m.has_wifimessage() && m.wifimessage().has_wificonnect();
    };
    ASSERT_TRUE(pumpUntil(peer, received, [&] { return countIf(received, isConnect) == 2; }));

    std::vector<std::string> onWire;
    for (const auto& message : received) {
        if (isConnect(*message)) {
            onWire.push_back(message->wifimessage().wificonnect().passphrase());
        }
    }
    EXPECT_EQ(onWire, std::vector<std::string>(passphrases.begin(), passphrases.end()));

    const std::string text = log.text();
    EXPECT_EQ(text.find("correct horse"), std::string::npos);
    EXPECT_EQ(text.find("passphrase"), std::string::npos);
    EXPECT_NE(text.find("ServerComm: Sending"), std::string::npos) << "the link's own line is checked too";
    const auto lines = sendingLines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ssid: \"Studio\""), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0], lines[1]) << "passphrases of different lengths must log alike";
}

} // namespace
} // namespace zorv::test
