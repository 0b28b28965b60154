#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

// Strict readers of single JSON values for the assignment documents. The JSON library's own get<>()
// quietly turns true into 1 and wraps -1 into 4294967295; presets and device reports must not be read that
// way. Every failure is thrown as the JSON library's own exception type, so that callers catch one family
// of errors whatever the cause.

namespace zorv::jsonfield {

// null, {} and [] stand for "no element" in the assignment arrays.
bool isEmptyElement(const nlohmann::json& value);

// type_error 302 unless the value is an object.
void requireObject(const nlohmann::json& value);

// A number of any JSON kind; a floating value is truncated toward zero. A value that does not fit the
// target type throws out_of_range 406, anything but a number type_error 302.
template <typename T>
T read(const nlohmann::json& value);

template <>
int32_t read<int32_t>(const nlohmann::json& value);
template <>
uint32_t read<uint32_t>(const nlohmann::json& value);
template <>
float read<float>(const nlohmann::json& value);
template <>
bool read<bool>(const nlohmann::json& value);
template <>
std::string read<std::string>(const nlohmann::json& value);

// Reads the key as Repr and stores it into the field (an enumeration, say). A missing key throws
// out_of_range 403.
template <typename Repr, typename Field>
void readRequired(const nlohmann::json& object, const char* key, Field& field)
{
    field = static_cast<Field>(read<Repr>(object.at(key)));
}

// As readRequired, but a missing key leaves the field as it is. The object must be an object.
template <typename Repr, typename Field>
void readOptional(const nlohmann::json& object, const char* key, Field& field)
{
    const auto found = object.find(key);
    if (found != object.end()) {
        field = static_cast<Field>(read<Repr>(*found));
    }
}

} // namespace zorv::jsonfield
