#include "dsp4-core/CddAcdTranslator/CddAcdDatabase.h"

#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <utility>

namespace zorv {

namespace {

constexpr const char* kSearchCategory = "CddAcdTranslatorSearch";

// Parses and reads one embedded text; on failure returns nothing and leaves the reason in error.
template <typename Record>
std::optional<Record> readDefinition(const char* text, std::string& error)
{
    if (text == nullptr) {
        error = "no definition text";
        return std::nullopt;
    }
    try {
        return zorv::parseCheckedJson(text).get<Record>();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace

CddAcdDatabase::CddAcdDatabase(const std::vector<const char*>& cddList,
                               const std::vector<const char*>& acdList)
{
    std::string error;
    for (const char* text : cddList) {
        std::optional<Cdd> cdd = readDefinition<Cdd>(text, error);
        if (!cdd) {
            ZQ_ERROR("Failed to parse CDD - %s\r\n%s\r\n", error.c_str(), text != nullptr ? text : "");
            continue;
        }
        const std::string id = cdd->quarneId;
        mCddDatabase[id] = std::move(*cdd);
        ZQ_INFO(kSearchCategory, "Adding ccd To translator:cddId = %s, QuarneId = %s", id.c_str(),
                          id.c_str());
    }
    for (const char* text : acdList) {
        std::optional<Acd> acd = readDefinition<Acd>(text, error);
        if (!acd) {
            ZQ_ERROR("Failed to parse ACD - %s\r\n%s\r\n", error.c_str(), text != nullptr ? text : "");
            continue;
        }
        const std::string id = acd->quarneId;
        mAcdDatabase[id] = std::move(*acd);
        ZQ_INFO(kSearchCategory, "Adding Acd Data To translator: QuarneId = %s ", id.c_str());
    }
}

CddAcdDatabase::CddAcdDatabase(std::shared_ptr<const CddAcdDatabase> base) : mBase(std::move(base)) {}

const Cdd* CddAcdDatabase::findCdd(const std::string& quarneId) const
{
    const auto found = mCddDatabase.find(quarneId);
    if (found != mCddDatabase.end()) {
        return &found->second;
    }
    return mBase ? mBase->findCdd(quarneId) : nullptr;
}

const Acd* CddAcdDatabase::findAcd(const std::string& quarneId) const
{
    const auto found = mAcdDatabase.find(quarneId);
    if (found != mAcdDatabase.end()) {
        return &found->second;
    }
    return mBase ? mBase->findAcd(quarneId) : nullptr;
}

const Cdd& CddAcdDatabase::cddAt(const std::string& quarneId) const
{
    const Cdd* cdd = findCdd(quarneId);
    if (cdd == nullptr) {
        throw std::out_of_range("no control definition of unit " + quarneId);
    }
    return *cdd;
}

const Acd& CddAcdDatabase::acdAt(const std::string& quarneId) const
{
    const Acd* acd = findAcd(quarneId);
    if (acd == nullptr) {
        throw std::out_of_range("no unit definition of unit " + quarneId);
    }
    return *acd;
}

void CddAcdDatabase::addAcdCddPair(std::string controlDefinition, std::string unitDefinition)
{
    nlohmann::json cdd = zorv::parseCheckedJson(controlDefinition);
    nlohmann::json acd = zorv::parseCheckedJson(unitDefinition);
    addAcdCddPair(std::move(cdd), std::move(acd));
}

void CddAcdDatabase::addAcdCddPair(nlohmann::json controlDefinition, nlohmann::json unitDefinition)
{
    Cdd cdd = controlDefinition.get<Cdd>();
    Acd acd = unitDefinition.get<Acd>();
    addAcdCddPair(std::move(cdd), std::move(acd));
}

void CddAcdDatabase::addAcdCddPair(Cdd controlDefinition, Acd unitDefinition)
{
    const std::string cddId = controlDefinition.quarneId;
    const std::string acdId = unitDefinition.quarneId;
    mCddDatabase[cddId] = std::move(controlDefinition);
    mAcdDatabase[acdId] = std::move(unitDefinition);
}

} // namespace zorv
