// A preset document loaded through the device's graph host, then stored again: what a preset from the
// device, a file or the cloud goes through.

#include "Models/DspUnitHostZQV.h"
#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

DspUnitHostZQV& host()
{
    static auto* graph = new DspUnitHostZQV("DspUnitHost", 512, 44100.0f,
                                                  *AcdDspUnitDatabase::instance(), DspArchive(PU_ZQ_PRO));
    return *graph;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DspUnitHostZQV& graph = host();
    try {
        DspArchive preset(std::string_view(reinterpret_cast<const char*>(data), size));
        graph.load(preset);
        DspArchive stored;
        graph.store(stored);
    } catch (const std::exception&) {
        // A refused document leaves the graph as the host leaves it; the next input loads over it.
    }
    return 0;
}
