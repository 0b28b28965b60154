#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"

namespace zorv {

CddAcdTranslator::CddAcdTranslator(const std::vector<const char*>& cddList,
                                   const std::vector<const char*>& acdList)
    : mDatabase(cddList, acdList)
{
}

void CddAcdTranslator::addCddAcdToDatabase(std::string controlDefinition, std::string unitDefinition)
{
    std::unique_lock<std::shared_mutex> lock(mDatabaseLock);
    mDatabase.addAcdCddPair(std::move(controlDefinition), std::move(unitDefinition));
}

} // namespace zorv
