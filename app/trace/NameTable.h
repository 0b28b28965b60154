#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace trace {

// The name of an enumeration value from its table, read as an unsigned 32-bit number so that a negative or
// unknown value falls to the fallback instead of indexing past the table.
template <typename Enumeration>
std::string nameOf(Enumeration value, std::initializer_list<const char*> names, const char* fallback)
{
    const auto number = static_cast<std::uint32_t>(static_cast<std::underlying_type_t<Enumeration>>(value));
    if (number < names.size()) {
        return *(names.begin() + number);
    }
    return fallback;
}

} // namespace trace
