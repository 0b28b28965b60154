#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/Signal.h"
#include "Shared/WifiTypes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zorv {

class WifiHandler;

using WifiNetworkList = std::vector<WifiNetworkInfo>;

// One network is one name with one kind of security: the device may list it again with other flags or
// another signal strength, and it is still the same network.
bool operator==(const WifiNetworkInfo& a, const WifiNetworkInfo& b);
bool operator!=(const WifiNetworkInfo& a, const WifiNetworkInfo& b);

// The security kind as the editor prints it ("WPA/WPA2-Personal"); empty for a number it has no name for.
const char* wifiSecurityName(WifiSecurity security);

// The device's Wi-Fi: switching it on and off, scanning, the networks it sees, joining, leaving and
// forgetting networks, and its Wi-Fi state. Every command is queued for the device worker; the device's
// answers arrive through the signals, emitted on the worker thread.
//
// The global Wi-Fi setting is the settings facade's; enableWifi() and disableWifi() send this group's own
// switch.
class WifiInterface : public CommandFacade<WifiHandler>
{
public:
    WifiInterface(WifiHandler& handler, CommandQueue& commandQueue);

    // The passphrase travels to the device only: it never reaches a log line.
    void connectToNetwork(const std::string& ssid, WifiSecurity security, bool isHidden,
                          const std::string& passphrase);
    void disableWifi();
    void disconnectFromNetwork(const std::string& ssid, WifiSecurity security);
    void enableWifi();
    void forgetNetwork(const std::string& ssid, WifiSecurity security);
    void requestNetworkList();
    void requestStatus();
    void scanNetworks();

    Signal<void(const std::string& ssid, WifiSecurity security)> NetworkForgotten;
    // The whole list in the device's order, possibly empty.
    Signal<void(const WifiNetworkList& networks)> NetworkListReceived;
    Signal<void(const WifiStatus& status)> WifiStatusChanged;

    // The device refused a Wi-Fi command.
    Signal<void()> enableWifiFailed;
    Signal<void()> disableWifiFailed;
    Signal<void()> connectToNetworkFailed;
    // A connection refused because the passphrase was wrong; connectToNetworkFailed is not raised with it.
    Signal<void()> connectToNetworkFailedInvalidKey;
    Signal<void()> disconnectFromNetworkFailed;
    Signal<void()> forgetNetworkFailed;
};

} // namespace zorv

namespace std {

// Consistent with operator==: the name and the security number only.
template <>
struct hash<zorv::WifiNetworkInfo>
{
    size_t operator()(const zorv::WifiNetworkInfo& network) const noexcept;
};

} // namespace std
