#pragma once

#include "Interfaces/MixerInterface.h"
#include "Shared/WifiTypes.h"

#include <string>
#include <vector>

// Text forms of the Wi-Fi and mixer records in the trace log. No Wi-Fi record that reaches these forms
// carries a passphrase.
namespace trace {

std::string wifiSecurityName(zorv::WifiSecurity security);
std::string wifiStatusText(const zorv::WifiStatus& status);
std::string wifiNetworkText(const zorv::WifiNetworkInfo& network);
std::string wifiNetworkListText(const std::vector<zorv::WifiNetworkInfo>& networks);
std::string channelSourceMapText(const zorv::MixerInterface::SourceStates& sources);
std::string eqBandMapText(const zorv::MixerInterface::BandLevels& bands);

} // namespace trace
