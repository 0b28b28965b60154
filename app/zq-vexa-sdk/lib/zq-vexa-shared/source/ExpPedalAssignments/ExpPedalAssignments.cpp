/*
 * Keeps the pedal functions of a preset in one list per expression input and converts the whole
 * set to and from JSON. The access methods find their list through listOf, and those that take an
 * index pass indexIsValid first, which also refuses an unknown pedal. The JSON functions walk
 * kPedalKeys instead, so reading and writing share the same keys.
 */
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"

#include "dsp4-utility/QuarneDebug.h"

#include <iterator>
#include <utility>

namespace zorv {

namespace {

// Ties a JSON key to a member pointer, so that one loop can serve each list of any
// ExpPedalAssignments object. A list without an entry in the table would be neither written nor
// read.
struct PedalKey
{
    const char* key;
    ExpPedalAssignments::FunctionList ExpPedalAssignments::*list;
};

// Each list under its key in presets, in the order of the lists.
constexpr PedalKey kPedalKeys[] = {
    {"toe", &ExpPedalAssignments::toe},           {"exp1", &ExpPedalAssignments::exp1},
    {"exp2", &ExpPedalAssignments::exp2},         {"midiExp1", &ExpPedalAssignments::midiExp1},
    {"midiExp2", &ExpPedalAssignments::midiExp2},
};

} // namespace

ExpPedalAssignments::FunctionList* ExpPedalAssignments::listOf(ExpPedalType pedal)
{
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<FunctionList*>(std::as_const(*this).listOf(pedal));
}

const ExpPedalAssignments::FunctionList* ExpPedalAssignments::listOf(ExpPedalType pedal) const
{
    switch (pedal) {
    case ExpPedalType::Exp1:
        return &exp1;
    case ExpPedalType::Exp2:
        return &exp2;
    case ExpPedalType::ExpMidi1:
        return &midiExp1;
    case ExpPedalType::ExpMidi2:
        return &midiExp2;
    case ExpPedalType::ToeSwitch:
        return &toe;
    }
    // The switch has no default case, so a value without a case of its own ends up here.
    ZQ_ERROR("Unknown expression pedal.");
    return nullptr;
}

bool ExpPedalAssignments::indexIsValid(ExpPedalType pedal, unsigned index) const
{
    // An unknown pedal counts as 0 functions, so even index 0 is refused; callers may therefore
    // dereference listOf once this check passes. With two functions, indexes 0 and 1 pass and 2
    // does not.
    if (index >= getAssignmentCount(pedal)) {
        ZQ_ERROR("Function index out of range.");
        return false;
    }
    return true;
}

bool ExpPedalAssignments::addAssignment(ExpPedalType pedal, ExpressionPedalFunction function)
{
    FunctionList* list = listOf(pedal);
    if (list == nullptr) {
        return false;
    }
    list->push_back(std::move(function));
    return true;
}

std::optional<ExpressionPedalFunction> ExpPedalAssignments::getAssignment(ExpPedalType pedal,
                                                                          unsigned index) const
{
    if (!indexIsValid(pedal, index)) {
        return std::nullopt;
    }
    // Gives a copy; changes made to it reach the list only through changeAssignment.
    return (*listOf(pedal))[index];
}

std::size_t ExpPedalAssignments::getAssignmentCount(ExpPedalType pedal) const
{
    const FunctionList* list = listOf(pedal);
    return list == nullptr ? 0 : list->size();
}

bool ExpPedalAssignments::removeAssignment(ExpPedalType pedal, unsigned index)
{
    if (!indexIsValid(pedal, index)) {
        return false;
    }
    FunctionList& list = *listOf(pedal);
    // Removing index 1 from a, b, c leaves a, c: c moves from index 2 to 1, so indexes noted
    // earlier may now mean another function.
    list.erase(list.begin() + index);
    return true;
}

bool ExpPedalAssignments::changeAssignment(ExpPedalType pedal, unsigned index,
                                           ExpressionPedalFunction function)
{
    if (!indexIsValid(pedal, index)) {
        return false;
    }
    (*listOf(pedal))[index] = std::move(function);
    return true;
}

bool operator==(const ExpPedalAssignments& lhs, const ExpPedalAssignments& rhs)
{
    return lhs.toe == rhs.toe && lhs.exp1 == rhs.exp1 && lhs.exp2 == rhs.exp2 &&
           lhs.midiExp1 == rhs.midiExp1 && lhs.midiExp2 == rhs.midiExp2;
}

bool operator!=(const ExpPedalAssignments& lhs, const ExpPedalAssignments& rhs)
{
    return !(lhs == rhs);
}

void to_json(nlohmann::json& json, const ExpPedalAssignments& assignments)
{
    nlohmann::json written = nlohmann::json::object();
    for (const auto& [key, list] : kPedalKeys) {
        // An empty list is stored as null, not as an empty array.
        nlohmann::json functions;
        for (const auto& function : assignments.*list) {
            // The first push_back turns the null value into an array.
            functions.push_back(function);
        }
        written[key] = std::move(functions);
    }
    json = std::move(written);
}

void from_json(const nlohmann::json& json, ExpPedalAssignments& assignments)
{
    // Read whole before anything is appended, so that a refused document leaves the target as it was.
    ExpPedalAssignments read;
    for (const auto& [key, list] : kPedalKeys) {
        // A missing key throws here, while null gives no iterations. An element may add nothing,
        // so a list can be shorter than its array.
        for (const auto& element : json.at(key)) {
            parseExpPedalFunction(element, read.*list);
        }
    }
    for (const auto& [key, list] : kPedalKeys) {
        // Appends after what the target already holds: two functions there and one read make
        // three. The functions are moved, since read is discarded afterwards.
        auto& target = assignments.*list;
        target.insert(target.end(), std::make_move_iterator((read.*list).begin()),
                      std::make_move_iterator((read.*list).end()));
    }
}

} // namespace zorv
