/*
 * Maps unit ids to registered entries and builds units through their factories. add fills the map
 * and, beside it, a list that remembers the registration order, since the map sorts by id. create
 * and getPresetData look an id up and turn to the fallback entry, itself remembered by id, when
 * that fails.
 */
#include "dsp4-core/DspUnitSystem/DspUnitDatabase.h"

#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-utility/QuarneDebug.h"

#include <exception>

namespace {
constexpr const char* kSourceName = "zq-vexa-sdk/lib/dsp4-core/DspUnitSystem/DspUnitDatabase";
}

DspUnitDatabase::DspUnitDatabase() = default;

DspUnitDatabase::DspUnitDatabase(const DspUnitDatabaseEntry* fallback)
{
    // Not through the virtual table: a derived database is not built yet.
    DspUnitDatabase::add(fallback);
    if (fallback != nullptr) {
        mFallbackId = fallback->id;
    }
}

DspUnitDatabase::~DspUnitDatabase() = default;

void DspUnitDatabase::add(const DspUnitDatabaseEntry* entry)
{
    // Tested before both insertions, so a repeated id neither replaces the entry nor appears twice
    // in mIds.
    if (entry == nullptr || mEntries.count(entry->id) != 0) {
        return;
    }
    mEntries.emplace(entry->id, entry);
    mIds.push_back(entry->id);
}

const DspUnitDatabaseEntry* DspUnitDatabase::fallback() const
{
    if (mFallbackId.empty()) {
        return nullptr;
    }
    const auto it = mEntries.find(mFallbackId);
    return it == mEntries.end() ? nullptr : it->second;
}

IDspUnit* DspUnitDatabase::create(std::string id, int blockSize, float sampleRate)
{
    const auto it = mEntries.find(id);
    if (it != mEntries.end()) {
        try {
            // A null result is handed on as it is; only an exception leads to the fallback.
            return it->second->factory(id, blockSize, sampleRate);
        } catch (const std::exception&) {
            // Served by the fallback below, like an unknown id.
        }
    }
    const DspUnitDatabaseEntry* entry = fallback();
    // This call stands outside the try block, so an exception from the fallback's own factory
    // reaches the caller and the warning is not logged.
    IDspUnit* unit = entry != nullptr ? entry->factory(entry->id, blockSize, sampleRate) : nullptr;
    QuarneDebug::standardInfo("Warn", kSourceName, __LINE__, "can't find %s in database", id.c_str());
    return unit;
}

const char* DspUnitDatabase::getPresetData(std::string id)
{
    const auto it = mEntries.find(id);
    if (it != mEntries.end()) {
        return it->second->presetData;
    }
    QuarneDebug::standardInfo("Warn", kSourceName, __LINE__, "can't find %s in database", id.c_str());
    const DspUnitDatabaseEntry* entry = fallback();
    return entry != nullptr ? entry->presetData : "";
}

bool DspUnitDatabase::exists(const std::string& id) const
{
    return mEntries.count(id) != 0;
}

std::vector<std::string> DspUnitDatabase::getIds() const
{
    return mIds;
}
