/*
 * Carries single-parameter changes of the current preset between the views, the model and the
 * device. A change made here is translated from display to wire form, written to the model, shown
 * at once, sent, and then remembered as pending until the device echoes it. A report from the
 * device either ends such a wait or is applied to the model, translated back to a display value
 * and published. The pending list ties the two directions together, so code that sends a value
 * must decide whether its echo should be swallowed or handled in full. A second, smaller part
 * keeps the list of active display parameters, which is shared under the model's state mutex and
 * published only after that lock is released.
 */
#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include "ParameterChanged.pb.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <variant>

namespace zorv {

namespace {

// Nodes of this group sit directly in the top-level host, so findQuarneId skips the group step for
// it.
constexpr const char* kSplitMixGroup = "SplitMix";

// A report of the device in the record the model reads, made from a local change.
ParameterChanged makeRecord(const std::string& groupId, const std::string& nodeId,
                            const std::string& parameterId, const WireValueVariant& value)
{
    ParameterChanged record;
    record.set_groupid(groupId);
    record.set_nodeid(nodeId);
    record.set_parameterid(parameterId);
    // The type of the wire value picks the setter, and with it the case a reader of the record
    // sees in value_case(). The last branch takes whatever is not int, float or string, so a
    // further alternative in WireValueVariant would land in the bool setter unless it gets a
    // branch of its own.
    std::visit(
        [&record](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, int>) {
                record.set_intval(member);
            } else if constexpr (std::is_same_v<Member, float>) {
                record.set_floatval(member);
            } else if constexpr (std::is_same_v<Member, std::string>) {
                record.set_stringval(member);
            } else {
                record.set_boolval(member);
            }
        },
        value);
    return record;
}

// Used for log lines only.
const char* kindName(const WireValueVariant& value)
{
    // The index of the variant selects the name, so the order here must be that of the
    // alternatives in WireValueVariant: index 0 gives "int", index 3 gives "bool". An alternative
    // added there needs an entry here, or the read goes past the end of the table.
    static constexpr const char* kNames[] = {"int", "float", "string", "bool"};
    return kNames[value.index()];
}

} // namespace

// Reports on these parameters are dropped at the top of handleParameterChanged, before the pending
// list, the model or the views see them. The set filters reports alone: changeParameter does not
// consult it.
const std::set<std::string> PresetHandler::nonUiParameters = {
    "clipState", "muteInput", "muteOutput", "tapTime", "tapTimeBPM", "tapTimeBPMSeamless"};

// Resolves a node in one or two steps. For the group "SplitMix" the node is asked of the host
// itself; for another group the group is asked of the host first and the node of that group
// second. Failure is told by an exception, and the callers here catch std::out_of_range for it.
std::string PresetHandler::findQuarneId(const std::string& groupId, const std::string& nodeId)
{
    DspUnitHostZQV& host = mModels.currentPresetModel.host;
    if (groupId == kSplitMixGroup) {
        return host.getNodeDspUnit(nodeId)->getQuarneId();
    }
    // An id can name a plain unit instead of a group, and the cast then gives null. Turning that
    // into std::out_of_range lets the callers treat it like a node that cannot be found.
    auto* group = dynamic_cast<DspUnitHost*>(host.getNodeDspUnit(groupId));
    if (group == nullptr) {
        throw std::out_of_range("not a group of the graph");
    }
    return group->getNodeDspUnit(nodeId)->getQuarneId();
}

// Runs in a fixed order: find the unit, translate to wire form, render that back for display,
// update the model, tell the views, send, remember. A failure in the first two steps ends the call
// with nothing shown or sent, since there is no wire value to send; a failure in the next two is
// only logged.
void PresetHandler::changeParameter(GroupId groupId, const std::string& nodeId,
                                    const std::string& parameterId, const DisplayDataVariant& displayData)
{
    const std::string group = toString(groupId);
    std::string quarneId;
    try {
        quarneId = findQuarneId(group, nodeId);
    } catch (const std::out_of_range&) {
        ZQ_ERROR("Failed to get node. groupId: %s, nodeId: %s, quarneId: %s, parameterId: %s", group.c_str(),
                 nodeId.c_str(), quarneId.c_str(), parameterId.c_str());
        return;
    }

    CurrentPresetModel& model = mModels.currentPresetModel;
    WireValueVariant wireValue;
    // Assigned inside the try but declared outside, because the rendering, the model record and
    // the message below all start from this one value.
    try {
        wireValue = model.translator.getParameterWireValue(quarneId, parameterId, displayData);
    } catch (const Exception& e) {
        ZQ_ERROR("Failed to translate display value to wire value. groupId: %s, nodeId: %s, quarneId: %s, "
                 "parameterId: %s. %s",
                 group.c_str(), nodeId.c_str(), quarneId.c_str(), parameterId.c_str(), e.what());
        return;
    }

    ZQ_INFO(TAG, "Sending parameter with %s value", kindName(wireValue));

    // What the views get is the translator's rendering of the value sent, which may differ from what the
    // caller asked for (a value between two steps, for example). Should the rendering or the model fail,
    // the caller's own value is shown and the change still goes out: the device decides in the end.
    DisplayDataVariant shown = displayData;
    try {
        shown = model.translator.getParameterDisplayValue(quarneId, parameterId, wireValue);
    } catch (const std::exception& e) {
        ZQ_ERROR("Failed to translate wire value to display value. groupId: %s, nodeId: %s, quarneId: %s, "
                 "parameterId: %s. %s",
                 group.c_str(), nodeId.c_str(), quarneId.c_str(), parameterId.c_str(), e.what());
    }
    // Kept apart from the rendering above so that a failure there does not keep the model from
    // getting the value. Within this block the order counts: when setParameter throws, the change
    // is not noted for accounts either.
    try {
        ParameterChanged record = makeRecord(group, nodeId, parameterId, wireValue);
        model.setParameter(record);
        noteChangeForAccounts(record);
    } catch (const std::exception& e) {
        ZQ_ERROR("Failed to set parameter. groupId: %s, nodeId: %s, parameterId: %s. %s", group.c_str(),
                 nodeId.c_str(), parameterId.c_str(), e.what());
    }

    // The last argument is true for a change made here; handleParameterChanged passes false for
    // one the device reported.
    mFacade.ParameterChanged(group, nodeId, parameterId, shown, true);

    // The visit hands over the value in its own type, so the message is built for the kind that
    // the translator chose, not for the kind of the display value.
    std::visit(
        [&](const auto& value) {
            sendPresetMessage(PresetMessageHelper::getChangeParameter(group, nodeId, parameterId, value));
        },
        wireValue);

    // Added last, so a send that throws leaves no entry waiting for an echo that cannot come.
    // Entries are not merged: three quick changes of one parameter leave three entries, and each
    // echo takes away one.
    mPendingParameterChanges.push_back({group, nodeId, parameterId});
}

// Sends a value that is already in wire form and leaves the model and the views alone. Dropping
// the pending entries of the parameter first means that the device's echo finds none, so
// handleParameterChanged treats it as news, writes it to the model and publishes it.
void PresetHandler::changeParameterWire(const std::string& groupId, const std::string& nodeId,
                                        const std::string& parameterId, bool value)
{
    removeLocalParameterChangeEntries(groupId, nodeId, parameterId);
    sendPresetMessage(PresetMessageHelper::getChangeParameter(groupId, nodeId, parameterId, value));
}

// Same path as the bool overload; the argument's type decides the kind of value the message
// carries, so a caller has to pass the type the parameter has on the wire.
void PresetHandler::changeParameterWire(const std::string& groupId, const std::string& nodeId,
                                        const std::string& parameterId, int value)
{
    removeLocalParameterChangeEntries(groupId, nodeId, parameterId);
    sendPresetMessage(PresetMessageHelper::getChangeParameter(groupId, nodeId, parameterId, value));
}

// A double argument fits the bool, int and float overloads equally well and does not compile;
// callers need a float literal or a cast.
void PresetHandler::changeParameterWire(const std::string& groupId, const std::string& nodeId,
                                        const std::string& parameterId, float value)
{
    removeLocalParameterChangeEntries(groupId, nodeId, parameterId);
    sendPresetMessage(PresetMessageHelper::getChangeParameter(groupId, nodeId, parameterId, value));
}

// A caller must pass a real std::string. For a string literal C++ prefers the built-in
// pointer-to-bool conversion over building a std::string, so the bool overload would be chosen and
// true would be sent.
void PresetHandler::changeParameterWire(const std::string& groupId, const std::string& nodeId,
                                        const std::string& parameterId, const std::string& value)
{
    removeLocalParameterChangeEntries(groupId, nodeId, parameterId);
    sendPresetMessage(PresetMessageHelper::getChangeParameter(groupId, nodeId, parameterId, value));
}

// Removes every entry of the parameter, unlike an echo, which removes just one. With no match the
// list stays as it is.
void PresetHandler::removeLocalParameterChangeEntries(const std::string& groupId, const std::string& nodeId,
                                                      const std::string& parameterId)
{
    const auto matches = [&](const PendingParameterChange& entry) {
        return entry.groupId == groupId && entry.nodeId == nodeId && entry.parameterId == parameterId;
    };
    // remove_if only moves the kept entries to the front, in their old order, and returns where
    // they end; the erase then cuts off the rest.
    mPendingParameterChanges.erase(
        std::remove_if(mPendingParameterChanges.begin(), mPendingParameterChanges.end(), matches),
        mPendingParameterChanges.end());
}

// A report takes one of three ways. An ignored parameter ends it at once; an echo of a pending
// change only confirms what is already in the model and on the views; anything else is the
// device's decision and is applied and published. A report with our own originator id but no
// pending entry, as after changeParameterWire, goes the third way.
void PresetHandler::handleParameterChanged(const ParameterChanged& report)
{
    ZQ_INFO(TAG, "Handling ParameterChanged message.");
    const std::string& groupId = report.groupid();
    const std::string& nodeId = report.nodeid();
    const std::string& parameterId = report.parameterid();
    // This comes before the originator check, so a report on such a parameter does not clear the
    // pending list even when another client caused it.
    if (nonUiParameters.count(parameterId) != 0) {
        return;
    }

    CurrentPresetModel& model = mModels.currentPresetModel;
    if (report.originatorid() == model.originatorId) {
        // New entries go to the back, so the first match is the oldest change of this parameter,
        // the one whose echo is due first.
        const auto echo = std::find_if(mPendingParameterChanges.begin(), mPendingParameterChanges.end(),
                                       [&](const PendingParameterChange& entry) {
                                           return entry.groupId == groupId && entry.nodeId == nodeId &&
                                                  entry.parameterId == parameterId;
                                       });
        if (echo != mPendingParameterChanges.end()) {
            // Applied and shown when it was made here; a wait for the device's word on it ends. Once no later
            // change of it waits for its echo, the device holds what is shown: no refusal's answer has its
            // fate to tell any more. A later change still on its way keeps it for the answer.
            mPendingParameterChanges.erase(echo);
            // Looks again after the erase, which has made the iterator invalid. With two changes
            // of one parameter on the way, the first echo leaves one entry and settled is false;
            // the second leaves none and settled is true.
            const bool settled =
                std::none_of(mPendingParameterChanges.begin(), mPendingParameterChanges.end(),
                             [&](const PendingParameterChange& entry) {
                                 return entry.groupId == groupId && entry.nodeId == nodeId &&
                                        entry.parameterId == parameterId;
                             });
            if (settled) {
                forgetChangedSinceAccount(groupId, nodeId, parameterId);
            }
            mFacade.ParameterChangeConfirmed(groupId, nodeId, parameterId, settled);
            return;
        }
    } else {
        // Another client changed the preset: the device's order of changes now decides, so no echo of ours
        // may hide what it reports.
        mPendingParameterChanges.clear();
    }

    // The device's word on the parameter: a refusal's answer to come has no change made here to account
    // for on it.
    forgetChangedSinceAccount(groupId, nodeId, parameterId);

    // What is published when the report carries no value or when one of the steps below throws.
    DisplayDataVariant displayData = KnobDisplayData{};
    // The model takes the report before the value is translated, so a failed translation still
    // leaves the device's value in the model. The catches for std::out_of_range and std::bad_cast
    // must stay ahead of the one for std::exception, their base, which would otherwise take them
    // first.
    try {
        model.setParameter(report);
        const std::string quarneId = findQuarneId(groupId, nodeId);
        // Reading the member that value_case() names matters: protobuf getters return a default
        // such as 0 for a member that is not set, which would look like a real value.
        switch (report.value_case()) {
        case ParameterChanged::kIntVal:
            displayData = model.translator.getParameterDisplayValue(quarneId, parameterId, report.intval());
            break;
        case ParameterChanged::kFloatVal:
            displayData = model.translator.getParameterDisplayValue(quarneId, parameterId, report.floatval());
            break;
        case ParameterChanged::kStringVal:
            displayData =
                model.translator.getParameterDisplayValue(quarneId, parameterId, report.stringval());
            break;
        case ParameterChanged::kBoolVal:
            displayData = model.translator.getParameterDisplayValue(quarneId, parameterId, report.boolval());
            break;
        case ParameterChanged::VALUE_NOT_SET:
            break;
        }
    } catch (const std::out_of_range&) {
        ZQ_ERROR("Error setting parameter. GroupID: %s, NodeID: %s, ParameterID: %s", groupId.c_str(),
                 nodeId.c_str(), parameterId.c_str());
    } catch (const std::bad_cast&) {
        ZQ_ERROR("Parameter did not match given type. GroupID: %s, NodeID: %s, ParameterID: %s, Type: %d",
                 groupId.c_str(), nodeId.c_str(), parameterId.c_str(), static_cast<int>(report.value_case()));
    } catch (const Exception&) {
        ZQ_WARN("Parameter %s not in CDD.", parameterId.c_str());
    } catch (const std::exception& e) {
        // A parameter the unit does not have: still published, with the unknown value.
        ZQ_ERROR("Error setting parameter. GroupID: %s, NodeID: %s, ParameterID: %s. %s", groupId.c_str(),
                 nodeId.c_str(), parameterId.c_str(), e.what());
    }

    // Only meter values are kept in the active list. The store is done before publishing, so a
    // listener that reads getActiveDisplayParameters in its callback finds the new value there.
    if (std::holds_alternative<MeterDisplayData>(displayData)) {
        setActiveDisplayParameterValue(toGroupId(groupId), nodeId, parameterId, displayData);
    }
    mFacade.ParameterChanged(groupId, nodeId, parameterId, displayData, false);
}

// Appends without looking for an entry already there, so activating the same parameter twice lists
// it twice. The views get the whole list each time, not just the addition.
void PresetHandler::activateDisplayParameter(GroupId groupId, const std::string& nodeId,
                                             const std::string& parameterId,
                                             const DisplayDataVariant& displayData)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    std::vector<DisplayParameterData> active;
    {
        // The list is copied under the lock and published after it. std::mutex is not recursive,
        // so a listener that called getActiveDisplayParameters from the callback would block for
        // good if the lock were still held.
        std::lock_guard<std::mutex> lock(model.stateMutex);
        // The parameter id comes before the node id here, the reverse of the argument order. Both
        // are strings, so the compiler would not notice a swap.
        model.activeDisplayParameters.push_back({parameterId, nodeId, groupId, displayData});
        active = model.activeDisplayParameters;
    }
    mFacade.DisplayParametersChanged(std::move(active));
}

// The empty list is published even when nothing was active.
void PresetHandler::clearDisplayParameters()
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        model.activeDisplayParameters.clear();
    }
    mFacade.DisplayParametersChanged(std::vector<DisplayParameterData>());
}

// Writes the value into the first entry that matches in group, node and parameter; a parameter
// that is not active is passed over silently. It tells nobody, as its caller publishes the value
// itself.
void PresetHandler::setActiveDisplayParameterValue(GroupId groupId, const std::string& nodeId,
                                                   const std::string& parameterId,
                                                   const DisplayDataVariant& displayData)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    // Held over the search and the write together, so the entry cannot be removed by
    // clearDisplayParameters in between.
    std::lock_guard<std::mutex> lock(model.stateMutex);
    for (DisplayParameterData& entry : model.activeDisplayParameters) {
        if (entry.groupId == groupId && entry.nodeId == nodeId && entry.id == parameterId) {
            entry.displayData = displayData;
            return;
        }
    }
}

// Returns a copy, made before the lock is released, so the caller can walk it while the list
// changes. Changes to the copy do not reach the model.
std::vector<DisplayParameterData> PresetHandler::getActiveDisplayParameters() const
{
    const CurrentPresetModel& model = mModels.currentPresetModel;
    std::lock_guard<std::mutex> lock(model.stateMutex);
    return model.activeDisplayParameters;
}

// Resolves and translates like changeParameter but only asks: the model, the views and the pending
// list stay untouched, so no echo is expected for it.
void PresetHandler::requestDisplayParameter(GroupId groupId, const std::string& nodeId,
                                            const std::string& parameterId,
                                            const DisplayDataVariant& displayData)
{
    const std::string group = toString(groupId);
    std::string quarneId;
    try {
        quarneId = findQuarneId(group, nodeId);
    } catch (const std::out_of_range&) {
        ZQ_ERROR("Failed to get node. groupId: %s, nodeId: %s, quarneId: %s, parameterId: %s", group.c_str(),
                 nodeId.c_str(), quarneId.c_str(), parameterId.c_str());
        return;
    }
    WireValueVariant wireValue;
    // Without a wire value there is nothing to ask with, so a failed translation ends the call
    // after the error line.
    try {
        wireValue =
            mModels.currentPresetModel.translator.getParameterWireValue(quarneId, parameterId, displayData);
    } catch (const Exception& e) {
        ZQ_ERROR("Failed to translate display value to wire value. groupId: %s, nodeId: %s, quarneId: %s, "
                 "parameterId: %s. %s",
                 group.c_str(), nodeId.c_str(), quarneId.c_str(), parameterId.c_str(), e.what());
        return;
    }
    ZQ_INFO(TAG, "Requesting parameter with %s value", kindName(wireValue));
    std::visit(
        [&](const auto& value) {
            sendPresetMessage(
                PresetMessageHelper::getRequestDisplayParameter(group, nodeId, parameterId, value));
        },
        wireValue);
}

} // namespace zorv
