/*
 * Converts Wi-Fi requests, reports and errors into protobuf messages. Each function gets an
 * envelope from newEnvelope, selects one leaf of the Wi-Fi group, copies its arguments into it and
 * returns the envelope to the caller, who owns it. Enumerations are sent as their numeric values,
 * so both ends must agree on the numbering. Nothing is validated or remembered between calls:
 * connecting, for example, does not look at an earlier network list.
 */
#include "Shared/MessageHelpers/WifiMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

// The four values are copied unchanged, and an empty passphrase is passed on as empty rather than
// refused. Whether it fits the given security type is not examined here.
std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiConnect(const std::string& ssid,
                                                                    WifiSecurity security, bool isHidden,
                                                                    const std::string& passphrase)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wificonnect();
    leaf->set_ssid(ssid);
    leaf->set_security(static_cast<uint32_t>(security));
    leaf->set_ishidden(isHidden);
    leaf->set_passphrase(passphrase);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiDisconnect(const std::string& ssid,
                                                                       WifiSecurity security)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifidisconnect();
    leaf->set_ssid(ssid);
    leaf->set_security(static_cast<uint32_t>(security));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiEnable(bool isEnabled)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifienable();
    leaf->set_isenabled(isEnabled);
    return envelope;
}

// The security type goes along with the ssid, so two networks that share a name but differ in
// security remain distinguishable. The forgotten report below carries the same pair, which lets a
// receiver match it to the request.
std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiForgetNetwork(const std::string& ssid,
                                                                          WifiSecurity security)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wififorgetnetwork();
    leaf->set_ssid(ssid);
    leaf->set_security(static_cast<uint32_t>(security));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiNetworkForgotten(const std::string& ssid,
                                                                             WifiSecurity security)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifinetworkforgotten();
    leaf->set_ssid(ssid);
    leaf->set_security(static_cast<uint32_t>(security));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiNetworkListRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifinetworklistrequest();
    // There is nothing to ask beyond the request itself, so this flag is the sole field filled in.
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
WifiMessageHelper::getWifiNetworkListResponse(std::vector<WifiNetworkInfo> networks)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifinetworklistresponse();
    // Written even when networks is empty, which gives a response without records rather than no
    // response.
    leaf->set_dummy(true);
    // One record per network, in the vector's order; duplicates of an ssid are neither merged nor
    // dropped.
    for (const auto& network : networks) {
        auto* record = leaf->add_record();
        record->set_ssid(network.ssid);
        record->set_security(static_cast<uint32_t>(network.security));
        record->set_issaved(network.isSaved);
        record->set_isconnected(network.isConnected);
        // The field is filled with an unsigned number, so a negative integer wraps: -60 is passed
        // as 4294967236. A reader has to convert it back to a signed 32-bit value to recover -60.
        record->set_rss(static_cast<uint32_t>(network.rss));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiScanNetworks()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifiscannetworks();
    leaf->set_dummy(true);
    return envelope;
}

// Sends a full snapshot, not a difference: the six fields are copied whatever the flags say, so
// the address and ssid texts are passed on as they stand even when isConnected is false.
std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiStatusChanged(const WifiStatus& status)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifistatuschanged();
    leaf->set_isenabled(status.isEnabled);
    leaf->set_isconnected(status.isConnected);
    leaf->set_macaddress(status.macAddress);
    leaf->set_ipv4address(status.ipv4Address);
    leaf->set_ssid(status.ssid);
    leaf->set_security(static_cast<uint32_t>(status.security));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiStatusRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifistatusrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> WifiMessageHelper::getWifiErrorMessage(const WifiError& error)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_wifimessage()->mutable_wifierror();
    // Just the number is sent, with no text or ssid, so the receiver cannot tell from this message
    // which network the error concerns.
    leaf->set_error(static_cast<uint32_t>(error));
    return envelope;
}

} // namespace zorv
