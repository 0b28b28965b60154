/*
 * Turns a budget document, from a file or an archive, into a total budget and a table of cost per
 * unit model. Both constructors let readDocument fill a new map and publish it as mModules only
 * once the reading is complete. Lookups then work on that finished table and give an unlisted
 * model a fixed default cost.
 */
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/ProcessorUtilizationData.h"

#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-utility/QuarneDebug.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr const char* kCategory = "ProcessorUtilizationData";

// Reads at most limit bytes; false when the file holds more or cannot be read.
bool readCapped(std::ifstream& in, std::size_t limit, std::string& text)
{
    text.assign(std::istreambuf_iterator<char>(in.rdbuf()), {});
    return text.size() <= limit && !in.bad();
}

bool readWholeFileCapped(std::ifstream& in, std::size_t limit, std::string& text)
{
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > limit) {
        return false;
    }
    // The size check left the position at the end; without going back the text would be empty.
    in.seekg(0, std::ios::beg);
    return readCapped(in, limit, text);
}

} // namespace

// Does not throw for a missing or malformed file: the table, created empty first, stays empty and
// lookups still work.
ProcessorUtilizationData::ProcessorUtilizationData(const std::string& path)
    : mModules(std::make_shared<const std::map<std::string, float>>())
{
    ZQ_INFO(kCategory, "reading %s", path.c_str());
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        ZQ_INFO(kCategory, "%s not found", path.c_str());
        return;
    }
    try {
        std::string text;
        if (!readWholeFileCapped(in, kMaxDocumentBytes, text)) {
            throw std::runtime_error("unreadable or too large");
        }
        DspArchive archive(text);
        auto modules = std::make_shared<std::map<std::string, float>>();
        readDocument(archive, *modules);
        mModules = std::move(modules);
    } catch (const std::exception&) {
        QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "Problems reading %s", path.c_str());
        // readDocument may have stored the document's budget before it failed, so it is replaced
        // here and not combined with an empty table.
        mUtilizationBudget = 100.0f;
    }
}

ProcessorUtilizationData::ProcessorUtilizationData(const DspArchive& archive)
{
    // Entering members moves the cursor, so the reading is done on a copy. Errors reach the caller
    // here, unlike in the constructor for a path.
    DspArchive copy(archive);
    auto modules = std::make_shared<std::map<std::string, float>>();
    readDocument(copy, *modules);
    mModules = std::move(modules);
}

void ProcessorUtilizationData::readDocument(DspArchive& archive, std::map<std::string, float>& modules)
{
    // The value -1 marks "not found", as get reports nothing; a document that really says -1
    // therefore also ends up with 100.
    mUtilizationBudget = -1.0f;
    archive.get("utilizationBudget", mUtilizationBudget);
    if (mUtilizationBudget == -1.0f) {
        QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "utilizationBudget not found");
        mUtilizationBudget = 100.0f;
    }
    ZQ_INFO(kCategory, "utilizationBudget is %f", static_cast<double>(mUtilizationBudget));

    if (!archive.enter("modules")) {
        QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "modules array is missing");
        return;
    }
    const int count = archive.getArraySize();
    for (int i = 0; i < count; ++i) {
        if (!archive.enterArrayObject(i)) {
            QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "array item %d is missing", i);
            continue;
        }
        if (!archive.getTop().is_object()) {
            // The element was entered although it is, say, a plain number, so it must be left
            // before the next index is tried from the array level.
            archive.leave();
            QuarneDebug::standardInfo("Warn", __FILE__, __LINE__, "array item %d is missing", i);
            continue;
        }
        std::string quarneId;
        // A row without a cost is treated like a unit missing from the table.
        float percentage = kUnknownUnitPercentage;
        archive.get("quarneId", quarneId);
        archive.get("utilizationPercentage", percentage);
        // If a model is listed twice, the later row wins: 10 followed by 12 gives 12.
        modules[quarneId] = percentage;
        ZQ_INFO(kCategory, "added %s : %f", quarneId.c_str(), static_cast<double>(percentage));
        archive.leave();
    }
    archive.leave();
}

float ProcessorUtilizationData::getUtilizationPercentage(const std::string& quarneId) const
{
    // A listed cost of 0 is returned as 0 and is not confused with an unknown model.
    const auto it = mModules->find(quarneId);
    if (it == mModules->end()) {
        ZQ_INFO(kCategory, "quarneId not known, %s", quarneId.c_str());
        return kUnknownUnitPercentage;
    }
    return it->second;
}
