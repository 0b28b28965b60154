#pragma once

#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

// The catalogue's control definitions and unit definitions, read into records and kept by unit id. A
// control and the parameter it shows belong together only through the same unit id and control id; the
// two maps are filled independently and need not hold the same units.
//
// A database may stand on an immutable base (the process-wide catalogue, parsed once): lookups try the
// database's own entries first and then the base, and every store goes into the database's own entries,
// so the base is shared by all device objects and never changes after it was built.
//
// Plain maps without a lock: the control translator that owns the database separates writers from
// readers.
class CddAcdDatabase
{
public:
    // Reads every text of both lists; a text that does not parse or read is logged and skipped.
    CddAcdDatabase(const std::vector<const char*>& cddList, const std::vector<const char*>& acdList);
    // No entries of its own: everything is read from the base until a store replaces a unit.
    explicit CddAcdDatabase(std::shared_ptr<const CddAcdDatabase> base);

    // The entry of the unit id here or in the base; null when neither holds it.
    const Cdd* findCdd(const std::string& quarneId) const;
    const Acd* findAcd(const std::string& quarneId) const;
    // The same, but std::out_of_range when neither holds the unit id.
    const Cdd& cddAt(const std::string& quarneId) const;
    const Acd& acdAt(const std::string& quarneId) const;

    // The database's own entries (those of the base not included).
    std::map<std::string, Cdd>& getCddDatabase() { return mCddDatabase; }
    const std::map<std::string, Cdd>& getCddDatabase() const { return mCddDatabase; }
    std::map<std::string, Acd>& getAcdDatabase() { return mAcdDatabase; }
    const std::map<std::string, Acd>& getAcdDatabase() const { return mAcdDatabase; }

    // Each overload takes the control definition first and replaces the entries of the same unit ids. Both
    // definitions are read before either is stored, so a bad one throws the JSON library's exception and
    // leaves both maps as they were.
    void addAcdCddPair(std::string controlDefinition, std::string unitDefinition);
    void addAcdCddPair(nlohmann::json controlDefinition, nlohmann::json unitDefinition);
    void addAcdCddPair(Cdd controlDefinition, Acd unitDefinition);

private:
    std::shared_ptr<const CddAcdDatabase> mBase;
    std::map<std::string, Cdd> mCddDatabase;
    std::map<std::string, Acd> mAcdDatabase;
};

} // namespace zorv
