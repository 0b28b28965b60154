// The graph host on a preset with every group filled: eleven nested groups (G1-G7, M1-M4) of four units with
// 22 parameters each, chained from the host's inputs to its outputs.
//
//   GraphLoadStore  text -> archive -> host.load -> host.store -> text
//   ArchiveParseDump  the same text through the archive alone (parse and write back)
//   PlainParseDump  the same text through the JSON library alone
//   GraphEdits1000  1,000 node edits on a loaded group (insert, move, replace, rename, remove)
//
// The ratio GraphLoadStore / PlainParseDump is what building the graph costs over reading its text.

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/DspUnitDatabase.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kBlockSize = 64;
constexpr float kSampleRate = 44100.0f;
// Float parameters only: with "mode" and "steps" a unit has the 22. The count sizes the values in
// BenchUnit, its key names and the text written by unitNode, so the three stay in step.
constexpr int kParameters = 20;

// A unit like a catalogue unit: a block of float parameters and two settings.
class BenchUnit : public DspUnit
{
public:
    // The values get their full size here, because load and store index them up to kParameters - 1
    // without a check.
    BenchUnit(std::string id, int blockSize) : DspUnit(std::move(id), 2, 2, blockSize), mValues(kParameters)
    {
    }
    void reset() override {}
    // Empty because no benchmark here runs audio; the units only carry state for load and store.
    void process() override {}
    void load(DspArchive& archive) override
    {
        for (int p = 0; p < kParameters; ++p) {
            archive.get(kNames[p], mValues[static_cast<size_t>(p)]);
        }
        archive.get("mode", mMode);
        archive.get("steps", mSteps);
    }
    void store(DspArchive& archive) override
    {
        for (int p = 0; p < kParameters; ++p) {
            archive.set(kNames[p], mValues[static_cast<size_t>(p)]);
        }
        archive.set("mode", mMode);
        archive.set("steps", mSteps);
    }

    static std::vector<std::string> kNames;

private:
    std::vector<float> mValues;
    std::string mMode;
    int mSteps = 0;
};

// Built once before main, so load and store spend no time putting key strings together. The keys,
// "param0" to "param19", must match those unitNode writes, or load would look for names that the
// text does not have.
std::vector<std::string> BenchUnit::kNames = [] {
    std::vector<std::string> names;
    for (int p = 0; p < kParameters; ++p) {
        names.push_back("param" + std::to_string(p));
    }
    return names;
}();

// Hands back a unit made with new, which the caller then owns. The last argument is ignored.
IDspUnit* makeUnit(std::string id, int blockSize, float)
{
    return new BenchUnit(std::move(id), blockSize);
}

// Models 0 to 3 fill the preset's groups; model 4 comes in only through the node that
// GraphEdits1000 inserts.
const DspUnitDatabaseEntry kEntries[] = {
    {"ACD_Unit0", makeUnit, ""}, {"ACD_Unit1", makeUnit, ""}, {"ACD_Unit2", makeUnit, ""},
    {"ACD_Unit3", makeUnit, ""}, {"ACD_Unit4", makeUnit, ""},
};

class BenchDatabase : public DspUnitDatabase
{
public:
    BenchDatabase()
    {
        // The loop takes references because add is given an address: it must be that of the static
        // table's entry, not of a copy that ends with each pass.
        for (const DspUnitDatabaseEntry& entry : kEntries) {
            add(&entry);
        }
    }
};

// The keys are named from the connection's side: "input" is the node and output the signal comes
// from, "output" the node and input it goes to. A link from G1 to G2 therefore has G1 under
// "input".
nlohmann::ordered_json connection(const std::string& from, int output, const std::string& to, int input)
{
    return {{"input", {{"nodeId", from}, {"index", output}}}, {"output", {{"nodeId", to}, {"index", input}}}};
}

nlohmann::ordered_json info(const std::string& name)
{
    return {{"displayName", name},    {"preset_id", "bench"},        {"author", "bench"},
            {"source_id", ""},        {"timestamp", 1519917309.0},   {"created_at", 1519917000.0},
            {"product_id", "zqVexa"}, {"is_factory_default", false}, {"bpm", 120.0}};
}

nlohmann::ordered_json unitNode(const std::string& nodeId, int model)
{
    nlohmann::ordered_json node;
    node["nodeId"] = nodeId;
    node["nodeType"] = "dspUnit";
    node["QuarneId"] = "ACD_Unit" + std::to_string(model);
    // This reference points into the node, and ordered_json keeps an object's members in a vector.
    // Adding another key to the node could move them, so the parameters are filled last.
    auto& parameters = node["dspUnitParameters"];
    for (int p = 0; p < kParameters; ++p) {
        // Computed as a float and then widened, so the text has the long digits of a float value:
        // parameter 1 of model 0 is written as 0.10000000149011612, and reading it back into a
        // float loses nothing.
        parameters["param" + std::to_string(p)] = static_cast<double>(0.1f * static_cast<float>(p + model));
    }
    parameters["mode"] = "vintage";
    parameters["steps"] = 12;
    return node;
}

// Connections through a chain of node ids whose ends are the graph's own id.
nlohmann::ordered_json chain(const std::string& self, const std::vector<std::string>& ids)
{
    // Two connections, channels 0 and 1, for each step: four ids give five steps and ten
    // connections. With no ids, the graph's inputs would go straight to its outputs.
    nlohmann::ordered_json connections = nlohmann::ordered_json::array();
    std::string from = self;
    for (const std::string& id : ids) {
        connections.push_back(connection(from, 0, id, 0));
        connections.push_back(connection(from, 1, id, 1));
        from = id;
    }
    connections.push_back(connection(from, 0, self, 0));
    connections.push_back(connection(from, 1, self, 1));
    return connections;
}

std::string presetText()
{
    nlohmann::ordered_json preset;
    preset["nodeType"] = "preset";
    preset["nodeId"] = "preset";
    preset["version"] = "1.0";
    preset["numInputs"] = 2;
    preset["numOutputs"] = 2;
    preset["info"] = info("Benchmark preset");
    std::vector<std::string> groups;
    // Starts as null and becomes an array at the first push_back. The "connections" key is added
    // beside it only after the last group is in, since that may invalidate this reference.
    auto& nodes = preset["audioGraph"]["nodes"];
    for (const char* group : {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "M1", "M2", "M3", "M4"}) {
        nlohmann::ordered_json node;
        node["nodeId"] = group;
        node["nodeType"] = "preset";
        node["version"] = "1.0";
        node["numInputs"] = 2;
        node["numOutputs"] = 2;
        node["info"] = info(group);
        std::vector<std::string> ids;
        auto& units = node["audioGraph"]["nodes"];
        units = nlohmann::ordered_json::array();
        for (int n = 0; n < 4; ++n) {
            // The node id equals the model name, so the same four ids come back in every group;
            // they are unique only within one.
            ids.push_back("ACD_Unit" + std::to_string(n));
            units.push_back(unitNode(ids.back(), n));
        }
        node["audioGraph"]["connections"] = chain(group, ids);
        nodes.push_back(node);
        groups.emplace_back(group);
    }
    preset["audioGraph"]["connections"] = chain("preset", groups);
    return preset.dump();
}

const std::string& text()
{
    // Built at the first call and kept, so later calls cost no generation and all benchmarks read
    // the same string.
    static const std::string preset = presetText();
    return preset;
}

void GraphLoadStore(benchmark::State& state)
{
    // Declared before the host, which is built with it, so that it is destroyed after the host.
    BenchDatabase database;
    DspUnitHost host("preset", kBlockSize, kSampleRate, 2, 2, database);
    for (auto _ : state) {
        DspArchive in(text());
        host.load(in);
        DspArchive out;
        host.store(out);
        std::string stored = out.toString();
        // Keeps the compiler from dropping the stored text as unused.
        benchmark::DoNotOptimize(stored);
    }
    // Counts the input text only, once per iteration, as the two parse benchmarks do, so the
    // throughputs compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text().size()));
}

void ArchiveParseDump(benchmark::State& state)
{
    for (auto _ : state) {
        DspArchive archive(text());
        std::string out = archive.toString();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text().size()));
}

void PlainParseDump(benchmark::State& state)
{
    for (auto _ : state) {
        auto doc = nlohmann::ordered_json::parse(text());
        std::string out = doc.dump();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text().size()));
}

// 200 rounds of five edits on one group: insert, move to the end, replace, rename, remove with reconnection.
// The group holds four or five units throughout, as a real group does.
void GraphEdits1000(benchmark::State& state)
{
    BenchDatabase database;
    DspUnitHost host("preset", kBlockSize, kSampleRate, 2, 2, database);
    DspArchive in(text());
    host.load(in);
    auto* group = dynamic_cast<DspUnitHost*>(host.getNodeDspUnit("G3"));
    // Both node texts are made before the loop; parsing them into archives is part of the timed
    // edits.
    const std::string inserted = unitNode("x", 4).dump();
    const std::string replacement = unitNode("y", 2).dump();
    // Runs on across iterations, so no new name repeats: the second iteration starts at "edit200".
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i, ++round) {
            DspArchive node(inserted);
            // Each later edit uses the id that the one before it returned or set, not the "x" or
            // "y" in the text, so the order of the five calls matters.
            const std::string id = group->insertNode("ACD_Unit1", node);
            group->moveNode(id, "");
            DspArchive other(replacement);
            const std::string replaced = group->replaceNode(id, other);
            const std::string renamed = "edit" + std::to_string(round);
            group->changeNodeId(replaced, renamed);
            // Takes out the unit inserted in this round, so that the next one starts from four
            // units again.
            group->removeNodeAndReconnect(renamed);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
    // A rate, inverted, is time divided by edits, in seconds: an iteration of 2 ms gives 0.000002,
    // or 2 microseconds an edit.
    state.counters["ns_per_edit"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

} // namespace

BENCHMARK(GraphLoadStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArchiveParseDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainParseDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(GraphEdits1000)->Unit(benchmark::kMicrosecond);
