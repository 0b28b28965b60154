#pragma once

#include "dsp4-core/DspUnitSystem/DspUnitDatabase.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

class IDspUnit;

// Builds a new unit of one model: (unit id, block size, sample rate). The caller owns the result.
using AcdFactory = IDspUnit* (*)(std::string quarneId, int blockSize, float sampleRate);

// A unit model's global registration record.
struct AcdDatabaseEntry
{
    std::string quarneId;
    AcdFactory factory;
};

// The process-wide catalogue of unit models: turns a unit id ("ACD_NoiseGate") into a new unit. Every
// generated unit class registers itself before main; the effects-loop units are added when the first
// current-preset model is built. It keeps factories only, never units, and nothing is ever removed.
//
// No lock: registration happens during static initialisation and before the device worker starts;
// creation runs on the worker afterwards.
class AcdDspUnitDatabase : public DspUnitDatabase
{
public:
    static constexpr const char* kFallbackId = "PLOV_Unknown";

    // Creates the registry on first use, also when that first use is another source's static initialiser.
    static AcdDspUnitDatabase* instance();

    // The first factory registered for an id stays; later registrations are ignored without a message.
    void registerAcd(std::string_view quarneId, AcdFactory factory);
    // The legacy registration path, for the hand-written units. A null entry is ignored.
    using DspUnitDatabase::add;
    void add(const AcdDatabaseEntry* entry);

    // A new unit of the model, or, when the id is unknown or its factory fails, a unit of the fallback model
    // "PLOV_Unknown" if one is registered; otherwise null. Both failures are logged as warnings.
    IDspUnit* create(std::string id, int blockSize, float sampleRate) override;
    // Unit preset data is no longer kept here: reports an error and returns "".
    const char* getPresetData(std::string id) override;

    // The registered ids in ascending byte order.
    std::set<std::string> getIds() const;

    AcdDspUnitDatabase(const AcdDspUnitDatabase&) = delete;
    AcdDspUnitDatabase& operator=(const AcdDspUnitDatabase&) = delete;

private:
    AcdDspUnitDatabase();
    ~AcdDspUnitDatabase() override;

    bool insert(std::string quarneId, AcdFactory factory);

    std::unordered_map<std::string, AcdFactory> mFactories;
    std::set<std::string> mIds;
};
