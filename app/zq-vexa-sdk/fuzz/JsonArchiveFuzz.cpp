// Arbitrary text into the JSON archive: the parse, then every read a loader makes (enter, array objects,
// typed gets, the stored text again).

#include "dsp4-core/DspUnitSystem/DspArchive.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Walks the document as loaders do, to a bounded depth.
void walk(DspArchive& archive, int depth)
{
    if (depth == 0) {
        return;
    }
    static const char* const kKeys[] = {"audioGraph", "nodes", "parameters", "QuarneId", "nodeId", "modules",
                                        "splitMix",   "name",  "value",      "template"};
    for (const char* key : kKeys) {
        std::string text;
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
        archive.get(key, text);
        archive.get(key, number);
        archive.get(key, integer);
        archive.get(key, flag);
        if (archive.enter(key)) {
            const int count = archive.getArraySize();
            for (int i = 0; i < count && i < 8; ++i) {
                if (archive.enterArrayObject(i)) {
                    walk(archive, depth - 1);
                    archive.leave();
                }
            }
            walk(archive, depth - 1);
            archive.leave();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        DspArchive archive(std::string_view(reinterpret_cast<const char*>(data), size));
        walk(archive, 3);
        DspArchive copy(archive);
        (void)copy.toString();
    } catch (const std::exception&) {
        // Refused input is the expected outcome for most of what the fuzzer makes.
    }
    return 0;
}
