#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

// Pairs the values of a setting as the device carries them with the values the views show. Built once from
// a fixed list and read-only afterwards, so it may be read from any thread. A device value listed twice
// keeps its first pair; several device values may share one view value.
template <typename DeviceValue, typename ViewValue>
class SettingsEnumTable
{
public:
    SettingsEnumTable(std::initializer_list<std::pair<DeviceValue, ViewValue>> pairs)
    {
        for (const auto& pair : pairs) {
            mViewByDevice.insert(pair);
        }
    }

    // Throws std::out_of_range for a device value without a pair.
    ViewValue toView(const DeviceValue& device) const { return mViewByDevice.at(device); }

    std::optional<ViewValue> find(const DeviceValue& device) const
    {
        const auto found = mViewByDevice.find(device);
        return found == mViewByDevice.end() ? std::nullopt : std::optional<ViewValue>(found->second);
    }

    // With several device values for the view value, any one of them. Throws std::invalid_argument for a
    // view value the device has no counterpart of.
    DeviceValue toDevice(ViewValue view) const
    {
        for (const auto& [device, paired] : mViewByDevice) {
            if (paired == view) {
                return device;
            }
        }
        throw std::invalid_argument(std::string("Cannot retrieve map key for a given value of type ") +
                                    typeid(ViewValue).name());
    }

private:
    std::unordered_map<DeviceValue, ViewValue> mViewByDevice;
};
