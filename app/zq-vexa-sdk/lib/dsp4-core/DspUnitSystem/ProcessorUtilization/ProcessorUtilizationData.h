#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

class DspArchive;

// The product's processor cost table: what one instance of each unit model costs, in percent of the
// processor, and the budget a preset must stay within. Filled once by the constructor from a budget
// document {"productId", "utilizationBudget", "modules": [{"quarneId", "utilizationPercentage"}]}.
// Copies share the table, so one read document serves every host and group of a graph.
class ProcessorUtilizationData
{
public:
    // What a unit model missing from the table costs.
    static constexpr float kUnknownUnitPercentage = 20.0f;
    // Budget documents are a few tens of kilobytes; anything far larger is not one.
    static constexpr std::size_t kMaxDocumentBytes = 4 * 1024 * 1024;

    // A file that cannot be opened or read leaves an empty table and the budget 100.
    explicit ProcessorUtilizationData(const std::string& path);
    // Reads from a copy of the archive's whole document, from its root.
    explicit ProcessorUtilizationData(const DspArchive& archive);

    float getUtilizationPercentage(const std::string& quarneId) const;
    float getUtilizationBudget() const { return mUtilizationBudget; }
    const std::map<std::string, float>& getModules() const { return *mModules; }

private:
    void readDocument(DspArchive& archive, std::map<std::string, float>& modules);

    std::shared_ptr<const std::map<std::string, float>> mModules;
    float mUtilizationBudget = 100.0f;
};
