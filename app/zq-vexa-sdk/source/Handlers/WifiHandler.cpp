/*
 * Sends Wi-Fi commands to the device and turns its answers into facade events. A request returns
 * without an outcome; the result arrives later as a status, a network list, a forgotten network or
 * an error code, and handleWifiMessage picks the handler for it. No network or connection state is
 * kept here, so an event carries just what its message said, and nothing links an answer to the
 * request that caused it.
 */
#include "Handlers/WifiHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/WifiInterface.h"
#include "Shared/MessageHelpers/WifiMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <utility>

namespace zorv {

namespace {

// Text for the %s fields of the log lines below; the literals live for the whole program, so the
// pointer stays valid.
const char* yesNo(bool value)
{
    return value ? "true" : "false";
}

} // namespace

WifiHandler::WifiHandler(ServerComm& serverComm, WifiInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

void WifiHandler::connectToWifiNetwork(const std::string& ssid, WifiSecurity security, bool isHidden,
                                       const std::string& passphrase)
{
    sendWifiMessage(WifiMessageHelper::getWifiConnect(ssid, security, isHidden, passphrase));
}

// Switching off and on share one message that differs only in its flag; the device reports a
// refusal with a separate error code for each direction.
void WifiHandler::disableWifi()
{
    sendWifiMessage(WifiMessageHelper::getWifiEnable(false));
}

// The network is named by its ssid together with its security kind, as it is when forgetting one.
void WifiHandler::disconnectFromWifiNetwork(const std::string& ssid, WifiSecurity security)
{
    sendWifiMessage(WifiMessageHelper::getWifiDisconnect(ssid, security));
}

void WifiHandler::enableWifi()
{
    sendWifiMessage(WifiMessageHelper::getWifiEnable(true));
}

void WifiHandler::forgetWifiNetwork(const std::string& ssid, WifiSecurity security)
{
    sendWifiMessage(WifiMessageHelper::getWifiForgetNetwork(ssid, security));
}

void WifiHandler::requestWifiNetworkList()
{
    sendWifiMessage(WifiMessageHelper::getWifiNetworkListRequest());
}

void WifiHandler::requestWifiStatus()
{
    sendWifiMessage(WifiMessageHelper::getWifiStatusRequest());
}

// Starts a request separate from requestWifiNetworkList; networks reach the facade only through a
// list response.
void WifiHandler::scanWifiNetworks()
{
    sendWifiMessage(WifiMessageHelper::getWifiScanNetworks());
}

bool WifiHandler::sendWifiMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    // The logging reads through the pointer and needs it set; a null envelope is still passed to
    // encodeAndSend, and its result is returned.
    if (message) {
        // The message's debug text leaves the passphrase out altogether, so neither it nor its length shows.
        logSending(TAG, message->wifimessage());
    }
    // Comes after the logging because the move gives the envelope away.
    return mServerComm.encodeAndSend(std::move(message));
}

void WifiHandler::handleWifiMessage(const WifiMessage& message)
{
    logReceived(TAG, message);

    switch (message.type_case()) {
    case WifiMessage::kWifiNetworkForgotten:
        handleWifiNetworkForgotten(message.wifinetworkforgotten());
        break;
    case WifiMessage::kWifiNetworkListResponse:
        handleWifiNetworkListResponse(message.wifinetworklistresponse());
        break;
    case WifiMessage::kWifiStatusChanged:
        handleWifiStatusChanged(message.wifistatuschanged());
        break;
    case WifiMessage::kWifiError:
        handleWifiErrorMessage(message.wifierror());
        break;
    default:
        // Requests are ours to send, not the device's.
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void WifiHandler::handleWifiNetworkForgotten(const WifiNetworkForgotten& message)
{
    // Security numbers pass through unchecked: a kind the editor does not know is still the device's.
    mFacade.NetworkForgotten(message.ssid(), static_cast<WifiSecurity>(message.security()));
}

// Copies the protocol records into the application's own type in the order received, so the facade
// sees no protobuf objects. An empty response still raises the event, with an empty list.
void WifiHandler::handleWifiNetworkListResponse(const WifiNetworkListResponse& message)
{
    WifiNetworkList networks;
    networks.reserve(static_cast<size_t>(message.record_size()));
    for (const WifiNetworkListRecord& record : message.record()) {
        WifiNetworkInfo network;
        network.ssid = record.ssid();
        network.security = static_cast<WifiSecurity>(record.security());
        network.isSaved = record.issaved();
        network.isConnected = record.isconnected();
        network.rss = static_cast<int>(record.rss());
        // Logged before the move below, which may leave the ssid empty.
        ZQ_INFO(TAG, "{ isSaved: %s, isConnected: %s, ssid: %s, security: %d, rss: %d }",
                          yesNo(network.isSaved), yesNo(network.isConnected), network.ssid.c_str(),
                          static_cast<int>(network.security), network.rss);
        // Moving spares a copy of the strings; the entry is built afresh in each pass, so nothing
        // from one record carries over to the next.
        networks.push_back(std::move(network));
    }
    mFacade.NetworkListReceived(networks);
}

// Copies all the fields whatever the flags say: a status that is not connected keeps the address
// and ssid the device sent, and the flags tell whether they apply.
void WifiHandler::handleWifiStatusChanged(const WifiStatusChanged& message)
{
    WifiStatus status;
    status.isEnabled = message.isenabled();
    status.isConnected = message.isconnected();
    status.macAddress = message.macaddress();
    status.ipv4Address = message.ipv4address();
    status.ssid = message.ssid();
    status.security = static_cast<WifiSecurity>(message.security());
    ZQ_INFO(TAG,
                      "%s: { isEnabled: %s, isConnected: %s, macAddress: %s, ipV4Address: %s, ssid: %s, "
                      "security: %d }",
                      "handleWifiStatusChanged", yesNo(status.isEnabled), yesNo(status.isConnected),
                      status.macAddress.c_str(), status.ipv4Address.c_str(), status.ssid.c_str(),
                      static_cast<int>(status.security));
    mFacade.WifiStatusChanged(status);
}

// Translates the device's error code into one failure event without arguments. The message's code
// is all that is read, so a listener has to know for itself which network it had asked for.
void WifiHandler::handleWifiErrorMessage(const WifiErrorMessage& message)
{
    // Any other code is not a refusal the application could act on.
    switch (static_cast<WifiError>(message.error())) {
    case WifiError::EnableWifi:
        mFacade.enableWifiFailed();
        break;
    case WifiError::DisableWifi:
        mFacade.disableWifiFailed();
        break;
    case WifiError::ConnectToNetwork:
        mFacade.connectToNetworkFailed();
        break;
    // Kept apart from the general connection failure, so that the application can tell a wrong key
    // from other causes.
    case WifiError::ConnectToNetworkInvalidKey:
        mFacade.connectToNetworkFailedInvalidKey();
        break;
    case WifiError::DisconnectFromNetwork:
        mFacade.disconnectFromNetworkFailed();
        break;
    case WifiError::ForgetNetwork:
        mFacade.forgetNetworkFailed();
        break;
    default:
        break;
    }
}

} // namespace zorv
