#pragma once

#include <map>
#include <string>
#include <vector>

class IDspUnit;

// Registration of one unit model. Entries live in static storage; the database keeps only pointers.
struct DspUnitDatabaseEntry
{
    using Factory = IDspUnit* (*)(std::string quarneId, int blockSize, float sampleRate);

    std::string id;
    Factory factory;        // returns a new unit that the caller owns, or null
    const char* presetData; // returned unchanged by getPresetData
};

// Maps unit ids (the "QuarneId" of preset nodes) to their factories. A database built with a fallback entry
// answers every unknown id with that entry, so a preset naming a unit this program does not know still loads.
class DspUnitDatabase
{
public:
    DspUnitDatabase();
    // Registers the entry and makes it the fallback.
    explicit DspUnitDatabase(const DspUnitDatabaseEntry* fallback);
    virtual ~DspUnitDatabase();

    DspUnitDatabase(const DspUnitDatabase&) = delete;
    DspUnitDatabase& operator=(const DspUnitDatabase&) = delete;

    // The first registration of an id wins; a null entry is ignored.
    virtual void add(const DspUnitDatabaseEntry* entry);
    // An unknown id, or a factory that throws std::exception, gives the fallback's unit (built with the
    // fallback's id) and the warning "can't find <id> in database"; without a fallback, null.
    virtual IDspUnit* create(std::string id, int blockSize, float sampleRate);
    // An unknown id gives the fallback's preset data with the same warning; without a fallback, "".
    virtual const char* getPresetData(std::string id);

    bool exists(const std::string& id) const;
    // In registration order.
    std::vector<std::string> getIds() const;

protected:
    std::map<std::string, const DspUnitDatabaseEntry*> mEntries;
    std::string mFallbackId;
    std::vector<std::string> mIds;

private:
    const DspUnitDatabaseEntry* fallback() const;
};
