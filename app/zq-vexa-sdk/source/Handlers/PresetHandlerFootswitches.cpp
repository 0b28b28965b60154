// The current preset's footswitch assignments. Commands only travel to the device; the model follows the
// device's reports, so that a change made on the device itself or by another client shows the same way.

#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zorv {

void PresetHandler::setFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex,
                                            const FootswitchFunction& function, bool swap)
{
    std::string text;
    try {
        nlohmann::json json;
        to_json(json, function);
        // Compact, with UTF-8 written as it is; text that is not UTF-8 throws rather than being altered.
        text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
        return;
    } catch (const Exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
        return;
    }
    sendPresetMessage(PresetMessageHelper::getSetFootswitchAssignment(address, functionIndex, text, swap));
}

void PresetHandler::clearFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex)
{
    sendPresetMessage(PresetMessageHelper::getClearFootswitchAssignment(address, functionIndex));
}

void PresetHandler::getFootswitchAssignments()
{
    mFacade.FootswitchAssignmentsChanged(mModels.currentPresetModel.footswitchAssignments);
}

void PresetHandler::handleSetFootswitchAssignment(const SetFootswitchAssignment& report)
{
    // The device has stored something at this place: a function it sent unreadable is still shown, as the
    // default function, so that the views keep the place the device holds.
    FootswitchFunction function = FtswAmpControl1Function{};
    try {
        const nlohmann::json document = parseCheckedJson(report.functionjson());
        from_json(document, function);
    } catch (const nlohmann::json::exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
    } catch (const Exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
    }
    const auto address = static_cast<FootswitchAddress>(report.footswitchaddress());
    // An address or index out of range is logged by the model and changes nothing there.
    mModels.currentPresetModel.footswitchAssignments.setAssignment(address, report.functionindex(), function);
    mFacade.FootswitchAssignmentChanged(address, report.functionindex(), function);
}

void PresetHandler::handleClearFootswitchAssignment(const ClearFootswitchAssignment& report)
{
    const auto address = static_cast<FootswitchAddress>(report.footswitchaddress());
    mModels.currentPresetModel.footswitchAssignments.clearAssignment(address, report.functionindex());
    mFacade.FootswitchAssignmentCleared(address, report.functionindex());
}

void PresetHandler::handleFootswitchLinkGroupSet(const FootswitchLinkGroupSet& report)
{
    // The functions in the model keep their own link groups: the device reports those through
    // SetFootswitchAssignment when they change.
    mFacade.FootswitchLinkGroupSet(static_cast<FootswitchAddress>(report.footswitchaddress()),
                                   static_cast<LinkGroup>(report.linkgroup()));
}

} // namespace zorv
