#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdDatabase.h"

#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

namespace zorv {

// The control translator: pairs each control of a unit's control definition with the parameter of the
// same control id in its unit definition. It owns the one definition database of a device object.
//
// The database is read from the device worker and from application threads while the worker may still
// store definitions, so every access goes through a readers-writer lock: stores hold it exclusively,
// reads share it.
class CddAcdTranslator
{
public:
    // Reads both lists into the database; texts that cannot be read are logged and skipped.
    CddAcdTranslator(const std::vector<const char*>& cddList, const std::vector<const char*>& acdList);

    CddAcdTranslator(const CddAcdTranslator&) = delete;
    CddAcdTranslator& operator=(const CddAcdTranslator&) = delete;

    // Reads and stores one unit's control definition and unit definition, replacing entries of the same
    // unit id. A text that does not read throws the JSON library's exception and nothing is stored.
    void addCddAcdToDatabase(std::string controlDefinition, std::string unitDefinition);

    // Runs reader(const CddAcdDatabase&) under the shared lock and returns a copy of its result, made while
    // the lock is still held: no reference into the maps outlives the lock. The reader must not call back
    // into the translator.
    template <typename Reader>
    auto readDatabase(Reader&& reader) const
    {
        std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
        return std::forward<Reader>(reader)(static_cast<const CddAcdDatabase&>(mDatabase));
    }

    // Runs writer(CddAcdDatabase&) under the exclusive lock, so that a read of a unit's entries and the
    // store of their replacement (getCddDatabase, getAcdDatabase, then addAcdCddPair) form one step.
    template <typename Writer>
    auto updateDatabase(Writer&& writer)
    {
        std::unique_lock<std::shared_mutex> lock(mDatabaseLock);
        return std::forward<Writer>(writer)(mDatabase);
    }

private:
    CddAcdDatabase mDatabase;
    mutable std::shared_mutex mDatabaseLock;
};

} // namespace zorv
