#include "Models/CurrentPresetModel.h"

#include "Models/CurrentPresetModelLog.h"
#include "dsp4-acd/FxLoops/FxLoopEntries.h"
#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"
#include "dsp4-core/Parameter/Parameter.h"

#include "ParameterChanged.pb.h"

#include <stdexcept>
#include <typeinfo>

namespace zorv {

namespace {

constexpr int kBlockSize = 512;
constexpr float kSampleRate = 44100.0f;
constexpr const char* kSplitMixGroup = "SplitMix";

// std::bad_cast when the parameter holds another value type.
template <typename T>
Parameter<T>& typedParameter(IDspUnit& unit, const std::string& parameterId)
{
    return dynamic_cast<Parameter<T>&>(*unit.getParameter(parameterId));
}

// The product's budget document, read once per process; every device object's graph shares its table.
const ProcessorUtilizationData& productBudget()
{
    static const ProcessorUtilizationData budget{DspArchive(PU_ZQ_PRO)};
    return budget;
}

} // namespace

CurrentPresetModel::CurrentPresetModel(CddAcdTranslator& controlTranslator)
    : unitDatabase(*AcdDspUnitDatabase::instance()), budget(productBudget()),
      host("DspUnitHost", kBlockSize, kSampleRate, unitDatabase, budget), translator(controlTranslator)
{
    // The effects-loop units do not register themselves; the database ignores an entry it already holds.
    unitDatabase.add(&dbACD_FxLoop3);
    unitDatabase.add(&dbACD_FxLoop4);
    unitDatabase.add(&dbACD_FxLoop3_4);
}

bool CurrentPresetModel::isFullyInitialized() const
{
    return infoReceived && dataReceived;
}

IDspUnit* CurrentPresetModel::findUnit(const std::string& groupId, const std::string& nodeId)
{
    if (groupId == kSplitMixGroup) {
        return host.getNodeDspUnit(nodeId);
    }
    auto* group = dynamic_cast<DspUnitHost*>(host.getNodeDspUnit(groupId));
    if (group == nullptr) {
        throw std::out_of_range("not a group of the graph");
    }
    return group->getNodeDspUnit(nodeId);
}

void CurrentPresetModel::setParameter(const ParameterChanged& message)
{
    const ParameterChanged::ValueCase valueCase = message.value_case();
    if (valueCase == ParameterChanged::VALUE_NOT_SET) {
        return;
    }
    const std::string& groupId = message.groupid();
    const std::string& nodeId = message.nodeid();
    const std::string& parameterId = message.parameterid();
    try {
        IDspUnit& unit = *findUnit(groupId, nodeId);
        switch (valueCase) {
        case ParameterChanged::kIntVal:
            typedParameter<int>(unit, parameterId).set(message.intval());
            break;
        case ParameterChanged::kFloatVal:
            typedParameter<float>(unit, parameterId).set(message.floatval());
            break;
        case ParameterChanged::kBoolVal:
            typedParameter<bool>(unit, parameterId).set(message.boolval());
            break;
        case ParameterChanged::kStringVal:
            typedParameter<std::string>(unit, parameterId).set(message.stringval());
            break;
        case ParameterChanged::VALUE_NOT_SET:
            break;
        }
    } catch (const std::out_of_range&) {
        CURRENT_PRESET_LOG("Error", "Parameter out of range. GroupID: %s, NodeID: %s, ParameterID: %s",
                           groupId.c_str(), nodeId.c_str(), parameterId.c_str());
    } catch (const std::bad_cast&) {
        CURRENT_PRESET_LOG("Error",
                           "Parameter did not match given type. GroupID: %s, NodeID: %s, ParameterID: %s, "
                           "Type: %d",
                           groupId.c_str(), nodeId.c_str(), parameterId.c_str(), static_cast<int>(valueCase));
    } catch (const std::runtime_error& e) {
        // The unit has no parameter of that id; a report for it must not stop the worker.
        CURRENT_PRESET_LOG("Error", "Failed to set parameter. GroupID: %s, NodeID: %s, ParameterID: %s: %s",
                           groupId.c_str(), nodeId.c_str(), parameterId.c_str(), e.what());
    }
}

ControlDataVariant CurrentPresetModel::getControlDataFromParam(IDspUnit* unit, const std::string& parameterId,
                                                               const std::string& quarneId)
{
    IParameter& parameter = *unit->getParameter(parameterId);
    const std::type_info& type = parameter.getType();
    WireValueVariant wireValue;
    if (type == typeid(int)) {
        wireValue = dynamic_cast<Parameter<int>&>(parameter).get();
    } else if (type == typeid(float)) {
        wireValue = dynamic_cast<Parameter<float>&>(parameter).get();
    } else if (type == typeid(bool)) {
        wireValue = dynamic_cast<Parameter<bool>&>(parameter).get();
    } else if (type == typeid(std::string)) {
        wireValue = dynamic_cast<Parameter<std::string>&>(parameter).get();
    } else {
        CURRENT_PRESET_LOG("Error", "no matching type for parameter value");
        return ControlDataVariant{};
    }
    return translator.getParameterControlData(quarneId, parameterId, std::move(wireValue));
}

std::string CurrentPresetModel::getQuarneId(const std::string& groupId, const std::string& nodeId)
{
    try {
        return findUnit(groupId, nodeId)->getQuarneId();
    } catch (const std::out_of_range&) {
        CURRENT_PRESET_LOG("Error", "Failed to get quarneId. groupId: %s, nodeId: %s", groupId.c_str(),
                           nodeId.c_str());
        return std::string();
    }
}

} // namespace zorv
