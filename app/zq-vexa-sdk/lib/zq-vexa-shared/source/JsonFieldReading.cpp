/*
 * Converts single JSON values to C++ types and throws where the conversion would lose the value's
 * meaning. The integer specialisations of read share one template, which tests the library's three
 * number kinds in turn and checks the range before it casts. The bool and string specialisations
 * rely on the type check inside get<>(), while the two throw helpers build the library's own
 * exceptions for the rest.
 */
#include "zq-vexa-shared/source/JsonFieldReading.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace zorv::jsonfield {

namespace {

[[noreturn]] void throwTypeError(const nlohmann::json& value, const char* expected)
{
    throw nlohmann::json::type_error::create(
        302, std::string("type must be ") + expected + ", but is " + value.type_name(), &value);
}

[[noreturn]] void throwOutOfRange(const nlohmann::json& value)
{
    throw nlohmann::json::out_of_range::create(406, "number " + value.dump() + " does not fit its field",
                                               &value);
}

template <typename T>
T readInteger(const nlohmann::json& value)
{
    constexpr auto kMin = std::numeric_limits<T>::min();
    constexpr auto kMax = std::numeric_limits<T>::max();
    // This test must come first because is_number_integer() is also true for unsigned numbers.
    // Fetched as int64_t, 18446744073709551615 would turn into -1 and pass the int32_t range
    // check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(kMax)) {
            throwOutOfRange(value);
        }
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number < static_cast<int64_t>(kMin) || number > static_cast<int64_t>(kMax)) {
            throwOutOfRange(value);
        }
        return static_cast<T>(number);
    }
    if (value.is_number_float()) {
        // Cutting the fraction before the range check lets -0.5 pass as 0 even for uint32_t, while
        // -1.0 is refused there.
        const double number = std::trunc(value.get<double>());
        // Written so that NaN fails too.
        if (!(number >= static_cast<double>(kMin) && number <= static_cast<double>(kMax))) {
            throwOutOfRange(value);
        }
        return static_cast<T>(number);
    }
    // true and false arrive here as well, since the library does not count booleans as numbers.
    throwTypeError(value, "number");
}

} // namespace

bool isEmptyElement(const nlohmann::json& value)
{
    return value.is_null() || ((value.is_object() || value.is_array()) && value.empty());
}

void requireObject(const nlohmann::json& value)
{
    if (!value.is_object()) {
        throwTypeError(value, "object");
    }
}

template <>
int32_t read<int32_t>(const nlohmann::json& value)
{
    return readInteger<int32_t>(value);
}

template <>
uint32_t read<uint32_t>(const nlohmann::json& value)
{
    return readInteger<uint32_t>(value);
}

template <>
float read<float>(const nlohmann::json& value)
{
    if (!value.is_number()) {
        throwTypeError(value, "number");
    }
    const double number = value.get<double>();
    // A value beyond float's range would become infinity, which JSON cannot carry back to the device.
    if (!(std::fabs(number) <= static_cast<double>(FLT_MAX))) {
        throwOutOfRange(value);
    }
    return static_cast<float>(number);
}

template <>
bool read<bool>(const nlohmann::json& value)
{
    return value.get<bool>();
}

template <>
std::string read<std::string>(const nlohmann::json& value)
{
    return value.get<std::string>();
}

} // namespace zorv::jsonfield
