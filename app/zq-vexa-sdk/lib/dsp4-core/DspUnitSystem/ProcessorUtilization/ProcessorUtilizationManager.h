#pragma once

#include "dsp4-core/DspUnitSystem/ProcessorUtilization/ProcessorUtilizationData.h"

#include <nlohmann/json.hpp>

#include <string>

class DspArchive;

// A graph's processor budget: the cost table plus the running total of what the graph uses. A unit or a
// preset fits when its total, rounded half away from zero to a whole percent, does not exceed the budget
// (with the budget 76.5 a preset fits exactly when it costs less than 76.5).
//
// Every cost is looked up anew, so an unknown unit costs kUnknownUnitPercentage (and logs) each time.
class ProcessorUtilizationManager
{
public:
    explicit ProcessorUtilizationManager(const std::string& path);
    explicit ProcessorUtilizationManager(const DspArchive& archive);
    explicit ProcessorUtilizationManager(ProcessorUtilizationData data);

    float getUtilizationPercentage(const std::string& quarneId) const;
    float getUtilizationBudget() const;
    float getPercentInUse() const { return mPercentInUse; }
    // Never negative.
    float getPercentAvailable() const;

    void addItem(const std::string& quarneId);
    // Counts the unit only when it fits; the total keeps its fraction.
    bool addItemCheckOk(const std::string& quarneId);
    // No floor: removing what was never added drives the total below 0.
    void removeItem(const std::string& quarneId);
    void removeAll() { mPercentInUse = 0.0f; }

    // Graph document as a base host stores it: units under "audioGraph" "nodes", and under the groups
    // "group1" .. "groupN" of "audioGraph" "guitarNodes" and "micNodes". The running total becomes the
    // preset's cost whether or not it fits.
    bool addPresetCheckOk(DspArchive& preset);
    // Host-level preset: the units of every group of "guitarNodes" and "micNodes". Malformed presets raise
    // the JSON library's exception and leave the running total unchanged.
    bool addPresetCheckOk(const nlohmann::json& preset);
    bool addPresetCheckOk(const nlohmann::ordered_json& preset);

private:
    template <typename Json>
    bool addJsonPresetCheckOk(const Json& preset);
    template <typename Json>
    void sumGroups(const Json& groups, float& sum) const;
    void sumArchiveGroups(DspArchive& preset, const char* key, const char* emptyMessage, float& sum) const;
    bool finishPreset(float sum);

    ProcessorUtilizationData mData;
    float mPercentInUse = 0.0f;
};
