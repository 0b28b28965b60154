#pragma once

#include <cstdint>
#include <string>

namespace zorv {

// The security of a Wi-Fi network. The number travels on the wire unchanged, so it must never be
// renumbered.
enum class WifiSecurity : uint32_t
{
    Unsupported = 0,
    None = 1,
    WEP = 2,
    WpaWpa2Personal = 3,
    Eap8021x = 4,
};

// The Wi-Fi request the device refused; codes count from 1, 0 reports no failure.
enum class WifiError : uint32_t
{
    None = 0,
    EnableWifi = 1,
    DisableWifi = 2,
    ConnectToNetwork = 3,
    ConnectToNetworkInvalidKey = 4,
    DisconnectFromNetwork = 5,
    ForgetNetwork = 6,
};

// One network of the device's scan list.
struct WifiNetworkInfo
{
    std::string ssid;
    WifiSecurity security = WifiSecurity::Unsupported;
    bool isSaved = false;
    bool isConnected = false;
    int rss = 0; // received signal strength in percent
};

// The device's Wi-Fi state.
struct WifiStatus
{
    bool isEnabled = false;
    std::string macAddress;
    bool isConnected = false;
    std::string ipv4Address;
    std::string ssid;
    WifiSecurity security = WifiSecurity::Unsupported;
};

} // namespace zorv
