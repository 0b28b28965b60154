#include "trace/DeviceForms.h"

#include "trace/NameTable.h"
#include "trace/TraceLine.h"

namespace trace {

namespace {

const char* const kUnknown = "Unknown";

// "std::map {size=<n>, elements={<key>: <value>, ...}}", every entry followed by ", ".
template <typename Map, typename KeyText, typename ValueText>
std::string mapText(const Map& map, KeyText keyText, ValueText valueText)
{
    std::string text =
        "std::map {size=" + std::to_string(static_cast<std::uint64_t>(map.size())) + ", elements={";
    for (const auto& [key, value] : map) {
        text += keyText(key) + ": " + valueText(value) + ", ";
    }
    return text + "}}";
}

} // namespace

std::string wifiSecurityName(zorv::WifiSecurity security)
{
    return nameOf(security, {"Unsupported", "None", "WEP", "WPA/WPA2-Personal", "802.1x EAP"}, "");
}

std::string wifiStatusText(const zorv::WifiStatus& status)
{
    return "zorv::WifiStatus {" + std::string(status.isEnabled ? "ON" : "OFF") + ", SSID: " + status.ssid +
           ", " + trace::wifiSecurityName(status.security) + ", " +
           (status.isConnected ? "connected" : "not connected") + ", MAC: " + status.macAddress +
           ", IP: " + status.ipv4Address + "}";
}

std::string wifiNetworkText(const zorv::WifiNetworkInfo& network)
{
    return "zorv::WifiNetworkInfo {SSID: " + network.ssid + ", " + trace::wifiSecurityName(network.security) +
           ", " + (network.isSaved ? "saved" : "not saved") + ", " +
           (network.isConnected ? "connected" : "not connected") +
           ", RSSI: " + std::to_string(static_cast<std::uint32_t>(network.rss)) + "%}";
}

std::string wifiNetworkListText(const std::vector<zorv::WifiNetworkInfo>& networks)
{
    std::string text = "zorv::WifiNetworkList {[";
    for (const zorv::WifiNetworkInfo& network : networks) {
        text += "\n\t" + wifiNetworkText(network);
    }
    if (!networks.empty()) {
        text += "\n";
    }
    return text + "]}";
}

std::string channelSourceMapText(const zorv::MixerInterface::SourceStates& sources)
{
    return mapText(
        sources,
        [](zorv::StereoOutputChannelSource source) {
            return nameOf(source, {"Instrument", "Mic", "Aux", "BT"}, kUnknown);
        },
        [](bool active) { return std::string(active ? "1" : "0"); });
}

std::string eqBandMapText(const zorv::MixerInterface::BandLevels& bands)
{
    return mapText(
        bands,
        [](zorv::ZQVGlobalEQBands band) {
            return nameOf(band,
                          {"_31Hz", "_62Hz", "_125Hz", "_250Hz", "_500Hz", "_1kHz", "_2kHz", "_4kHz", "_8kHz",
                           "_16kHz"},
                          kUnknown);
        },
        [](float level) {
            // Six decimals, as the C library's "%f" gives them, but never with the user's decimal comma.
            std::ostringstream out = formStream();
            out.setf(std::ios::fixed, std::ios::floatfield);
            out.precision(6);
            out << level;
            return out.str();
        });
}

} // namespace trace
