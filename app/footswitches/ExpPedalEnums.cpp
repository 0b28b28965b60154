#include "footswitches/ExpPedalEnums.h"

#include <QMetaEnum>

#include <stdexcept>
#include <unordered_map>

namespace {

const std::unordered_map<std::string, Taper::Type>& taperTable()
{
    static const std::unordered_map<std::string, Taper::Type> table = {
        {"t10", Taper::Type::Slower}, {"t30", Taper::Type::Slow},    {"t50", Taper::Type::Normal},
        {"t30r", Taper::Type::Fast},  {"t10r", Taper::Type::Faster},
    };
    return table;
}

const std::unordered_map<zorv::ExpAutoOnState, ExpAutoOn::Type>& autoOnTable()
{
    static const std::unordered_map<zorv::ExpAutoOnState, ExpAutoOn::Type> table = {
        {zorv::ExpAutoOnState::Off, ExpAutoOn::Type::Off},
        {zorv::ExpAutoOnState::On, ExpAutoOn::Type::Heel},
        {zorv::ExpAutoOnState::Auto, ExpAutoOn::Type::Toe},
    };
    return table;
}

template <typename Key, typename Enum>
Key keyOf(const std::unordered_map<Key, Enum>& table, Enum value)
{
    for (const auto& [key, mapped] : table) {
        if (mapped == value) {
            return key;
        }
    }
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    throw std::invalid_argument(std::string("Cannot retrieve map key for a given value of type ") +
                                meta.scope() + "::" + meta.enumName());
}

} // namespace

Taper::Type Taper::fromSdkValue(const std::string& code)
{
    const auto found = taperTable().find(code);
    return found == taperTable().end() ? Type::Unknown : found->second;
}

std::string Taper::toSdkValue(Type type)
{
    return keyOf(taperTable(), type);
}

ExpAutoOn::Type ExpAutoOn::fromSdkValue(zorv::ExpAutoOnState state)
{
    const auto found = autoOnTable().find(state);
    return found == autoOnTable().end() ? Type::Unknown : found->second;
}

zorv::ExpAutoOnState ExpAutoOn::toSdkValue(Type type)
{
    return keyOf(autoOnTable(), type);
}
