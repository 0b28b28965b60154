#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"

#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <iterator>

namespace zorv {

namespace {

// Presets hold either the ten footswitches alone or the footswitches followed by their alternates.
constexpr unsigned kFootswitchesOnly = 10;

// Logs and gives false for an address past the last alternate function.
bool addressIsValid(FootswitchAddress address)
{
    if (static_cast<uint32_t>(address) >= FootswitchAssignments::ADDRESS_COUNT) {
        ZQ_ERROR("Invalid footswitch address: %u", static_cast<unsigned>(address));
        return false;
    }
    return true;
}

} // namespace

bool FootswitchAssignments::setAssignment(FootswitchAddress address, unsigned index,
                                          const FootswitchFunction& function)
{
    if (!addressIsValid(address)) {
        return false;
    }
    if (index >= MAX_FUNCTIONS) {
        ZQ_ERROR("Ftsw function index too high.");
        return false;
    }
    FunctionList& list = mLists[static_cast<uint32_t>(address)];
    if (list.size() < index + 1) {
        list.resize(index + 1);
    }
    list[index] = function;
    return true;
}

std::optional<std::reference_wrapper<const FootswitchFunction>>
FootswitchAssignments::getAssignment(FootswitchAddress address, unsigned index) const
{
    if (!addressIsValid(address)) {
        return std::nullopt;
    }
    if (index >= MAX_FUNCTIONS) {
        ZQ_ERROR("Footswitch function index too high.");
        return std::nullopt;
    }
    const FunctionList& list = mLists[static_cast<uint32_t>(address)];
    if (index >= list.size()) {
        ZQ_ERROR("Empty footswitch function index requested.");
        return std::nullopt;
    }
    return std::cref(list[index]);
}

bool FootswitchAssignments::clearAssignment(FootswitchAddress address, unsigned index)
{
    if (!addressIsValid(address)) {
        return false;
    }
    if (index >= MAX_FUNCTIONS) {
        ZQ_ERROR("Ftsw function index too high.");
        return false;
    }
    FunctionList& list = mLists[static_cast<uint32_t>(address)];
    if (index >= list.size()) {
        return false;
    }
    list.erase(list.begin() + index);
    return true;
}

unsigned FootswitchAssignments::getAssignmentCount(FootswitchAddress address) const
{
    if (!addressIsValid(address)) {
        return 0;
    }
    return static_cast<unsigned>(mLists[static_cast<uint32_t>(address)].size());
}

void to_json(nlohmann::json& json, const FootswitchAssignments& assignments)
{
    nlohmann::json written = nlohmann::json::array();
    for (const auto& list : assignments.getUnderlying()) {
        nlohmann::json functions = nlohmann::json::array();
        for (const auto& function : list) {
            functions.push_back(function);
        }
        written.push_back(std::move(functions));
    }
    json = std::move(written);
}

void from_json(const nlohmann::json& json, FootswitchAssignments& assignments)
{
    // Read whole before anything is appended, so that a refused document leaves the target as it was.
    FootswitchAssignments::Lists read;
    unsigned entries = 0;
    for (const auto& entry : json) {
        if (entries == FootswitchAssignments::ADDRESS_COUNT) {
            ZQ_THROW("Too many footswitches in preset.");
        }
        unsigned elements = 0;
        for (const auto& element : entry) {
            // Skipped elements count too: an entry is judged by its size as stored.
            ++elements;
            parseFootswitchFunction(element, read[entries]);
        }
        if (elements > FootswitchAssignments::MAX_FUNCTIONS) {
            ZQ_THROW("Too many footswitch assignments in preset.");
        }
        ++entries;
    }
    if (entries != kFootswitchesOnly && entries != FootswitchAssignments::ADDRESS_COUNT) {
        ZQ_THROW("Incorrect footswitch count in preset. Count: %u", entries);
    }
    auto& lists = assignments.getUnderlying();
    for (unsigned address = 0; address < entries; ++address) {
        lists[address].insert(lists[address].end(), std::make_move_iterator(read[address].begin()),
                              std::make_move_iterator(read[address].end()));
    }
}

} // namespace zorv
