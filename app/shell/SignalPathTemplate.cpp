#include "shell/SignalPathTemplate.h"

#include <stdexcept>
#include <unordered_map>

namespace {

using zorv::TemplateType;

// Both enumerations list the templates in the same order; the table keeps them from drifting apart
// silently should either ever be renumbered.
const std::unordered_map<TemplateType, SignalPathTemplate::Type>& templateTable()
{
    static const std::unordered_map<TemplateType, SignalPathTemplate::Type> kTable = {
        {TemplateType::GtrSeries, SignalPathTemplate::GtrSeries},
        {TemplateType::GtrParallel1, SignalPathTemplate::GtrParallel1},
        {TemplateType::GtrParallel2, SignalPathTemplate::GtrParallel2},
        {TemplateType::GtrMicSeries, SignalPathTemplate::GtrMicSeries},
        {TemplateType::MicSeries, SignalPathTemplate::MicSeries},
        {TemplateType::MicParallel1, SignalPathTemplate::MicParallel1},
        {TemplateType::GtrMicParallel, SignalPathTemplate::GtrMicParallel},
        {TemplateType::GtrMicMix, SignalPathTemplate::GtrMicMix},
        {TemplateType::GtrMicMix2, SignalPathTemplate::GtrMicMix2},
        {TemplateType::GtrMicMix3, SignalPathTemplate::GtrMicMix3},
        {TemplateType::GtrSplit, SignalPathTemplate::GtrSplit},
        {TemplateType::MicSplit, SignalPathTemplate::MicSplit},
    };
    return kTable;
}

} // namespace

SignalPathTemplate::Type SignalPathTemplate::fromTemplateType(zorv::TemplateType type)
{
    return templateTable().at(type);
}

zorv::TemplateType SignalPathTemplate::toTemplateType(Type type)
{
    for (const auto& [templateType, viewType] : templateTable()) {
        if (viewType == type) {
            return templateType;
        }
    }
    throw std::runtime_error("Cannot match signal path template to template type");
}
