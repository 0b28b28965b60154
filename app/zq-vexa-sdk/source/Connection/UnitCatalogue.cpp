#include "Connection/UnitCatalogue.h"

#include "Connection/ExtraUnitDefinitions.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-utility/QuarneDebug.h"

#include <exception>

namespace zorv {

namespace {

std::shared_ptr<const CddAcdDatabase> buildUnitCatalogue()
{
    auto catalogue = std::make_shared<CddAcdDatabase>(CddList, AcdList);
    for (const UnitDefinitionTexts& unit : extraUnitDefinitions()) {
        // A unit whose definitions do not read only lacks its controls; connections go on without it.
        try {
            catalogue->addAcdCddPair(unit.controlDefinition, unit.unitDefinition);
        } catch (const std::exception& e) {
            ZQ_ERROR("Failed to add a built-in unit definition: %s", e.what());
        }
    }
    return catalogue;
}

} // namespace

std::shared_ptr<const CddAcdDatabase> sharedUnitCatalogue()
{
    // Initialised once; C++ makes other first callers wait until it is complete.
    static const std::shared_ptr<const CddAcdDatabase> catalogue = buildUnitCatalogue();
    return catalogue;
}

} // namespace zorv
