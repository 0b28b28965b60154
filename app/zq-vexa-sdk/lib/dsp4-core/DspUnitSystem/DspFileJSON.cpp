/*
 * Holds one JSON document together with a cursor, a stack of node pointers whose first entry is
 * the root and whose last equals mTop. Reads by key or index find a child of the cursor's node,
 * pass it through a convert overload into a temporary and only then touch the caller's variable.
 * Writes by key go through setValue or replaceValue, which log the library's exceptions. enter,
 * push, pushArray and enterArrayObject go one level down, and popCursor brings the cursor back up.
 * Emptying the document leaves the stacked pointers dangling, so the stack is rebuilt right after
 * it.
 */
#include "dsp4-core/DspUnitSystem/DspFileJSON.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Log lines of the archive name this file by its place in the SDK tree, whatever the build directory.
constexpr const char* kSourceName = "zq-vexa-sdk/lib/dsp4-core/DspUnitSystem/DspFileJSON";

// Has to be a macro so that __LINE__ gives the line of the warning itself and not that of a helper
// function.
#define ARCHIVE_WARN(...) ::QuarneDebug::standardInfo("Warn", kSourceName, __LINE__, __VA_ARGS__)

// The JSON library would convert booleans to numbers and numbers to booleans on its own, and turns an
// out-of-range float into an int with undefined behaviour. Every conversion is therefore checked here
// and a refusal is worded the way the library words its own type errors.
std::string typeMismatch(const char* expected, const DspJson& value)
{
    // create builds the exception without throwing it, so a refusal costs no unwinding. The text
    // is copied into the returned string before the temporary exception is destroyed.
    return DspJson::type_error::create(
               302, std::string("type must be ") + expected + ", but is " + value.type_name(), nullptr)
        .what();
}

std::string outOfRange(const char* target)
{
    return DspJson::out_of_range::create(406, std::string("number out of range for ") + target, nullptr)
        .what();
}

bool convert(const DspJson& json, std::string& out, std::string& error)
{
    if (!json.is_string()) {
        error = typeMismatch("string", json);
        return false;
    }
    out = json.get_ref<const DspJson::string_t&>();
    return true;
}

// Numbers and booleans (false 0, true 1) as a double, for the float and int targets.
bool numberOrBoolean(const DspJson& json, double& out)
{
    switch (json.type()) {
    case DspJson::value_t::number_integer:
        out = static_cast<double>(json.get<DspJson::number_integer_t>());
        return true;
    case DspJson::value_t::number_unsigned:
        out = static_cast<double>(json.get<DspJson::number_unsigned_t>());
        return true;
    case DspJson::value_t::number_float:
        out = json.get<DspJson::number_float_t>();
        return true;
    case DspJson::value_t::boolean:
        out = json.get<bool>() ? 1.0 : 0.0;
        return true;
    default:
        return false;
    }
}

bool convert(const DspJson& json, float& out, std::string& error)
{
    double number = 0.0;
    if (!numberOrBoolean(json, number)) {
        error = typeMismatch("number", json);
        return false;
    }
    // The comparison is made in double, before narrowing: 1e39 is refused, while 1e-50 passes and
    // becomes 0. Infinity and NaN skip the test because float can represent them.
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        error = outOfRange("float");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool convert(const DspJson& json, int& out, std::string& error)
{
    // is_number_integer is also true for unsigned values, hence the second test. The parser stores
    // -5 as signed and 5 as unsigned, so both branches are needed for ordinary input.
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        const auto number = json.get<DspJson::number_integer_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            error = outOfRange("int");
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    if (json.is_number_unsigned()) {
        const auto number = json.get<DspJson::number_unsigned_t>();
        // Compared as unsigned, so that a huge value cannot turn negative first: 2147483648 is
        // refused and 2147483647 accepted.
        if (number > static_cast<DspJson::number_unsigned_t>(std::numeric_limits<int>::max())) {
            error = outOfRange("int");
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    double number = 0.0;
    if (!numberOrBoolean(json, number)) {
        error = typeMismatch("number", json);
        return false;
    }
    // Truncation toward zero; anything that does not fit (NaN included) is refused.
    if (!(number > -2147483649.0 && number < 2147483648.0)) {
        error = outOfRange("int");
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool convert(const DspJson& json, double& out, std::string& error)
{
    // Stricter than the float and int targets: a boolean is refused here, where those read true as
    // 1.
    if (!json.is_number()) {
        error = typeMismatch("number", json);
        return false;
    }
    out = json.get<double>();
    return true;
}

bool convert(const DspJson& json, bool& out, std::string& error)
{
    // Numbers are not accepted as flags, so a stored 0 or 1 gives a warning and the caller keeps
    // its default.
    if (!json.is_boolean()) {
        error = typeMismatch("boolean", json);
        return false;
    }
    out = json.get<bool>();
    return true;
}

std::string indexOutOfRange(int index)
{
    return DspJson::out_of_range::create(401, "array index " + std::to_string(index) + " is out of range",
                                         nullptr)
        .what();
}

} // namespace

DspFileJSON::DspFileJSON()
{
    resetStack();
}

DspFileJSON::DspFileJSON(std::string_view text) : mDoc(zorv::parseCheckedJson<DspJson>(text))
{
    resetStack();
}

DspFileJSON::DspFileJSON(std::istream& in)
{
    // A stream is read as far as one value reaches, so it cannot be measured first; the library's parser
    // does not recurse, and the document is measured before anything else touches it.
    in >> mDoc;
    zorv::checkJsonDepth(mDoc, kMaxNestingDepth);
    resetStack();
}

// Restores the rule the other methods rely on: the stack is never empty and mTop equals its last
// entry. mTop is null until this has run, so each constructor ends with it.
void DspFileJSON::resetStack()
{
    mStack.clear();
    mStack.push_back(&mDoc);
    mTop = &mDoc;
}

void DspFileJSON::read(std::istream& in)
{
    mDoc.clear();
    resetStack();
    // Parsed into a local value, so a text that fails to parse or is nested too deeply never
    // reaches mDoc. The exception then leaves the archive with its old content already emptied and
    // the cursor on the root.
    DspJson value;
    in >> value;
    zorv::checkJsonDepth(value, kMaxNestingDepth);
    mDoc = std::move(value);
}

void DspFileJSON::writeDoc(std::ostream& out) const
{
    out << mDoc;
}

// Covers just the node at the cursor, whereas writeDoc starts at the root.
std::string DspFileJSON::getCurrentJsonChunk() const
{
    return mTop->dump();
}

void DspFileJSON::clear()
{
    // The library's clear keeps the kind of value: an object becomes {} and not null, so isEmpty
    // still answers false after it.
    mDoc.clear();
    resetStack();
}

void DspFileJSON::reset()
{
    resetStack();
}

template <typename T>
void DspFileJSON::getMember(const std::string& key, T& value) const
{
    // find() answers end() for every node that is not an object.
    const auto it = mTop->find(key);
    if (it == mTop->end()) {
        if constexpr (std::is_same_v<T, bool>) {
            ARCHIVE_WARN("Key not found: \"%s\".", key.c_str());
        } else {
            ARCHIVE_WARN("Failed to get value at key \"%s\".", key.c_str());
        }
        return;
    }
    std::string error;
    // Converting into a temporary keeps the caller's value intact on failure, so callers can
    // preset a default and ignore missing members.
    T converted{};
    if (!convert(*it, converted, error)) {
        ARCHIVE_WARN("Failed to get value at key \"%s\": %s", key.c_str(), error.c_str());
        return;
    }
    value = std::move(converted);
}

void DspFileJSON::get(const std::string& key, std::string& value) const
{
    getMember(key, value);
}

void DspFileJSON::get(const std::string& key, int& value) const
{
    getMember(key, value);
}

void DspFileJSON::get(const std::string& key, float& value) const
{
    getMember(key, value);
}

void DspFileJSON::get(const std::string& key, double& value) const
{
    getMember(key, value);
}

void DspFileJSON::get(const std::string& key, bool& value) const
{
    getMember(key, value);
}

void DspFileJSON::remove(const std::string& key)
{
    try {
        // A key that does not exist is no error and erases nothing silently; the warning appears
        // when the node is not an object.
        mTop->erase(key);
    } catch (const DspJson::exception& e) {
        ARCHIVE_WARN("Failed to remove value at key %s: %s", key.c_str(), e.what());
    }
}

void DspFileJSON::remove(int index)
{
    // A negative index would wrap to a huge unsigned one in the cast below, so for arrays it is
    // reported here with the number the caller passed. For other nodes erase raises its type error
    // whatever the index.
    if (index < 0 && mTop->is_array()) {
        ARCHIVE_WARN("Failed to remove value at index %d: %s", index, indexOutOfRange(index).c_str());
        return;
    }
    try {
        mTop->erase(static_cast<DspJson::size_type>(index));
    } catch (const DspJson::exception& e) {
        ARCHIVE_WARN("Failed to remove value at index %d: %s", index, e.what());
    }
}

void DspFileJSON::replace(int index, const DspArchive& other)
{
    // Checked before the cast, because an index such as -1 would otherwise ask the array to grow
    // to an enormous size. A valid one may lie past the end: index 4 in an array of two yields
    // five elements, with 2 and 3 null.
    if (index < 0) {
        ARCHIVE_WARN("Failed to replace value at index %d: %s", index, indexOutOfRange(index).c_str());
        return;
    }
    // The copy is taken before this node grows: the other archive may be this one.
    DspJson copy = other.getTop();
    try {
        (*mTop)[static_cast<DspJson::size_type>(index)] = std::move(copy);
    } catch (const DspJson::exception& e) {
        ARCHIVE_WARN("Failed to replace value at index %d: %s", index, e.what());
    }
}

// The value is passed by copy, so a node taken from this same archive is duplicated before the
// assignment changes the tree. A null node becomes an object on its first key.
void DspFileJSON::replaceValue(const std::string& key, DspJson value)
{
    try {
        (*mTop)[key] = std::move(value);
    } catch (const DspJson::exception& e) {
        ARCHIVE_WARN("Failed to replace value at key %s: %s", key.c_str(), e.what());
    }
}

void DspFileJSON::replace(const std::string& key, const DspArchive& other)
{
    replaceValue(key, other.getTop());
}

void DspFileJSON::replace(const std::string& key, const float& value)
{
    replaceValue(key, static_cast<double>(value));
}

void DspFileJSON::replace(const std::string& key, const int& value)
{
    replaceValue(key, value);
}

void DspFileJSON::replace(const std::string& key, const double& value)
{
    replaceValue(key, value);
}

void DspFileJSON::replace(const std::string& key, const bool& value)
{
    replaceValue(key, value);
}

void DspFileJSON::replace(const std::string& key, const std::string& value)
{
    replaceValue(key, value);
}

void DspFileJSON::setValue(const std::string& key, DspJson value)
{
    try {
        if (key.empty()) {
            // Works on an array or a null node; on an object or a scalar the library throws, and
            // the value is dropped with a warning.
            mTop->push_back(std::move(value));
        } else {
            (*mTop)[key] = std::move(value);
        }
    } catch (const DspJson::exception& e) {
        ARCHIVE_WARN("Failed to set value at key \"%s\": %s", key.c_str(), e.what());
    }
}

void DspFileJSON::set(const std::string& key, const float& value)
{
    // Widened exactly: 0.1f is written back as 0.10000000149011612.
    setValue(key, static_cast<double>(value));
}

void DspFileJSON::set(const std::string& key, const int& value)
{
    setValue(key, value);
}

void DspFileJSON::set(const std::string& key, const double& value)
{
    setValue(key, value);
}

void DspFileJSON::set(const std::string& key, const bool& value)
{
    setValue(key, value);
}

void DspFileJSON::set(const std::string& key, const std::string& value)
{
    setValue(key, value);
}

void DspFileJSON::set(const std::string& key, const DspArchive& other)
{
    setValue(key, other.getTop());
}

// A missing key returns false without a log line and without moving the cursor. Call leave only
// after true, otherwise it steps out of the enclosing node.
bool DspFileJSON::enter(const std::string& key)
{
    const auto it = mTop->find(key);
    if (it == mTop->end()) {
        return false;
    }
    mTop = &*it;
    mStack.push_back(mTop);
    return true;
}

void DspFileJSON::popCursor()
{
    // The root never leaves the stack; callers that pop too often stay at the root.
    if (mStack.size() > 1) {
        mStack.pop_back();
        mTop = mStack.back();
    }
}

// leave, pop and popArray do the same thing: each undoes one successful step down, whichever
// method made it.
void DspFileJSON::leave()
{
    popCursor();
}

void DspFileJSON::pop()
{
    popCursor();
}

void DspFileJSON::popArray()
{
    popCursor();
}

void DspFileJSON::push(const std::string& key)
{
    // Type errors of the library reach the caller; anything else (memory exhaustion) is logged.
    try {
        DspJson* next = nullptr;
        if (key.empty()) {
            mTop->push_back(DspJson::object());
            // The pointer is taken after the append, because growing an array can move its
            // elements. Entries already on the stack are this node and its ancestors, which do not
            // move.
            next = &mTop->back();
        } else if (mTop->is_array()) {
            mTop->push_back(key);
            next = &mTop->back();
        } else {
            // An existing member is entered with its content kept; a new one starts as null and
            // takes its kind from the first write into it.
            next = &(*mTop)[key];
        }
        mStack.push_back(next);
        // Assigned last, so an exception in the steps above leaves the cursor where it was.
        mTop = next;
    } catch (const DspJson::type_error&) {
        throw;
    } catch (const std::exception&) {
        QuarneDebug::standardInfo("Error", kSourceName, __LINE__, "%s", "Unable to push key");
        std::fflush(stdout);
    }
}

void DspFileJSON::pushArray(const std::string& key)
{
    // Nothing is caught here: on an array or a scalar the library's type error reaches the caller
    // before the cursor moves. An empty key names a member, whereas push would append.
    DspJson& member = (*mTop)[key];
    // Replaces whatever the member held, so filling starts from an empty array even when the key
    // existed.
    member = DspJson::array();
    mStack.push_back(&member);
    mTop = &member;
}

int DspFileJSON::getArraySize() const
{
    // Not limited to arrays: an object gives its member count, null gives 0 and a scalar gives 1.
    return static_cast<int>(mTop->size());
}

bool DspFileJSON::enterArrayObject(int index)
{
    // The checks must precede the access, since the non-const operator[] would turn a null node
    // into an array and fill a short one with nulls. The element itself may be of any kind.
    if (!mTop->is_array() || index < 0 || static_cast<DspJson::size_type>(index) >= mTop->size()) {
        return false;
    }
    mTop = &(*mTop)[static_cast<DspJson::size_type>(index)];
    mStack.push_back(mTop);
    return true;
}

template <typename T>
bool DspFileJSON::getElement(int index, T& value) const
{
    std::string error;
    if (!mTop->is_array()) {
        error = DspJson::type_error::create(304, std::string("cannot use at() with ") + mTop->type_name(),
                                            nullptr)
                    .what();
    } else if (index < 0 || static_cast<DspJson::size_type>(index) >= mTop->size()) {
        error = indexOutOfRange(index);
    } else {
        T converted{};
        if (convert((*mTop)[static_cast<DspJson::size_type>(index)], converted, error)) {
            value = std::move(converted);
            return true;
        }
    }
    ARCHIVE_WARN("Failed to get value at index %d: %s", index, error.c_str());
    return false;
}

bool DspFileJSON::getArrayItem(int index, std::string& value) const
{
    return getElement(index, value);
}

bool DspFileJSON::getArrayItem(int index, int& value) const
{
    return getElement(index, value);
}

bool DspFileJSON::getArrayItem(int index, float& value) const
{
    return getElement(index, value);
}

bool DspFileJSON::getArrayItem(int index, double& value) const
{
    return getElement(index, value);
}

bool DspFileJSON::getArrayItem(int index, bool& value) const
{
    return getElement(index, value);
}

bool DspFileJSON::isEmpty() const
{
    // Only a null root counts; {} and [] are not empty in this sense.
    return mDoc.is_null();
}
