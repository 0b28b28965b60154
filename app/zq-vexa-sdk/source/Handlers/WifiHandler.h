#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"
#include "Shared/WifiTypes.h"

#include <memory>
#include <string>

namespace zorv {

class ServerComm;
class WifiInterface;

// Turns Wi-Fi commands into protocol messages and the device's Wi-Fi messages into the Wi-Fi facade's
// signals. Runs on the device object's worker thread; keeps no state of its own.
class WifiHandler
{
public:
    static constexpr const char* TAG = "WifiHandler";

    WifiHandler(ServerComm& serverComm, WifiInterface& facade, ModelRefs models);
    WifiHandler(const WifiHandler&) = delete;
    WifiHandler& operator=(const WifiHandler&) = delete;

    void connectToWifiNetwork(const std::string& ssid, WifiSecurity security, bool isHidden,
                              const std::string& passphrase);
    void disableWifi();
    void disconnectFromWifiNetwork(const std::string& ssid, WifiSecurity security);
    void enableWifi();
    void forgetWifiNetwork(const std::string& ssid, WifiSecurity security);
    void requestWifiNetworkList();
    void requestWifiStatus();
    void scanWifiNetworks();

    // Logs the group message (a passphrase never shows) and passes the envelope on to the device; false
    // when it was not queued.
    bool sendWifiMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleWifiMessage(const WifiMessage& message);

private:
    void handleWifiNetworkForgotten(const WifiNetworkForgotten& message);
    void handleWifiNetworkListResponse(const WifiNetworkListResponse& message);
    void handleWifiStatusChanged(const WifiStatusChanged& message);
    void handleWifiErrorMessage(const WifiErrorMessage& message);

    ServerComm& mServerComm;
    WifiInterface& mFacade;
    // Every handler is given the models; Wi-Fi needs none of them.
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
