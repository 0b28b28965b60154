// The current preset's expression-pedal functions, the pedals' auto-off time and the MIDI messages sent when
// the preset loads. Commands only travel to the device; the model follows the device's reports.

#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace zorv {

namespace {

// Compact, keys sorted, UTF-8 written as it is; empty (after the error line) when the value cannot be
// written, in which case nothing may be sent.
template <typename Value>
std::optional<std::string> toJsonText(const Value& value)
{
    // The dump belongs inside the try as well: with the strict handler it throws on a string that
    // is not valid UTF-8, where the other handlers would replace or drop the bytes and the device
    // would get a different text.
    try {
        nlohmann::json json;
        to_json(json, value);
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
    } catch (const Exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
    }
    return std::nullopt;
}

// Fills one concrete function type and lets the return convert it to the common type. A missing or
// mistyped field makes from_json throw, which readExpPedalFunction catches.
template <typename Function>
ExpressionPedalFunction readAs(const nlohmann::json& document)
{
    Function function;
    from_json(document, function);
    return function;
}

// The function a device report carries; empty, after an error line, for a text that is no such function.
std::optional<ExpressionPedalFunction> readExpPedalFunction(const std::string& text)
{
    try {
        const nlohmann::json document = parseCheckedJson(text);
        // at() throws when "func" is missing or the document is no object, and the catch below
        // turns that into an empty result. The const operator[] must not be used with a missing
        // key.
        const nlohmann::json& kind = document.at("func");
        // Compared as JSON values, so a "func" that is a number or null simply matches none of the
        // three and reaches the error line for unknown types instead of throwing.
        if (kind == "on-off") {
            return readAs<ExpOnOffFunction>(document);
        }
        if (kind == "param") {
            return readAs<ExpParamFunction>(document);
        }
        if (kind == "midi") {
            return readAs<ExpMidiFunction>(document);
        }
        ZQ_ERROR("Unknown exp pedal function type.");
    } catch (const nlohmann::json::exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
    } catch (const Exception& e) {
        ZQ_ERROR("Failed to parse json: %s", e.what());
    }
    return std::nullopt;
}

// The message a device report carries; empty, after an error line, for a text that is no such message.
std::optional<OnLoadMidiMessageFunction> readOnLoadMidiMessage(const std::string& text)
{
    // Syntax errors from the parse and field errors from get() end in the same catches, so a
    // caller sees either a complete message or nothing.
    try {
        return parseCheckedJson(text).get<OnLoadMidiMessageFunction>();
    } catch (const nlohmann::json::exception& e) {
        ZQ_ERROR("Failed to parse for MIDI function: %s", e.what());
    } catch (const Exception& e) {
        ZQ_ERROR("Failed to parse for MIDI function: %s", e.what());
    }
    return std::nullopt;
}

} // namespace

// When the function cannot be written as JSON nothing is sent, and the error line of toJsonText is
// the only sign of it.
void PresetHandler::addExpPedalAssignment(ExpPedalType pedal, const ExpressionPedalFunction& function)
{
    if (const auto text = toJsonText(function)) {
        sendPresetMessage(PresetMessageHelper::getAddExpPedalAssignment(pedal, *text));
    }
}

// The whole function goes out, not only the fields that changed. The index is sent as given,
// without a check against the model.
void PresetHandler::changeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex,
                                             const ExpressionPedalFunction& function)
{
    if (const auto text = toJsonText(function)) {
        sendPresetMessage(PresetMessageHelper::getChangeExpPedalAssignment(pedal, functionIndex, *text));
    }
}

void PresetHandler::removeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex)
{
    sendPresetMessage(PresetMessageHelper::getRemoveExpPedalAssignment(pedal, functionIndex));
}

// Answers at once from the model and does not ask the device, so a command whose report has not
// come back yet is not in the list that is published.
void PresetHandler::getExpPedalAssignments()
{
    mFacade.ExpPedalAssignmentsUpdated(mModels.currentPresetModel.expPedalAssignments);
}

// The model keeps the old time until handleExpAutoOffTimeSet brings the device's value.
void PresetHandler::setExpAutoOffTime(float milliseconds)
{
    sendPresetMessage(PresetMessageHelper::getSetExpAutoOffTime(milliseconds));
}

// Follows the same rule as the pedal functions: no JSON text, no message.
void PresetHandler::addOnLoadMidiMsgAssignment(const OnLoadMidiMessageFunction& message)
{
    if (const auto text = toJsonText(message)) {
        sendPresetMessage(PresetMessageHelper::getAddOnLoadMidiMsgAssignment(*text));
    }
}

void PresetHandler::changeOnLoadMidiMsgAssignment(unsigned int messageIndex,
                                                  const OnLoadMidiMessageFunction& message)
{
    if (const auto text = toJsonText(message)) {
        sendPresetMessage(PresetMessageHelper::getChangeOnLoadMidiMsgAssignment(messageIndex, *text));
    }
}

// The index counts in the list as the device holds it when the command arrives, so several
// removals in a row have to allow for the ones before.
void PresetHandler::removeOnLoadMidiMsgAssignment(unsigned int messageIndex)
{
    sendPresetMessage(PresetMessageHelper::getRemoveOnLoadMidiMsgAssignment(messageIndex));
}

// Published from the model like the pedal functions, without a request to the device.
void PresetHandler::getOnLoadMidiMsgAssignments()
{
    mFacade.onLoadMidiMsgAssignmentsUpdated(mModels.currentPresetModel.onLoadMidiMsgAssignments);
}

// The reports below are passed on even when the model refused them (an unknown pedal, an index out of
// range, a sixth MIDI message): the device holds what it reports, and the views follow the device.

void PresetHandler::handleExpPedalAssignmentAdded(const ExpPedalAssignmentAdded& report)
{
    // An unreadable text stops the report here, before the model and the views. That differs from
    // a readable one the model refuses, which still reaches the views.
    auto function = readExpPedalFunction(report.exppedalfuncjson());
    if (!function) {
        return;
    }
    // The cast does not check the number, so a pedal unknown here goes on unchanged to the model
    // and the views.
    const auto pedal = static_cast<ExpPedalType>(report.exppedaltypeenum());
    mModels.currentPresetModel.expPedalAssignments.addAssignment(pedal, *function);
    mFacade.ExpPedalAssignmentAdded(pedal, *function);
}

void PresetHandler::handleExpPedalAssignmentChanged(const ExpPedalAssignmentChanged& report)
{
    // Read before the index is used, so a text that cannot be parsed leaves the existing
    // assignment as it was.
    auto function = readExpPedalFunction(report.functionjson());
    if (!function) {
        return;
    }
    const auto pedal = static_cast<ExpPedalType>(report.exppedaltypeenum());
    mModels.currentPresetModel.expPedalAssignments.changeAssignment(pedal, report.functionindex(), *function);
    // The model gets the index as the message holds it; the views take it as an int.
    mFacade.ExpPedalAssignmentChanged(pedal, static_cast<int>(report.functionindex()), *function);
}

void PresetHandler::handleExpPedalAssignmentRemoved(const ExpPedalAssignmentRemoved& report)
{
    const auto pedal = static_cast<ExpPedalType>(report.exppedaltypeenum());
    // A removal carries no JSON, so there is nothing to parse and the report is always passed on.
    mModels.currentPresetModel.expPedalAssignments.removeAssignment(pedal, report.functionindex());
    mFacade.ExpPedalAssignmentRemoved(pedal, static_cast<int>(report.functionindex()));
}

void PresetHandler::handleExpAutoOffTimeSet(const ExpAutoOffTimeSet& report)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    // Stored first and then published from the model, so the views show exactly what is kept.
    model.expAutoOffTime = report.expautoofftimems();
    mFacade.ExpAutoOffTimeSet(model.expAutoOffTime);
}

void PresetHandler::handleOnLoadMidiMsgAssignmentAdded(const OnLoadMidiMsgAssignmentAdded& report)
{
    const auto message = readOnLoadMidiMessage(report.onloadmidimsgfuncjson());
    if (!message) {
        return;
    }
    // Updated ahead of the callback, so a listener that asks for the full list from there gets it
    // with this report already applied.
    mModels.currentPresetModel.onLoadMidiMsgAssignments.addAssignment(*message);
    mFacade.onLoadMidiMsgAssignmentAdded(*message);
}

void PresetHandler::handleOnLoadMidiMsgAssignmentChanged(const OnLoadMidiMsgAssignmentChanged& report)
{
    const auto message = readOnLoadMidiMessage(report.messagejson());
    if (!message) {
        return;
    }
    // The index goes unchecked to the model here and on to the views.
    mModels.currentPresetModel.onLoadMidiMsgAssignments.changeAssignment(report.messageindex(), *message);
    mFacade.onLoadMidiMsgAssignmentChanged(report.messageindex(), *message);
}

void PresetHandler::handleOnLoadMidiMsgAssignmentRemoved(const OnLoadMidiMsgAssignmentRemoved& report)
{
    mModels.currentPresetModel.onLoadMidiMsgAssignments.removeAssignment(report.messageindex());
    mFacade.onLoadMidiMsgAssignmentRemoved(report.messageindex());
}

} // namespace zorv
