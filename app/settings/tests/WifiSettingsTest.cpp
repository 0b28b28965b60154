// The Wi-Fi settings model, driven through its slots as the bridge's reports arrive and observed through
// its request signals.

#include "notifications/testing/HeldNotices.h"
#include "settings/WifiSettingsUiModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFailedText = "Connection failed. Please try again.";

zorv::WifiStatus status(bool on, bool connected = false, std::string ip = {})
{
    zorv::WifiStatus s;
    s.isEnabled = on;
    s.isConnected = connected;
    s.ipv4Address = std::move(ip);
    s.macAddress = "00:11:22:33:44:55";
    return s;
}

zorv::WifiNetworkInfo network(const std::string& ssid, zorv::WifiSecurity security)
{
    zorv::WifiNetworkInfo info;
    info.ssid = ssid;
    info.security = security;
    return info;
}

class WifiSettingsTest : public ::testing::Test
{
protected:
    ~WifiSettingsTest() override { mailbox().dispose(MailboxEventType::WifiConnectionFailed); }

    WifiSettingsUiModel model;
};

TEST_F(WifiSettingsTest, SwitchingOnScansOnceTheDeviceReportsWifiOn)
{
    QSignalSpy turnOn(&model, &WifiSettingsUiModel::turnOn);
    QSignalSpy scan(&model, &WifiSettingsUiModel::scanNetworks);
    QSignalSpy list(&model, &WifiSettingsUiModel::requestNetworkList);
    QSignalSpy on(&model, &WifiSettingsUiModel::isOnChanged);
    model.setProperty("isOn", true);
    EXPECT_EQ(turnOn.count(), 1);
    EXPECT_EQ(scan.count(), 0);
    EXPECT_FALSE(model.isOn());

    model.statusChanged(status(true));
    EXPECT_EQ(on.count(), 1);
    EXPECT_TRUE(model.isScanning());
    EXPECT_EQ(scan.count(), 1);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(model.macAddress(), "00:11:22:33:44:55");

    model.rescan();
    EXPECT_EQ(scan.count(), 1);
    model.networkListReceived({network("Home", zorv::WifiSecurity::WpaWpa2Personal)});
    EXPECT_FALSE(model.isScanning());
    EXPECT_EQ(model.getNetworksListModel()->rowCount(), 1);
}

TEST_F(WifiSettingsTest, AForgottenNetworkStaysHiddenUntilTheNextScan)
{
    model.statusChanged(status(true));
    model.networkListReceived(
        {network("Home", zorv::WifiSecurity::WpaWpa2Personal), network("Cafe", zorv::WifiSecurity::None)});
    QSignalSpy forget(&model, &WifiSettingsUiModel::forgetNetwork);
    model.forget("Home", WifiSecurityQML::WPA_WPA2_PSK);
    ASSERT_EQ(forget.count(), 1);
    model.networkForgotten("Home", zorv::WifiSecurity::WpaWpa2Personal);
    EXPECT_EQ(model.getNetworksListModel()->rowCount(), 1);
    model.networkListReceived(
        {network("Home", zorv::WifiSecurity::WpaWpa2Personal), network("Cafe", zorv::WifiSecurity::None)});
    EXPECT_EQ(model.getNetworksListModel()->rowCount(), 1);
    model.rescan();
    model.networkListReceived({network("Home", zorv::WifiSecurity::WpaWpa2Personal)});
    EXPECT_EQ(model.getNetworksListModel()->rowCount(), 1);
}

TEST_F(WifiSettingsTest, ConnectingSendsUtf8AndEndsOnAConnectedStatusOrAFailure)
{
    QSignalSpy connecting(&model, &WifiSettingsUiModel::connectToNetwork);
    model.statusChanged(status(true));
    model.connectWithPassword(QString::fromUtf8("Café"), WifiSecurityQML::WPA_WPA2_PSK,
                              QString::fromUtf8("pässword"));
    ASSERT_EQ(connecting.count(), 1);
    EXPECT_EQ(connecting.at(0).at(0).value<std::string>(), "Caf\xc3\xa9");
    EXPECT_EQ(connecting.at(0).at(3).value<std::string>(), "p\xc3\xa4ssword");
    EXPECT_TRUE(model.isConnecting());

    model.statusChanged(status(true, false));
    EXPECT_TRUE(model.isConnecting());
    model.statusChanged(status(true, true, "10.0.0.2"));
    EXPECT_FALSE(model.isConnecting());
    EXPECT_EQ(model.ipAddress(), "10.0.0.2");

    model.connect("Cafe", 99);
    EXPECT_EQ(connecting.at(1).at(1).value<zorv::WifiSecurity>(), zorv::WifiSecurity::Unsupported);
    EXPECT_EQ(connecting.at(1).at(3).value<std::string>(), "");
    model.connectionError();
    EXPECT_FALSE(model.isConnecting());
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kFailedText});
}

TEST_F(WifiSettingsTest, AFailureNoticeStaysThroughTheModelsOwnRequestsAndGoesWhenTheUserActs)
{
    model.statusChanged(status(true));
    model.connect("Home", WifiSecurityQML::None);
    EXPECT_FALSE(model.hasError());
    model.connectionError();
    ASSERT_EQ(heldNotices(), std::vector<std::string>{kFailedText});
    EXPECT_TRUE(model.hasError());

    // The device's status reports after the failure bring the model's own list requests.
    model.statusChanged(status(true));
    model.statusChanged(status(true));
    model.forget("Home", WifiSecurityQML::None);
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kFailedText});
    EXPECT_TRUE(model.hasError());

    emit model.requestStatus();
    EXPECT_TRUE(heldNotices().empty());
    EXPECT_FALSE(model.hasError());

    QSignalSpy error(&model, &WifiSettingsUiModel::hasErrorChanged);
    model.connectionError();
    emit model.discardCurrentError();
    EXPECT_TRUE(heldNotices().empty());
    EXPECT_FALSE(model.hasError());
    ASSERT_EQ(error.count(), 2);
    EXPECT_TRUE(error.at(0).at(0).toBool());
    EXPECT_FALSE(error.at(1).at(0).toBool());

    // A new attempt clears the old failure, and its own failure is shown again.
    model.connectionError();
    model.connect("Home", WifiSecurityQML::None);
    EXPECT_TRUE(heldNotices().empty());
    model.connectionError();
    EXPECT_EQ(heldNotices(), std::vector<std::string>{kFailedText});
}

TEST(WifiSecurityQML, DisplayTextsAndDeviceValues)
{
    EXPECT_EQ(WifiSecurityQML::toDisplayString(WifiSecurityQML::WPA_WPA2_PSK), "WPA/WPA2 PSK");
    EXPECT_EQ(WifiSecurityQML::toDisplayString(WifiSecurityQML::WPA_WPA2_EAP), "WPA/WPA2 EAP");
    EXPECT_EQ(WifiSecurityQML::toDisplayString(12), "Unsupported");
    EXPECT_EQ(WifiSecurityQML::toSdkValue(WifiSecurityQML::WEP), 2);
    EXPECT_EQ(WifiSecurityQML::toSdkValue(-1), 0);
}

} // namespace
