#include "usb-observer/HidId.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

constexpr unsigned long kBusUsb = 0x03;

std::optional<unsigned long> parseHexField(std::string_view field)
{
    if (field.empty() || field.size() > 8) {
        return std::nullopt;
    }
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, 16);
    if (error != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

HidId parseHidId(const char* text)
{
    if (!text) {
        return {};
    }
    std::string_view rest(text, std::strlen(text));
    std::array<unsigned long, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t colon = rest.find(':');
        const bool last = i + 1 == values.size();
        if (last != (colon == std::string_view::npos)) {
            return {};
        }
        const auto value = parseHexField(rest.substr(0, colon));
        if (!value) {
            return {};
        }
        values[i] = *value;
        rest = last ? std::string_view() : rest.substr(colon + 1);
    }
    HidId id;
    id.bus = values[0] == kBusUsb ? HidId::Bus::Usb : HidId::Bus::Other;
    id.ids = UsbObserver::UsbId{static_cast<std::uint16_t>(values[1]), static_cast<std::uint16_t>(values[2])};
    return id;
}
