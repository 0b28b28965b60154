/*
 * Keeps a map from unit id to factory function and builds units from it on request. Both
 * registration paths end in insert(), which fills the map and the id set together, so getIds()
 * lists exactly the ids that create() can look up.
 */
#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"

#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-utility/QuarneDebug.h"

#include <exception>
#include <utility>

AcdDspUnitDatabase::AcdDspUnitDatabase() = default;

AcdDspUnitDatabase::~AcdDspUnitDatabase() = default;

AcdDspUnitDatabase* AcdDspUnitDatabase::instance()
{
    // A function-local static: built on the first call whatever the order of static initialisation, and
    // destroyed after every entry that registered through it.
    static AcdDspUnitDatabase database;
    return &database;
}

bool AcdDspUnitDatabase::insert(std::string quarneId, AcdFactory factory)
{
    if (mFactories.count(quarneId) != 0) {
        return false;
    }
    // The set takes its copy first, because the next line moves the string into the map and leaves
    // it unspecified.
    mIds.insert(quarneId);
    mFactories.emplace(std::move(quarneId), factory);
    return true;
}

void AcdDspUnitDatabase::registerAcd(std::string_view quarneId, AcdFactory factory)
{
    std::string id(quarneId);
    if (insert(id, factory)) {
        ZQ_INFO("AcdDspUnitDatabase", "Registered ACD: %s", id.c_str());
    }
}

void AcdDspUnitDatabase::add(const AcdDatabaseEntry* entry)
{
    // The null test has to come first: the right-hand side already reads the entry.
    if (entry != nullptr && insert(entry->quarneId, entry->factory)) {
        ZQ_INFO("AcdDspUnitDatabase", "Registered ACD (legacy): %s", entry->quarneId.c_str());
    }
}

IDspUnit* AcdDspUnitDatabase::create(std::string id, int blockSize, float sampleRate)
{
    const auto found = mFactories.find(id);
    if (found != mFactories.end()) {
        try {
            // A factory that returns null is treated like one that throws a std::exception:
            // control falls through to the fallback below, so the "can't find" warning also
            // appears for ids that are registered.
            if (IDspUnit* unit = found->second(id, blockSize, sampleRate)) {
                return unit;
            }
        } catch (const std::exception& error) {
            ZQ_WARN("Unable to create ACD %s: %s", id.c_str(), error.what());
        }
    }
    ZQ_WARN("can't find %s in database, using Unknown", id.c_str());
    const auto fallback = mFactories.find(kFallbackId);
    if (fallback == mFactories.end()) {
        return nullptr;
    }
    // The fallback unit gets kFallbackId, not the requested id. This call is outside the try
    // block, so an exception from the fallback factory reaches the caller.
    return fallback->second(kFallbackId, blockSize, sampleRate);
}

const char* AcdDspUnitDatabase::getPresetData(std::string id)
{
    ZQ_ERROR("getPresetData deprecated in AcdDspUnitDatabase");
    return "";
}

std::set<std::string> AcdDspUnitDatabase::getIds() const
{
    return mIds;
}
