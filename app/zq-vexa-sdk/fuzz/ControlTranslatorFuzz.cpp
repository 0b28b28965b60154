// Unit and control definitions through the control translator. Input: a control definition, a zero byte,
// a unit definition. Every control of a unit that reads is then asked for what a view shows at a few wire
// values, moved by steps and converted back.

#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void exercise(zorv::CddAcdTranslator& translator, const std::string& unit)
{
    for (const zorv::UiElement& element : translator.getUiElements(unit)) {
        const std::string& control = element.controlId;
        for (const zorv::WireValueVariant wire :
             {zorv::WireValueVariant(0.0f), zorv::WireValueVariant(0.5f), zorv::WireValueVariant(1.0f),
              zorv::WireValueVariant(3), zorv::WireValueVariant(true), zorv::WireValueVariant(std::string("x"))}) {
            try {
                const zorv::ControlDataVariant data = translator.getParameterControlData(unit, control, wire);
                const zorv::DisplayDataVariant shown = translator.getParameterDisplayValue(unit, control, wire);
                translator.getParameterWireValue(unit, control, shown);
                translator.getIncrementedParameterValue(unit, control, data, 3);
                translator.getIncrementedParameterValue(unit, control, data, -1000);
            } catch (const std::exception&) {
                // Conversions refuse what does not fit the control.
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string cdd = input.substr(0, split);
    const std::string acd = split == std::string::npos ? std::string() : input.substr(split + 1);
    try {
        zorv::CddAcdTranslator translator({cdd.c_str()}, {acd.c_str()});
        const std::vector<std::string> units = translator.readDatabase([](const zorv::CddAcdDatabase& db) {
            std::vector<std::string> ids;
            for (const auto& entry : db.getCddDatabase()) {
                ids.push_back(entry.first);
            }
            return ids;
        });
        for (const std::string& unit : units) {
            exercise(translator, unit);
            translator.addUserIRs(unit);
            exercise(translator, unit);
        }
    } catch (const std::exception&) {
        // A definition that does not read is refused.
    }
    return 0;
}
