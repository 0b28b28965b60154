/*
 * Turns the name of a routing template into its protocol number through a fixed table.
 */
#include "Shared/CurrentPresetStructs.h"

#include "dsp4-utility/QuarneDebug.h"

#include <cstdio>
#include <unordered_map>

namespace zorv {

namespace {
constexpr const char* kSourcePath = "app/zq-vexa-sdk/source/Shared/CurrentPresetStructs";
} // namespace

TemplateType templateTypeFromName(const std::string& templateName)
{
    // Built on the first call and only read afterwards, so concurrent calls can share it. A new
    // TemplateType needs a row here too, or its name ends in the fallback below.
    static const std::unordered_map<std::string, TemplateType> kTypes = {
        {"gtrSeries", TemplateType::GtrSeries},
        {"gtrParallel1", TemplateType::GtrParallel1},
        {"gtrParallel2", TemplateType::GtrParallel2},
        {"gtrMicSeries", TemplateType::GtrMicSeries},
        {"micSeries", TemplateType::MicSeries},
        {"micParallel1", TemplateType::MicParallel1},
        {"gtrMicParallel", TemplateType::GtrMicParallel},
        {"gtrMicMix", TemplateType::GtrMicMix},
        {"gtrMicMix2", TemplateType::GtrMicMix2},
        {"gtrMicMix3", TemplateType::GtrMicMix3},
        {"gtrSplit", TemplateType::GtrSplit},
        {"micSplit", TemplateType::MicSplit},
    };
    const auto found = kTypes.find(templateName);
    if (found == kTypes.end()) {
        QuarneDebug::standardInfo("Error", kSourcePath, __LINE__, "Unknown TemplateType");
        std::fflush(stdout);
        // The result alone does not tell an unknown name from a real "gtrSeries"; only the log
        // does.
        return TemplateType::GtrSeries;
    }
    return found->second;
}

} // namespace zorv
