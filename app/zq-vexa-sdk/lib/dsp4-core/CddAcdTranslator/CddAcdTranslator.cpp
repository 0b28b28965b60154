#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"

#include "dsp4-core/CddAcdTranslator/CddControlCab.h"
#include "dsp4-core/CddAcdTranslator/CddControlKnob.h"
#include "dsp4-core/CddAcdTranslator/CddControlMulti.h"
#include "dsp4-core/CddAcdTranslator/CddControlMultiPositionKnob.h"
#include "dsp4-core/CddAcdTranslator/CddControlSlider.h"
#include "dsp4-core/CddAcdTranslator/CddControlThreePositionToggle.h"
#include "dsp4-core/CddAcdTranslator/CddControlTwoPositionToggle.h"
#include "dsp4-core/CddAcdTranslator/CddMeterDisplay.h"
#include "dsp4-core/CddAcdTranslator/ControlConversionSupport.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace zorv {

namespace {

using conversion::Overloaded;

constexpr const char* kCategory = "CddAcdTranslator";

// The helpers below run with the database lock held by the public operation that calls them; they never
// take it themselves, so that one operation can use several of them under one lock.

// A control and its parameter, as references into the database: valid only while the lock is held.
struct PairView
{
    const UiElement& uiElement;
    const AcdParameter& acdParameter;
};

const AcdParameter& noParameter()
{
    static const AcdParameter none;
    return none;
}

const Cdd* findCdd(const CddAcdDatabase& database, const std::string& quarneId)
{
    return database.findCdd(quarneId);
}

PairView findPair(const CddAcdDatabase& database, const std::string& quarneId, const std::string& controlId)
{
    ZQ_INFO(kCategory, "Looking for controlId: %s", controlId.c_str());
    const Cdd* cdd = findCdd(database, quarneId);
    if (cdd == nullptr) {
        ZQ_THROW("Wire value control id not found in cdd file");
    }
    const UiElement* element = nullptr;
    for (const UiElement& candidate : cdd->ui) {
        if (candidate.controlId == controlId) {
            element = &candidate;
        }
    }
    if (element == nullptr || element->controlId.empty()) {
        ZQ_THROW("Wire value control id not found in cdd file");
    }

    const Acd* acd = database.findAcd(quarneId);
    if (acd == nullptr) {
        ZQ_THROW("Quarne ID not found while looking for parameters.");
    }
    for (const AcdParameter& parameter : acd->parameters) {
        ZQ_INFO(kCategory, "Looking for: %s, Found %s", controlId.c_str(),
                          parameter.controlId.c_str());
        if (parameter.controlId == controlId) {
            return PairView{*element, parameter};
        }
    }
    return PairView{*element, noParameter()};
}

ControlMap controlMapOf(const CddAcdDatabase& database, const std::string& quarneId,
                        const std::string& controlId)
{
    const DisplayMap& map = findPair(database, quarneId, controlId).uiElement.displayMap;
    return ControlMap{map.min, map.max, map.step};
}

std::vector<DisplayNames> controlListOf(const CddAcdDatabase& database, const std::string& quarneId,
                                        const std::string& controlId)
{
    return findPair(database, quarneId, controlId).uiElement.displayListItems;
}

std::vector<std::string> cabListOf(const CddAcdDatabase& database, const std::string& quarneId,
                                   const std::string& controlId)
{
    return findPair(database, quarneId, controlId).uiElement.cabIds;
}

DisplayNames labelOf(const CddAcdDatabase& database, const std::string& quarneId,
                     const std::string& controlId)
{
    return findPair(database, quarneId, controlId).uiElement.displayNames;
}

template <size_t Index, typename Record>
DisplayDataVariant displayAlternative(Record record)
{
    return DisplayDataVariant(std::in_place_index<Index>, std::move(record));
}

DisplayDataVariant displayValueOf(const CddAcdDatabase& database, const std::string& quarneId,
                                  const std::string& controlId, WireValueVariant wireValue)
{
    ZQ_INFO(kCategory, "getParameterDisplayValue called, quarneId = %s, controlId = %s",
                      quarneId.c_str(), controlId.c_str());
    const PairView pair = findPair(database, quarneId, controlId);
    const UiElement& element = pair.uiElement;
    const AcdParameter& parameter = pair.acdParameter;
    const std::string& type = element.displayType;
    if (type == "knob") {
        return displayAlternative<0>(
            CddControlKnob::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    if (type == "multi") {
        return displayAlternative<1>(
            CddControlMulti::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    if (type == "multiPositionKnob") {
        return displayAlternative<2>(
            CddControlMultiPositionKnob::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    if (type == "2PositionToggle") {
        return displayAlternative<3>(
            CddControlTwoPositionToggle::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    if (type == "3PositionToggle") {
        return displayAlternative<4>(
            CddControlThreePositionToggle::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    if (type == "slider") {
        return displayAlternative<5>(
            CddControlSlider::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    if (type == "cab") {
        return displayAlternative<6>(
            CddControlCab::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    if (type == "meter") {
        return displayAlternative<7>(
            CddMeterDisplay::getDisplayValue(element, parameter, std::move(wireValue)));
    }
    ZQ_THROW("Ui Element type not found: %s", type.c_str());
}

// A position that is not a number would otherwise travel to the device as one.
float usablePosition(float position)
{
    return std::isnan(position) ? 0.0f : position;
}

// Stepping a knob or slider moves its displayed value by whole display steps, held within the display
// range (whichever way round the range runs).
template <typename Record>
Record steppedRange(const Record& current, const DisplayMap& map, int32_t steps)
{
    if (map.max == map.min) {
        return current; // a range without extent has no position to step to
    }
    const float lower = std::min(map.min, map.max);
    const float upper = std::max(map.min, map.max);
    float value = usablePosition(current.position) * (map.max - map.min) + map.min +
                  static_cast<float>(steps) * map.step;
    if (value < lower) {
        value = lower;
    } else if (value > upper) {
        value = upper;
    }
    Record record;
    record.displayValue = DisplayNames{"", ""};
    record.position = (value - map.min) / (map.max - map.min);
    record.units = map.units;
    return record;
}

// The new choice of a list-like control, held within its `count` choices.
template <typename Record>
Record steppedList(const Record& current, size_t count, int32_t steps)
{
    const int64_t moved = static_cast<int64_t>(current.index) + steps;
    if (moved >= 0 && count == 0) {
        return current; // nothing to choose from
    }
    Record record;
    record.displayValue = DisplayNames{"", ""};
    record.index =
        moved < 0 ? 0 : static_cast<int>(std::min<int64_t>(moved, static_cast<int64_t>(count) - 1));
    return record;
}

CabDisplayData steppedCabinet(const CabControlData& current, int32_t steps)
{
    const std::vector<std::string>& cabinets = current.cabList;
    if (cabinets.empty()) {
        return current.displayData; // nothing to choose from
    }
    const int position = std::max(conversion::indexOf(cabinets, current.displayData.cabId), 0);
    const int64_t moved = static_cast<int64_t>(position) + steps;
    const int64_t index = moved < 0 ? 0 : std::min<int64_t>(moved, static_cast<int64_t>(cabinets.size()) - 1);
    CabDisplayData record;
    record.displayValue = DisplayNames{"", ""};
    record.cabId = cabinets[static_cast<size_t>(index)];
    return record;
}

} // namespace

CddAcdTranslator::CddAcdTranslator(const std::vector<const char*>& cddList,
                                   const std::vector<const char*>& acdList)
    : mDatabase(cddList, acdList)
{
}

CddAcdTranslator::CddAcdTranslator(std::shared_ptr<const CddAcdDatabase> catalogue)
    : mDatabase(std::move(catalogue))
{
}

void CddAcdTranslator::addCddAcdToDatabase(std::string controlDefinition, std::string unitDefinition)
{
    std::unique_lock<std::shared_mutex> lock(mDatabaseLock);
    mDatabase.addAcdCddPair(std::move(controlDefinition), std::move(unitDefinition));
}

void CddAcdTranslator::addUserIRs(std::string quarneId)
{
    std::unique_lock<std::shared_mutex> lock(mDatabaseLock);
    try {
        // Through JSON, so that the rewritten definitions are read by the same rules as every other.
        nlohmann::json cdd = mDatabase.cddAt(quarneId);
        nlohmann::json acd = mDatabase.acdAt(quarneId);
        for (nlohmann::json& element : cdd.at("ui")) {
            if (element.at("controlId") == "file") {
                element["displayType"] = "multi";
                element["displayListItems"] = nlohmann::json::array();
                break;
            }
        }
        for (nlohmann::json& parameter : acd.at("parameters")) {
            if (parameter.at("controlId") == "file") {
                parameter["controlType"] = "list";
                parameter["listItems"] = nlohmann::json::array();
                break;
            }
        }
        mDatabase.addAcdCddPair(std::move(cdd), std::move(acd));
    } catch (const std::exception& e) {
        ZQ_ERROR("Failed to load user IR CDD or ACD: %s.", e.what());
    }
}

UiElementAcdParameterPair CddAcdTranslator::findUiElementAcdParameterPair(const std::string& quarneId,
                                                                          const std::string& controlId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    const PairView pair = findPair(mDatabase, quarneId, controlId);
    return UiElementAcdParameterPair{pair.uiElement, pair.acdParameter};
}

std::string CddAcdTranslator::getDisplayType(const std::string& quarneId, const std::string& controlId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    return findPair(mDatabase, quarneId, controlId).uiElement.displayType;
}

DisplayNames CddAcdTranslator::getUiElementDisplayStrings(const std::string& quarneId,
                                                          const std::string& controlId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    return labelOf(mDatabase, quarneId, controlId);
}

std::vector<DisplayNames> CddAcdTranslator::getControlList(const std::string& quarneId,
                                                           const std::string& controlId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    return controlListOf(mDatabase, quarneId, controlId);
}

ControlMap CddAcdTranslator::getControlMap(const std::string& quarneId, const std::string& controlId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    return controlMapOf(mDatabase, quarneId, controlId);
}

std::vector<std::string> CddAcdTranslator::getCabList(const std::string& quarneId,
                                                      const std::string& controlId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    return cabListOf(mDatabase, quarneId, controlId);
}

std::vector<UiElement> CddAcdTranslator::getUiElements(const std::string& quarneId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    const Cdd* cdd = findCdd(mDatabase, quarneId);
    if (cdd == nullptr) {
        ZQ_THROW("Failed to get UI elements from CDD for Quarne ID %s.", quarneId.c_str());
    }
    return cdd->ui;
}

DisplayNames CddAcdTranslator::getCddDisplayData(const std::string& quarneId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    const Cdd* cdd = findCdd(mDatabase, quarneId);
    if (cdd == nullptr) {
        ZQ_THROW("Failed to get display names from CDD for Quarne ID %s", quarneId.c_str());
    }
    return cdd->info.displayNames;
}

std::string CddAcdTranslator::getGraphicsString(const std::string& quarneId) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    const Cdd* cdd = findCdd(mDatabase, quarneId);
    if (cdd == nullptr) {
        ZQ_ERROR("Failed to get graphics string from CDD: %s.", quarneId.c_str());
        return "";
    }
    return cdd->info.graphic.value_or("");
}

DisplayDataVariant CddAcdTranslator::getParameterDisplayValue(const std::string& quarneId,
                                                              const std::string& controlId,
                                                              WireValueVariant wireValue) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    return displayValueOf(mDatabase, quarneId, controlId, std::move(wireValue));
}

ControlDataVariant CddAcdTranslator::getParameterControlData(const std::string& quarneId,
                                                             const std::string& controlId,
                                                             WireValueVariant wireValue) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    ZQ_INFO(kCategory, "getParameterControlData called, quarneId = %s, controlId = %s",
                      quarneId.c_str(), controlId.c_str());
    DisplayDataVariant display = displayValueOf(mDatabase, quarneId, controlId, std::move(wireValue));
    const CddAcdDatabase& db = mDatabase;
    switch (display.index()) {
    case 0: {
        ControlMap map = controlMapOf(db, quarneId, controlId);
        return KnobControlData{map, std::get<0>(std::move(display)), labelOf(db, quarneId, controlId)};
    }
    case 1: {
        std::vector<DisplayNames> list = controlListOf(db, quarneId, controlId);
        return MultiControlData{std::move(list), std::get<1>(std::move(display)),
                                labelOf(db, quarneId, controlId)};
    }
    case 2: {
        std::vector<DisplayNames> list = controlListOf(db, quarneId, controlId);
        return MultiPositionKnobControlData{std::move(list), std::get<2>(std::move(display)),
                                            labelOf(db, quarneId, controlId)};
    }
    case 3: {
        std::vector<DisplayNames> list = controlListOf(db, quarneId, controlId);
        return TwoPositionSwitchControlData{std::move(list), std::get<3>(std::move(display)),
                                            labelOf(db, quarneId, controlId)};
    }
    case 4: {
        std::vector<DisplayNames> list = controlListOf(db, quarneId, controlId);
        return ThreePositionSwitchControlData{std::move(list), std::get<4>(std::move(display)),
                                              labelOf(db, quarneId, controlId)};
    }
    case 5: {
        ControlMap map = controlMapOf(db, quarneId, controlId);
        return SliderControlData{map, std::get<5>(std::move(display)), labelOf(db, quarneId, controlId)};
    }
    case 6: {
        std::vector<std::string> cabinets = cabListOf(db, quarneId, controlId);
        return CabControlData{std::move(cabinets), std::get<6>(std::move(display)),
                              labelOf(db, quarneId, controlId)};
    }
    case 7: {
        ControlMap map = controlMapOf(db, quarneId, controlId);
        return MeterControlData{map, std::get<7>(std::move(display)), labelOf(db, quarneId, controlId)};
    }
    default:
        ZQ_THROW("ControlId Not found");
    }
}

WireValueVariant CddAcdTranslator::getParameterWireValue(const std::string& quarneId,
                                                         const std::string& controlId,
                                                         DisplayDataVariant displayData) const
{
    std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
    ZQ_INFO(kCategory, "getParameterWireValue called, CddId = %s, controlId = %s,",
                      quarneId.c_str(), controlId.c_str());
    if (findCdd(mDatabase, quarneId) == nullptr) {
        ZQ_THROW("CddId not found in the Cdd database");
    }
    const PairView pair = findPair(mDatabase, quarneId, controlId);
    const UiElement& element = pair.uiElement;
    const AcdParameter& parameter = pair.acdParameter;
    ZQ_INFO(kCategory, "paramaterPair.acdParameter.controlType = %s",
                      parameter.controlType.c_str());
    return std::visit(
        Overloaded{[&](KnobDisplayData data) {
                       data.position = usablePosition(data.position);
                       return CddControlKnob::getWireValue(element, parameter, std::move(data));
                   },
                   [&](MultiDisplayData data) {
                       return CddControlMulti::getWireValue(element, parameter, std::move(data));
                   },
                   [&](MultiPositionKnobDisplayData data) {
                       return CddControlMultiPositionKnob::getWireValue(element, parameter, std::move(data));
                   },
                   [&](TwoPositionSwitchDisplayData data) {
                       return CddControlTwoPositionToggle::getWireValue(element, parameter, std::move(data));
                   },
                   [&](ThreePositionSwitchDisplayData data) {
                       return CddControlThreePositionToggle::getWireValue(element, parameter,
                                                                          std::move(data));
                   },
                   [&](SliderDisplayData data) {
                       data.position = usablePosition(data.position);
                       return CddControlSlider::getWireValue(element, parameter, std::move(data));
                   },
                   [&](CabDisplayData data) {
                       return CddControlCab::getWireValue(element, parameter, std::move(data));
                   },
                   [&](MeterDisplayData data) {
                       return CddMeterDisplay::getWireValue(element, parameter, std::move(data));
                   }},
        std::move(displayData));
}

DisplayDataVariant CddAcdTranslator::getIncrementedParameterValue(const std::string& quarneId,
                                                                  const std::string& controlId,
                                                                  const ControlDataVariant& controlData,
                                                                  int32_t steps) const
{
    UiElement element;
    {
        std::shared_lock<std::shared_mutex> lock(mDatabaseLock);
        const Cdd* cdd = findCdd(mDatabase, quarneId);
        if (cdd == nullptr) {
            ZQ_ERROR("Failed  to retrieve the parameter UI elements. QuarneId: %s, ParameterId: %s",
                     quarneId.c_str(), controlId.c_str());
            return KnobDisplayData{};
        }
        const auto found = std::find_if(cdd->ui.begin(), cdd->ui.end(), [&](const UiElement& candidate) {
            return candidate.controlId == controlId;
        });
        if (found == cdd->ui.end()) {
            ZQ_ERROR("UiElement not found. QuarneId: %s, ParameterId: %s", quarneId.c_str(),
                     controlId.c_str());
            return KnobDisplayData{};
        }
        element = *found;
    }

    const DisplayMap& map = element.displayMap;
    return std::visit(
        Overloaded{
            [&](const KnobControlData& data) -> DisplayDataVariant {
                return steppedRange(data.displayData, map, steps);
            },
            [&](const SliderControlData& data) -> DisplayDataVariant {
                return steppedRange(data.displayData, map, steps);
            },
            [&](const MultiControlData& data) -> DisplayDataVariant {
                return steppedList(data.displayData, data.controlList.size(), steps);
            },
            [&](const MultiPositionKnobControlData& data) -> DisplayDataVariant {
                return steppedList(data.displayData, data.controlList.size(), steps);
            },
            [&](const TwoPositionSwitchControlData&) -> DisplayDataVariant {
                TwoPositionSwitchDisplayData record;
                record.displayValue = DisplayNames{"", ""};
                record.state = steps > 0;
                return record;
            },
            [&](const ThreePositionSwitchControlData& data) -> DisplayDataVariant {
                return steppedList(data.displayData, element.displayListItems.size(), steps);
            },
            [&](const CabControlData& data) -> DisplayDataVariant { return steppedCabinet(data, steps); },
            [&](const MeterControlData& data) -> DisplayDataVariant { return data.displayData; }},
        controlData);
}

} // namespace zorv
