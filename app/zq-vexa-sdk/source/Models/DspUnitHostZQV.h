#pragma once

#include "dsp4-core/DspUnit/DU_ZQV_StereoMix.h"
#include "dsp4-core/DspUnit/DU_ZQV_StereoSplit.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"
#include "dsp4-math/ParameterFilter.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The device's whole signal graph for the current preset. Host inputs 0-1 carry the guitar pair and 2-3 the
// microphone pair. Inside sit seven guitar groups "G1" to "G7" and four microphone groups "M1" to "M4", each
// a plain two-in two-out graph host holding a chain of units, the split units "split1" to "split3", the mix
// units "mix1" to "mix3" and the input/output node "preset". The active routing template decides how they
// are wired and in which order they run.
//
// The host owns its groups, splits, mixes, template documents and connection records for its whole life:
// loading, editing and template switches change what they hold, never the objects themselves. The host
// keeps one processor-budget count for the whole graph beside the groups' own counts.
//
// No lock: built before the device worker starts and afterwards used on the worker only.
class DspUnitHostZQV : public DspUnitHost
{
public:
    enum class TmpSignalPath
    {
        Guitar = 0,
        Mic = 1,
    };

    static constexpr const char* kDefaultTemplate = "gtrMicSeries";

    // Every group gets the default budget.
    DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database);
    DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database,
                   const DspArchive& budget);
    // The host and every group share the one budget table.
    DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database,
                   const ProcessorUtilizationData& budget);
    // The budget document read from a file; zorv::Exception "<path> not found" when it cannot be opened,
    // "Problems reading <path>" when it cannot be read as a budget document (nothing is built then).
    DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database,
                   const std::string& budgetPath);
    ~DspUnitHostZQV() override;

    DspUnitHostZQV(const DspUnitHostZQV&) = delete;
    DspUnitHostZQV& operator=(const DspUnitHostZQV&) = delete;

    // Builds the groups, splits, mixes and template documents and wires the active template.
    void initialize(const ProcessorUtilizationData& budget);

    void process() override;

    // --- the preset's "audioGraph" object
    // --------------------------------------------------------------------

    // Refused: a device graph is loaded with its tempo.
    void load(DspArchive& archive) override;
    // Rebuilds the graph from the preset's "audioGraph" object; every unit created gets the tempo. The
    // object's scalar members and split and mix points are checked before anything changes; a faulty unit
    // node throws with the units before it in place.
    void load(const nlohmann::ordered_json& audioGraph, float bpm);
    // Writes the "audioGraph" member of the archive's whole document. Empties the groups of a path the
    // active template lacks and resets the splits and mixes it does not use.
    void store(DspArchive& archive) override;
    void storeSplitMixData(nlohmann::ordered_json& audioGraph);
    void storeGuitarNodes(nlohmann::ordered_json& audioGraph);
    void storeMicNodes(nlohmann::ordered_json& audioGraph);

    // --- templates ----------------------------------------------------------------------------------------

    std::string getActiveTemplate() const { return mActiveTemplate; }
    // A name outside the twelve templates throws zorv::Exception and changes nothing. Units of a path the
    // new template lacks are removed.
    void switchTemplate(std::string templateName);
    // Empties every group of the path and releases their units' cost.
    void stripNodesInPath(const TmpSignalPath& path);
    // Unknown names throw std::out_of_range.
    static bool templateHasNodesInPath(const std::string& templateName, const TmpSignalPath& path);
    bool templateHasGuitarSplitpoints() const;
    // Wires the active template: the records of `previous` are unwired and deleted, the run list's edit list
    // takes the template's run order (the caller makes it live).
    void updateTemplateConnections(const std::map<int, AudioConnection*>& previous);
    void initTemplateConnections(const std::map<int, AudioConnection*>& previous);
    void updateTemplateRunlist(std::string templateName);

    // --- units inside the groups --------------------------------------------------------------------------
    // A group is addressed by its node id: 'G' or 'M' and a digit. A digit outside the kind's range is
    // logged and clamped to the first or last group; another kind letter is logged and the operation does
    // nothing (an empty id is returned). Unknown node ids throw std::out_of_range before any change, and so
    // do additions over the processor budget.

    std::string addNode(const std::string& group, DspArchive& node);
    // In front of the location node of the group; an empty location means at the end of the group.
    std::string insertNode(const std::string& group, const std::string& location, DspArchive& node);
    // The same model with the same parameter values, in front of the location of the destination group;
    // returns the node's id there.
    std::string moveNode(const std::string& sourceGroup, const std::string& destinationGroup,
                         const std::string& nodeId, const std::string& location);
    std::string replaceNode(const std::string& group, const std::string& nodeId, DspArchive& node);
    void removeNode(const std::string& group, const std::string& nodeId);
    void removeNodeAndReconnect(const std::string& group, const std::string& nodeId);

    // The graph's own node operations make no sense for the fixed routing: refused with an error line.
    std::string addNode(DspArchive& archive) override;
    std::string insertNode(const std::string& location, DspArchive& archive) override;
    void moveNode(const std::string& nodeId, const std::string& location) override;
    std::string replaceNode(const std::string& nodeId, DspArchive& archive) override;
    void removeNode(const std::string& nodeId) override;
    void removeNodeAndReconnect(std::string nodeId) override;

    // --- preset-wide state --------------------------------------------------------------------------------

    // The level glides to the new value block by block; the getter returns the target at once.
    void setPresetLevel(float level);
    float getPresetLevel() const { return mPresetLevel; }
    void setSpilloverState(bool spillover) { mSpillover = spillover; }
    bool getSpilloverState() const { return mSpillover; }
    // Hands the tempo to every unit of every group; a unit without the tempo parameter throws.
    void setTapTempoBpm(float bpm, bool seamless);

    // --- queries ------------------------------------------------------------------------------------------

    std::vector<std::string> getAllGtrMicNodeIds() const;
    // Mixes first.
    std::vector<std::string> getAllSplitMixNodeIds() const;
    // The compact JSON object of one unit of a group, or "" for an unknown group kind.
    std::string getNodeJson(const std::string& nodeId, const std::string& groupId);
    // Resistance in ohms and capacitance in picofarads that the guitar input sees.
    std::pair<float, float> getInputImpedance();

private:
    enum class GroupKind
    {
        Guitar,
        Mic,
        Invalid,
    };

    struct GroupAddress
    {
        GroupKind kind;
        DspUnitHost* host; // null for an invalid kind
    };

    GroupAddress resolveGroup(const std::string& group) const;
    const DspArchive& templateDocument(const std::string& templateName) const;
    std::vector<DspUnitHost*> groupsOfPath(GroupKind kind) const;
    void unwire(const std::map<int, AudioConnection*>& connections);
    void loadSplitMixPoints(const nlohmann::ordered_json& points, bool splits);
    void appendGroupNodes(const nlohmann::ordered_json& groups, GroupKind kind, float bpm);
    void storeGroupNodes(nlohmann::ordered_json& audioGraph, GroupKind kind);
    // Counts the unit against the whole graph before the group takes it; the count is given back when the
    // group refuses.
    std::string admitIntoGroup(const GroupAddress& address, DspArchive& node, const char* overBudgetText,
                               const std::string& location, bool insert);

    float mPresetLevel = 1.0f;
    ParameterFilter mPresetLevelFilter;
    bool mSpillover = true;
    std::string mActiveTemplate = kDefaultTemplate;
    const std::array<std::string, 11> mGroupNodeIds{"G1", "G2", "G3", "G4", "G5", "G6",
                                                    "G7", "M1", "M2", "M3", "M4"};
    std::vector<std::unique_ptr<DspUnitHost>> mGuitarGroups;
    std::vector<std::unique_ptr<DspUnitHost>> mMicGroups;
    std::unordered_map<std::string, std::unique_ptr<DspArchive>> mTemplates;
    const std::array<std::string, 3> mMixNodeIds{"mix1", "mix2", "mix3"};
    const std::array<std::string, 3> mSplitNodeIds{"split1", "split2", "split3"};
    std::unordered_map<std::string, std::unique_ptr<DU_ZQV_StereoMix>> mMixes;
    std::unordered_map<std::string, std::unique_ptr<DU_ZQV_StereoSplit>> mSplits;
};
