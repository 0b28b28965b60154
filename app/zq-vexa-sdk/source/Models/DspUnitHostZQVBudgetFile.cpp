#include "Models/DspUnitHostZQV.h"

#include "dsp4-core/DspUnitSystem/ProcessorUtilization/ProcessorUtilizationData.h"
#include "dsp4-utility/Exception.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// The whole file as a document, size-capped before it is read; a host is never built on a budget that
// could not be read.
DspArchive readBudgetFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        ZQ_THROW("%s not found", path.c_str());
    }
    try {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < 0 || static_cast<std::size_t>(size) > ProcessorUtilizationData::kMaxDocumentBytes) {
            throw std::runtime_error("unreadable or too large");
        }
        in.seekg(0, std::ios::beg);
        const std::string text{std::istreambuf_iterator<char>(in.rdbuf()), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            throw std::runtime_error("read error");
        }
        return DspArchive(text);
    } catch (const std::exception&) {
        ZQ_THROW("Problems reading %s", path.c_str());
    }
}

} // namespace

DspUnitHostZQV::DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database,
                               const std::string& budgetPath)
    : DspUnitHostZQV(std::move(name), blockSize, sampleRate, database,
                     ProcessorUtilizationData(readBudgetFile(budgetPath)))
{
}
