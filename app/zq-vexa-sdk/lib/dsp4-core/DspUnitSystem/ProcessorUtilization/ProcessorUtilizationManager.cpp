#include "dsp4-core/DspUnitSystem/ProcessorUtilization/ProcessorUtilizationManager.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cmath>
#include <utility>

namespace {

constexpr const char* kCategory = "ProcessorUtilizationManager";

// std::round rounds halves away from zero, which is the device's rule.
float wholePercent(float value)
{
    return std::round(value);
}

template <typename Json>
bool isEmptyNode(const Json& node)
{
    return node.is_null() || ((node.is_object() || node.is_array()) && node.empty());
}

} // namespace

ProcessorUtilizationManager::ProcessorUtilizationManager(const std::string& path) : mData(path) {}

ProcessorUtilizationManager::ProcessorUtilizationManager(const DspArchive& archive) : mData(archive) {}

ProcessorUtilizationManager::ProcessorUtilizationManager(ProcessorUtilizationData data) : mData(std::move(data))
{
}

float ProcessorUtilizationManager::getUtilizationPercentage(const std::string& quarneId) const
{
    return mData.getUtilizationPercentage(quarneId);
}

float ProcessorUtilizationManager::getUtilizationBudget() const
{
    return mData.getUtilizationBudget();
}

float ProcessorUtilizationManager::getPercentAvailable() const
{
    const float available = getUtilizationBudget() - mPercentInUse;
    return available < 0.0f ? 0.0f : available;
}

void ProcessorUtilizationManager::addItem(const std::string& quarneId)
{
    mPercentInUse += getUtilizationPercentage(quarneId);
}

bool ProcessorUtilizationManager::addItemCheckOk(const std::string& quarneId)
{
    const float budget = getUtilizationBudget();
    const float total = wholePercent(getUtilizationPercentage(quarneId) + mPercentInUse);
    if (budget >= total) {
        mPercentInUse += getUtilizationPercentage(quarneId);
        return true;
    }
    return false;
}

void ProcessorUtilizationManager::removeItem(const std::string& quarneId)
{
    mPercentInUse -= getUtilizationPercentage(quarneId);
}

bool ProcessorUtilizationManager::addPresetCheckOk(DspArchive& preset)
{
    float sum = 0.0f;
    if (preset.enter("audioGraph")) {
        if (preset.enter("nodes")) {
            const int count = preset.getArraySize();
            for (int i = 0; i < count; ++i) {
                if (preset.enterArrayObject(i)) {
                    std::string quarneId;
                    preset.get("QuarneId", quarneId);
                    sum += getUtilizationPercentage(quarneId);
                    preset.leave();
                }
            }
            preset.leave();
        }
        sumArchiveGroups(preset, "guitarNodes", "No node in this guitar group.", sum);
        sumArchiveGroups(preset, "micNodes", "No node in this mic group.", sum);
        preset.leave();
    }
    return finishPreset(sum);
}

// Only members named group1 .. groupN count, N being the number of members.
void ProcessorUtilizationManager::sumArchiveGroups(DspArchive& preset, const char* key,
                                                   const char* emptyMessage, float& sum) const
{
    if (!preset.enter(key)) {
        return;
    }
    const int groups = preset.getArraySize();
    for (int g = 1; g <= groups; ++g) {
        if (!preset.enter("group" + std::to_string(g))) {
            continue;
        }
        const int nodes = preset.getArraySize();
        for (int j = 0; j < nodes; ++j) {
            if (!preset.enterArrayObject(j)) {
                continue;
            }
            std::string quarneId;
            preset.get("QuarneId", quarneId);
            if (quarneId.empty()) {
                ZQ_INFO(kCategory, "%s", emptyMessage);
            } else {
                sum += getUtilizationPercentage(quarneId);
            }
            preset.leave();
        }
        preset.leave();
    }
    preset.leave();
}

bool ProcessorUtilizationManager::addPresetCheckOk(const nlohmann::json& preset)
{
    return addJsonPresetCheckOk(preset);
}

bool ProcessorUtilizationManager::addPresetCheckOk(const nlohmann::ordered_json& preset)
{
    return addJsonPresetCheckOk(preset);
}

template <typename Json>
bool ProcessorUtilizationManager::addJsonPresetCheckOk(const Json& preset)
{
    // The whole sum comes first, so that a malformed preset throws before the running total changes.
    float sum = 0.0f;
    sumGroups(preset.at("guitarNodes"), sum);
    sumGroups(preset.at("micNodes"), sum);
    return finishPreset(sum);
}

template <typename Json>
void ProcessorUtilizationManager::sumGroups(const Json& groups, float& sum) const
{
    const auto addNode = [this, &sum](const Json& node) {
        if (isEmptyNode(node)) {
            return;
        }
        sum += getUtilizationPercentage(node.at("QuarneId").template get<std::string>());
    };
    for (const Json& group : groups) {
        if (group.is_array() || group.is_object()) {
            for (const Json& node : group) {
                addNode(node);
            }
        } else {
            addNode(group);
        }
    }
}

bool ProcessorUtilizationManager::finishPreset(float sum)
{
    const float total = wholePercent(sum);
    mPercentInUse = sum;
    const float budget = getUtilizationBudget();
    if (total > budget) {
        QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "Preset is over budget at %3.1f%%\n",
                                  static_cast<double>(sum));
    }
    return budget >= total;
}
