// Block presets: stored settings of one unit model, kept on the device. The handler keeps no copy; every
// list the device sends is checked and passed on whole.

#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <map>
#include <utility>
#include <vector>

namespace zorv {

namespace {

// Only the cabinet unit's block presets record cabinets.
constexpr const char* kCabinetUnit = "ACD_CabSimZQV";

using BlockPresetMap = std::map<std::string, std::vector<BlockPresetData>>;

template <typename Value>
Value readMember(const nlohmann::json& entry, const char* key)
{
    // at() and get() throw the library's own errors for a missing key or a value of another type.
    return entry.at(key).get<Value>();
}

// Fills a local map and returns it only after the last entry has passed, so the caller gets the
// complete map or an exception. One unreadable entry therefore rejects the lists of all units in
// the document.
BlockPresetMap readBlockPresetMap(const char* text, size_t size)
{
    // The end of the text comes from size, not from a terminator, so anything the buffer holds
    // beyond it stays out of the parse.
    const nlohmann::json document = parseCheckedJson(text, text + size);
    if (!document.is_object()) {
        ZQ_THROW("The block preset map is no object.");
    }
    BlockPresetMap blockPresets;
    for (const auto& [quarneId, list] : document.items()) {
        if (!list.is_array()) {
            ZQ_THROW("The block presets of %s are no array.", quarneId.c_str());
        }
        // The list is created before its entries are read, so a unit with an empty array still
        // appears in the map, with an empty vector. The reference stays valid because std::map
        // does not move its elements.
        std::vector<BlockPresetData>& entries = blockPresets[quarneId];
        for (const nlohmann::json& entry : list) {
            if (!entry.is_object()) {
                ZQ_THROW("A block preset of %s is no object.", quarneId.c_str());
            }
            BlockPresetData data;
            // All five members are required for any unit, cabinet or not: an entry without cab1Id
            // throws here, whereas handleBlockPresetUpdated reads cabinets for kCabinetUnit alone.
            // Additional members are ignored.
            data.name = readMember<std::string>(entry, "name");
            data.dualCabsEnabled = readMember<bool>(entry, "dualCabsEnabled");
            data.cab1Id = readMember<std::string>(entry, "cab1Id");
            data.cab2Id = readMember<std::string>(entry, "cab2Id");
            data.favorite = readMember<bool>(entry, "favorite");
            entries.push_back(std::move(data));
        }
    }
    return blockPresets;
}

} // namespace

// The message carries no settings, only the name and the place of the node in the graph: its id
// and its group as text.
void PresetHandler::saveBlockPreset(const std::string& name, const std::string& nodeId, GroupId groupId)
{
    sendPresetMessage(PresetMessageHelper::getSaveBlockPreset(name, nodeId, toString(groupId)));
}

void PresetHandler::updateBlockPreset(unsigned int index, const std::string& nodeId, GroupId groupId)
{
    sendPresetMessage(PresetMessageHelper::getUpdateBlockPreset(index, nodeId, toString(groupId)));
}

void PresetHandler::renameBlockPreset(const std::string& name, unsigned int index,
                                      const std::string& quarneId)
{
    sendPresetMessage(PresetMessageHelper::getRenameBlockPreset(name, index, quarneId));
}

void PresetHandler::removeBlockPreset(unsigned int index, const std::string& quarneId)
{
    sendPresetMessage(PresetMessageHelper::getRemoveBlockPreset(index, quarneId));
}

void PresetHandler::moveBlockPreset(unsigned int oldIndex, unsigned int newIndex, const std::string& quarneId)
{
    sendPresetMessage(PresetMessageHelper::getMoveBlockPreset(oldIndex, newIndex, quarneId));
}

// The builder takes the model id before the index, the reverse of the remove and rename builders.
void PresetHandler::setBlockPresetFavorite(unsigned int index, const std::string& quarneId, bool favorite)
{
    sendPresetMessage(
        PresetMessageHelper::getSetFavoriteBlockPreset(quarneId, static_cast<int>(index), favorite));
}

void PresetHandler::setOnLoadDefault(unsigned int index, const std::string& quarneId)
{
    sendPresetMessage(PresetMessageHelper::getSetOnLoadDefault(index, quarneId));
}

void PresetHandler::getNodeDefaultDisplayNames(const std::string& quarneId)
{
    sendPresetMessage(PresetMessageHelper::getNodeDefaultDisplayNamesRequest(quarneId));
}

void PresetHandler::requestAllBlockPresets()
{
    sendPresetMessage(PresetMessageHelper::getRequestAllBlockPresets());
}

// The report holds parallel lists: element i of each one describes block preset i. The lengths are
// compared before anything is built, so a mismatched report is logged and publishes nothing.
void PresetHandler::handleBlockPresetUpdated(const BlockPresetUpdated& report)
{
    const auto& names = report.blocknames();
    const auto& dualCabs = report.dualcabsenabled();
    const auto& favorites = report.favoriteblocks();
    // The loop below is bounded by the names alone and indexes the other lists with the same
    // number. With 3 names and 2 favorites, index 2 would read past the favorites.
    if (dualCabs.size() != names.size() || favorites.size() != names.size()) {
        ZQ_ERROR("Mismatched block preset names and dual cab or favorite block data.");
        return;
    }
    const bool cabinets = report.quarneid() == kCabinetUnit;
    const auto& cab1 = report.cab1names();
    const auto& cab2 = report.cab2names();
    // cab2 is compared with cab1, which has just been matched to the names, so passing means that
    // all three lengths agree. For other models the cabinet lists may have any length, as they are
    // not read.
    if (cabinets && (cab1.size() != names.size() || cab2.size() != cab1.size())) {
        ZQ_ERROR("Mismatched block preset names and dual cab data.");
        return;
    }

    std::vector<BlockPresetData> blockPresets;
    blockPresets.reserve(static_cast<size_t>(names.size()));
    for (int index = 0; index < names.size(); ++index) {
        BlockPresetData data;
        data.name = names[index];
        data.dualCabsEnabled = dualCabs[index];
        // For other models both cabinet ids keep the value a new BlockPresetData gives them.
        if (cabinets) {
            data.cab1Id = cab1[index];
            data.cab2Id = cab2[index];
        }
        data.favorite = favorites[index];
        blockPresets.push_back(std::move(data));
    }
    // A report without names passes the checks and publishes an empty list for the model; for the
    // cabinet unit the cabinet lists must then be empty too.
    mFacade.BlockPresetUpdated(report.quarneid(), std::move(blockPresets));
}

void PresetHandler::handleOnLoadDefaultChanged(const OnLoadDefaultChanged& report)
{
    mFacade.onLoadDefaultChanged(report.quarneid(), static_cast<int>(report.index()));
}

// The decompressed text lies in the member mDecompressionBuffer, so it has to be read before that
// buffer is filled again. The map built from it holds its own strings.
void PresetHandler::handleAllBlockPresetsResponse(const AllBlockPresetsResponse& response)
{
    const size_t size = decompress(response.blockpresetsmap());
    // Zero can only mean failure: even a map without units needs the two characters {}.
    if (size == 0) {
        ZQ_ERROR("Failed to decompressed preset json.");
        return;
    }
    // Declared outside the try so that publishing happens after it: an exception thrown by the
    // facade is not logged as an invalid map.
    BlockPresetMap blockPresets;
    try {
        blockPresets = readBlockPresetMap(mDecompressionBuffer.data(), size);
    } catch (const std::exception& e) {
        // Both the JSON library's errors and our own: a half-read map would hide block presets.
        ZQ_ERROR("Invalid block preset map received: %s", e.what());
        return;
    }
    mFacade.AllBlockPresetsReceived(std::move(blockPresets));
}

} // namespace zorv
