#pragma once

#include "Models/CurrentPresetModel.h"
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/ProcessorUtilizationManager.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-utility/testing/LogCapture.h"

#include "ParameterChanged.pb.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace modeltest {

using Json = nlohmann::ordered_json;

inline std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(MODEL_FIXTURE_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "audioGraph" object of the fixture preset: gtrMicParallel, level 0.75, spillover off; G1 holds an
// amp (ACD_Dremmelor, bypassed) and a gate (ACD_ChromeGate), G3 a noise gate, M2 a second ChromeGate
// ("ACD_ChromeGate_1"); split1, mix1 and mix3 differ from their defaults.
inline Json fixtureGraph()
{
    return Json::parse(readFixture("current-preset.json")).at("audioGraph");
}

// A translator as the device object builds it: the catalogue lists plus the split, mix and effects-loop
// units. An id in `without` loses its control definition.
inline std::unique_ptr<zorv::CddAcdTranslator> makeTranslator(const std::string& without = std::string())
{
    std::vector<const char*> cdds;
    for (const zorv::AcdDefinitionText& entry : zorv::kListedCddTexts) {
        if (entry.quarneId != without) {
            cdds.push_back(entry.text);
        }
    }
    auto translator = std::make_unique<zorv::CddAcdTranslator>(cdds, AcdList);
    for (const zorv::AcdCddTextPair& pair : zorv::kBuiltInDefinitionPairs) {
        translator->addCddAcdToDatabase(pair.cddText, pair.acdText);
    }
    return translator;
}

// Reading every definition takes a while; the tests that do not change it share one.
inline zorv::CddAcdTranslator& sharedTranslator()
{
    static const std::unique_ptr<zorv::CddAcdTranslator> translator = makeTranslator();
    return *translator;
}

inline DspUnitHost& group(zorv::CurrentPresetModel& model, const std::string& groupId)
{
    return dynamic_cast<DspUnitHost&>(*model.host.getNodeDspUnit(groupId));
}

inline std::string joined(const std::vector<std::string>& ids)
{
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : " ") + id;
    }
    return text;
}

// The value a unit parameter holds now, as the device would carry it.
inline zorv::WireValueVariant wireValueOf(IDspUnit& unit, const std::string& parameterId)
{
    IParameter* parameter = unit.getParameter(parameterId);
    if (auto* p = dynamic_cast<Parameter<int>*>(parameter)) {
        return p->get();
    }
    if (auto* p = dynamic_cast<Parameter<float>*>(parameter)) {
        return p->get();
    }
    if (auto* p = dynamic_cast<Parameter<bool>*>(parameter)) {
        return p->get();
    }
    return dynamic_cast<Parameter<std::string>&>(*parameter).get();
}

inline zorv::DisplayDataVariant displayOf(const zorv::ControlDataVariant& control)
{
    return std::visit([](const auto& data) { return zorv::DisplayDataVariant{data.displayData}; }, control);
}

inline zorv::DisplayNames labelOf(const zorv::ControlDataVariant& control)
{
    return std::visit([](const auto& data) { return data.displayStrings; }, control);
}

// Same control type, same shown value and same label.
inline void expectSameControl(const zorv::ControlDataVariant& actual,
                              const zorv::ControlDataVariant& expected)
{
    ASSERT_EQ(actual.index(), expected.index());
    EXPECT_TRUE(displayOf(actual) == displayOf(expected));
    EXPECT_EQ(labelOf(actual), labelOf(expected));
}

inline ParameterChanged parameterChanged(const std::string& groupId, const std::string& nodeId,
                                         const std::string& parameterId,
                                         const std::function<void(ParameterChanged&)>& setValue)
{
    ParameterChanged message;
    message.set_groupid(groupId);
    message.set_nodeid(nodeId);
    message.set_parameterid(parameterId);
    if (setValue) {
        setValue(message);
    }
    return message;
}

} // namespace modeltest
