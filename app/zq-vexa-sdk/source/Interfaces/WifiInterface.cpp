/*
 * Queues the Wi-Fi commands for WifiHandler and defines what makes two networks the same. Each
 * command takes its own copy of the names and the passphrase, so the caller's strings may end
 * after the call. Equality and hash must keep using the same fields, or equal networks could be
 * missed in an unordered container.
 */
#include "Interfaces/WifiInterface.h"

#include "Handlers/WifiHandler.h"

#include <cstdint>

namespace zorv {

bool operator==(const WifiNetworkInfo& a, const WifiNetworkInfo& b)
{
    return a.ssid == b.ssid && a.security == b.security;
}

bool operator!=(const WifiNetworkInfo& a, const WifiNetworkInfo& b)
{
    return !(a == b);
}

// The switch has no default, so a compiler can warn when a new kind is left out, while an unlisted
// number still reaches the empty string below.
const char* wifiSecurityName(WifiSecurity security)
{
    switch (security) {
    case WifiSecurity::Unsupported:
        return "Unsupported";
    case WifiSecurity::None:
        return "None";
    case WifiSecurity::WEP:
        return "WEP";
    case WifiSecurity::WpaWpa2Personal:
        return "WPA/WPA2-Personal";
    case WifiSecurity::Eap8021x:
        return "802.1x EAP";
    }
    // The device may report kinds newer than this editor.
    return "";
}

WifiInterface::WifiInterface(WifiHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void WifiInterface::connectToNetwork(const std::string& ssid, WifiSecurity security, bool isHidden,
                                     const std::string& passphrase)
{
    queue(&WifiHandler::connectToWifiNetwork, ssid, security, isHidden, passphrase);
}

void WifiInterface::disableWifi()
{
    queue(&WifiHandler::disableWifi);
}

void WifiInterface::disconnectFromNetwork(const std::string& ssid, WifiSecurity security)
{
    queue(&WifiHandler::disconnectFromWifiNetwork, ssid, security);
}

void WifiInterface::enableWifi()
{
    queue(&WifiHandler::enableWifi);
}

void WifiInterface::forgetNetwork(const std::string& ssid, WifiSecurity security)
{
    queue(&WifiHandler::forgetWifiNetwork, ssid, security);
}

void WifiInterface::requestNetworkList()
{
    queue(&WifiHandler::requestWifiNetworkList);
}

void WifiInterface::requestStatus()
{
    queue(&WifiHandler::requestWifiStatus);
}

void WifiInterface::scanNetworks()
{
    queue(&WifiHandler::scanWifiNetworks);
}

} // namespace zorv

size_t std::hash<zorv::WifiNetworkInfo>::operator()(const zorv::WifiNetworkInfo& network) const noexcept
{
    // Going through uint32_t avoids sign extension: a security number of -1 would add 4294967295,
    // not all 64 bits. The XOR gives networks of one name but different kinds different hashes.
    return std::hash<std::string>()(network.ssid) ^
           static_cast<size_t>(static_cast<uint32_t>(network.security));
}
