/*
 * Declares the stateless factories that wrap Wi-Fi values in protobuf envelopes; each call returns
 * a separate message through a unique_ptr, so the caller decides how long it lives.
 */
#pragma once

#include "Shared/WifiTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Factories of the Wi-Fi group: switching Wi-Fi, scanning, connecting and forgetting networks, and the
// device's network list and status.
class WifiMessageHelper
{
public:
    // The members are static and there is no state to hold, so creating an instance is ruled out
    // at compile time.
    WifiMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getWifiConnect(const std::string& ssid, WifiSecurity security,
                                                            bool isHidden, const std::string& passphrase);
    static std::unique_ptr<QuarneMessageZQV> getWifiDisconnect(const std::string& ssid,
                                                               WifiSecurity security);
    static std::unique_ptr<QuarneMessageZQV> getWifiEnable(bool isEnabled);
    static std::unique_ptr<QuarneMessageZQV> getWifiForgetNetwork(const std::string& ssid,
                                                                  WifiSecurity security);
    static std::unique_ptr<QuarneMessageZQV> getWifiNetworkForgotten(const std::string& ssid,
                                                                     WifiSecurity security);
    static std::unique_ptr<QuarneMessageZQV> getWifiNetworkListRequest();
    // Taken by value: an lvalue argument is copied, while a caller that no longer needs its vector
    // can move it in and save that copy.
    static std::unique_ptr<QuarneMessageZQV>
    getWifiNetworkListResponse(std::vector<WifiNetworkInfo> networks);
    static std::unique_ptr<QuarneMessageZQV> getWifiScanNetworks();
    // The status is only read during the call; later changes to it do not reach the message.
    static std::unique_ptr<QuarneMessageZQV> getWifiStatusChanged(const WifiStatus& status);
    static std::unique_ptr<QuarneMessageZQV> getWifiStatusRequest();
    static std::unique_ptr<QuarneMessageZQV> getWifiErrorMessage(const WifiError& error);
};

} // namespace zorv
