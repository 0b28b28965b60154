// Load and store of a preset-sized document through DspArchive, beside the JSON library's own parse and
// dump of the same text. The ratio of the two "LoadStore" rows (and of the two "Walk" rows) is the
// archive's cost over the library.

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// A full preset: eleven groups of four units with 24 parameters each, splits, mixes and preset info.
std::string presetText()
{
    // The ordered variant keeps members in the order they are inserted, so the text has the same
    // layout on every run.
    nlohmann::ordered_json preset;
    preset["info"] = {{"name", "Benchmark preset"}, {"author", "bench"}, {"tempo", 120.0}};
    auto& graph = preset["audioGraph"];
    graph["presetLevel"] = 0.75;
    graph["template"] = "gtrMicSeries";
    graph["spillover"] = false;
    for (const char* kind : {"splitPoints", "mixPoints"}) {
        auto& points = graph["splitMix"][kind];
        // The node ids take the first three letters of the kind, giving spl1 to spl3 and mix1 to
        // mix3.
        for (int i = 1; i <= 3; ++i) {
            points.push_back({{"nodeId", std::string(kind).substr(0, 3) + std::to_string(i)},
                              {"parameters", {{"levelA", 1.0}, {"levelB", 1.0}, {"balanceA", 0.5}}}});
        }
    }
    for (const char* groups : {"guitarNodes", "micNodes"}) {
        // Seven guitar groups and four microphone groups make the eleven.
        const int count = groups[0] == 'g' ? 7 : 4;
        for (int g = 1; g <= count; ++g) {
            const std::string group = std::string(groups[0] == 'g' ? "G" : "M") + std::to_string(g);
            // The ordered JSON object keeps its members in a vector, so adding a member can move
            // its siblings. The reference is taken anew for each group and not kept across the
            // insertion of the next one.
            auto& nodes = graph[groups][group];
            for (int n = 0; n < 4; ++n) {
                nlohmann::ordered_json node;
                node["nodeId"] = "ACD_Unit" + group + "_" + std::to_string(n);
                node["nodeType"] = "dspUnit";
                node["QuarneId"] = "ACD_Unit" + std::to_string(n);
                auto& parameters = node["dspUnitParameters"];
                parameters["bypass"] = false;
                parameters["bypassType"] = "Post";
                for (int p = 0; p < 20; ++p) {
                    // Computed in float and then widened, so most values are written with many
                    // digits, for example 0.10000000149011612 for param1. With bypass, bypassType,
                    // mode and steps these twenty make the 24 parameters of a unit.
                    parameters["param" + std::to_string(p)] =
                        static_cast<double>(0.1f * static_cast<float>(p));
                }
                parameters["mode"] = "vintage";
                parameters["steps"] = 12;
                nodes.push_back(node);
            }
        }
    }
    return preset.dump();
}

const std::string& text()
{
    // Built on the first call and then shared, so all four benchmarks work on the same text.
    static const std::string preset = presetText();
    return preset;
}

void ArchiveLoadStore(benchmark::State& state)
{
    for (auto _ : state) {
        DspArchive archive(text());
        std::string out = archive.toString();
        benchmark::DoNotOptimize(out);
    }
    // Counts the input text once per iteration, although an iteration both reads and writes a
    // document. PlainParseDump counts the same way, so the two rates can be compared.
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

// Loading a preset the way the graph model does: enter every group and node and read each parameter.
void ArchiveWalk(benchmark::State& state)
{
    const DspArchive source(text());
    for (auto _ : state) {
        // The copy is part of the timed work. PlainWalk has a dump and a parse at this point, so
        // both walks include the cost of getting a fresh document.
        DspArchive archive(source);
        double sum = 0.0;
        archive.enter("audioGraph");
        for (const char* groups : {"guitarNodes", "micNodes"}) {
            archive.enter(groups);
            // The groups are listed from the archive's current level, so every enter in the body
            // must be matched by a leave before the next key is entered.
            for (const auto& group : archive.getTop().items()) {
                archive.enter(group.key());
                for (int n = 0; n < archive.getArraySize(); ++n) {
                    archive.enterArrayObject(n);
                    archive.enter("dspUnitParameters");
                    for (int p = 0; p < 20; ++p) {
                        float value = 0.0f;
                        archive.get("param" + std::to_string(p), value);
                        sum += value;
                    }
                    // Two leaves for one node: the first goes from the parameters back to the
                    // node, the second from the node back to the group's array. One too few would
                    // make the next enterArrayObject start at the wrong level.
                    archive.leave();
                    archive.leave();
                }
                archive.leave();
            }
            archive.leave();
        }
        benchmark::DoNotOptimize(sum);
    }
}

void PlainWalk(benchmark::State& state)
{
    const auto source = nlohmann::ordered_json::parse(text());
    for (auto _ : state) {
        // Parses from the dumped text inside the loop, so this figure covers more than the lookups
        // below it.
        const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(source.dump());
        double sum = 0.0;
        const auto& graph = doc.at("audioGraph");
        for (const char* groups : {"guitarNodes", "micNodes"}) {
            for (const auto& group : graph.at(groups).items()) {
                for (const auto& node : group.value()) {
                    const auto& parameters = node.at("dspUnitParameters");
                    // Reads the same twenty values as ArchiveWalk, 11 * 4 * 20 = 880 per
                    // iteration, and also as float, so the sums are formed alike.
                    for (int p = 0; p < 20; ++p) {
                        sum += parameters.at("param" + std::to_string(p)).get<float>();
                    }
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

// Compare the rows in pairs: the first two with each other and the last two with each other.
BENCHMARK(ArchiveLoadStore);
BENCHMARK(PlainParseDump);
BENCHMARK(ArchiveWalk);
BENCHMARK(PlainWalk);
