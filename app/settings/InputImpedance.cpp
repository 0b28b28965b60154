/*
 * Pairs the device's impedance texts with the views' modes in one table that both converters read.
 */
#include "settings/InputImpedance.h"

#include "settings/SettingsEnumTable.h"

namespace {

const SettingsEnumTable<std::string, InputImpedance::Value>& modes()
{
    static const SettingsEnumTable<std::string, InputImpedance::Value> table{
        {"auto", InputImpedance::Auto},
        {"22k", InputImpedance::Fixed22k},
        {"22k+330p", InputImpedance::Fixed22kPlusCap},
        {"330k", InputImpedance::Fixed330k},
        {"330k+330p", InputImpedance::Fixed330kPlusCap},
        {"1M", InputImpedance::Fixed1m},
        {"1M+330p", InputImpedance::Fixed1mPlusCap},
    };
    return table;
}

} // namespace

InputImpedance::Value InputImpedance::fromSDKValue(const std::string& text)
{
    // A missing text is an ordinary result here, not an exception: "22K" has no entry and gives
    // Unknown.
    return modes().find(text).value_or(Unknown);
}

std::string InputImpedance::toSDKValue(Value value)
{
    // Unknown has no entry, so an unrecognised mode cannot be written back.
    return modes().toDevice(value);
}
