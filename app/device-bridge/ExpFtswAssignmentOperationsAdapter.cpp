/*
 * Sends changes of expression pedal and footswitch assignments to the connected device, and passes
 * its reports on as Qt signals while keeping copies of the assignments. On/off functions of the
 * effects loops change their group name at this border: FxLoop on the way out, G1 on the way in. A
 * change is recorded as pending before it is sent, and a reported single change takes one record
 * off. A report that finds no record counts as an edit from elsewhere and is announced, unless
 * announcements are suppressed. When a node's id changes, restoreAssignments sends the affected
 * lists again from the copies. mMutex guards the copies and the pending records.
 */
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"

#include "Connection/CalvexVexa.h"
#include "shell/TaskAsEvent.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const std::string kFxLoop1NodeId = "ACD_FxLoop1";
const std::string kFxLoop2NodeId = "ACD_FxLoop2";
// The device's group of the effects-loop nodes, and the application's.
const std::string kDeviceFxLoopGroup = "FxLoop";
const std::string kAppFxLoopGroup = "G1";

// Recognises a loop by node id alone, because the group is the very thing that differs between the
// two sides.
bool isFxLoop(const std::string& nodeId)
{
    return nodeId == kFxLoop1NodeId || nodeId == kFxLoop2NodeId;
}

// Only on/off functions name the effects loops by group: a parameter function of a loop goes as it is.
void setFxLoopGroup(zorv::ExpressionPedalFunction& function, const std::string& group)
{
    // The old group is overwritten without being looked at, so the same call serves both
    // directions and repeating it changes nothing. An on/off function for ACD_FxLoop1 in G1 leaves
    // in FxLoop; one for another node keeps its group.
    if (auto* onOff = std::get_if<zorv::ExpOnOffFunction>(&function)) {
        if (isFxLoop(onOff->nodeId)) {
            onOff->groupId = group;
        }
    }
}

// A footswitch's on/off function can hold several nodes, so each is judged by itself: with one
// loop node and one ordinary node, only the loop's group changes.
void setFxLoopGroup(zorv::FootswitchFunction& function, const std::string& group)
{
    if (auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&function)) {
        for (zorv::FtswOnOffFunction::UniqueId& node : onOff->nodes) {
            if (isFxLoop(node.nodeId)) {
                node.groupId = group;
            }
        }
    }
}

// The pointer leads into the object passed in. When that is a member of the adapter, use it only
// while mMutex is held, and check it for null when the type came from the device.
zorv::ExpPedalAssignments::FunctionList* listOf(zorv::ExpPedalAssignments& assignments,
                                                zorv::ExpPedalType type)
{
    switch (type) {
    case zorv::ExpPedalType::ToeSwitch:
        return &assignments.toe;
    case zorv::ExpPedalType::Exp1:
        return &assignments.exp1;
    case zorv::ExpPedalType::Exp2:
        return &assignments.exp2;
    case zorv::ExpPedalType::ExpMidi1:
        return &assignments.midiExp1;
    case zorv::ExpPedalType::ExpMidi2:
        return &assignments.midiExp2;
    }
    // A value the device sent that names no pedal.
    return nullptr;
}

// Group and node must both match. A function that is neither on/off nor a parameter gives false,
// so it never marks a list as affected.
bool refersTo(const zorv::ExpressionPedalFunction& function, const std::string& groupId,
              const std::string& nodeId)
{
    if (const auto* onOff = std::get_if<zorv::ExpOnOffFunction>(&function)) {
        return onOff->groupId == groupId && onOff->nodeId == nodeId;
    }
    if (const auto* param = std::get_if<zorv::ExpParamFunction>(&function)) {
        return param->groupId == groupId && param->nodeId == nodeId;
    }
    return false;
}

bool refersTo(const zorv::FtswOnOffFunction::UniqueId& node, const std::string& groupId,
              const std::string& nodeId)
{
    return node.groupId == groupId && node.nodeId == nodeId;
}

// One matching node among those of an on/off function is enough.
bool refersTo(const zorv::FootswitchFunction& function, const std::string& groupId, const std::string& nodeId)
{
    if (const auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&function)) {
        return std::any_of(
            onOff->nodes.begin(), onOff->nodes.end(),
            [&](const zorv::FtswOnOffFunction::UniqueId& node) { return refersTo(node, groupId, nodeId); });
    }
    if (const auto* param = std::get_if<zorv::FtswParameterChangeFunction>(&function)) {
        return param->groupId == groupId && param->nodeId == nodeId;
    }
    return false;
}

// Points the function's first reference to the old node at the new one.
void repoint(zorv::FootswitchFunction& function, const std::string& groupId, const std::string& oldNodeId,
             const std::string& newNodeId)
{
    // With the nodes A, B, A and a change from A to N, the result is N, B, A. If no node matches,
    // the function stays as it was.
    if (auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&function)) {
        const auto node = std::find_if(onOff->nodes.begin(), onOff->nodes.end(),
                                       [&](const zorv::FtswOnOffFunction::UniqueId& candidate) {
                                           return refersTo(candidate, groupId, oldNodeId);
                                       });
        if (node != onOff->nodes.end()) {
            node->nodeId = newNodeId;
        }
        return;
    }
    if (auto* param = std::get_if<zorv::FtswParameterChangeFunction>(&function)) {
        // The match is tested here, so restoreFootswitchAssignments can call this for each
        // function of a list, including those that refer to other nodes.
        if (param->groupId == groupId && param->nodeId == oldNodeId) {
            param->nodeId = newNodeId;
        }
    }
}

// Unlike the footswitch version this one tests nothing and overwrites the node id, so the caller
// must have checked refersTo first.
void repoint(zorv::ExpressionPedalFunction& function, const std::string& newNodeId)
{
    if (auto* onOff = std::get_if<zorv::ExpOnOffFunction>(&function)) {
        onOff->nodeId = newNodeId;
    } else if (auto* param = std::get_if<zorv::ExpParamFunction>(&function)) {
        param->nodeId = newNodeId;
    }
}

} // namespace

ExpFtswAssignmentOperationsAdapter::ExpFtswAssignmentOperationsAdapter() : QObject(nullptr)
{
    // Receivers on other threads get the reports queued, which needs the types by the names the signals
    // declare; registering here keeps that independent of what the application registered at start.
    qRegisterMetaType<zorv::ExpPedalAssignments>("zorv::ExpPedalAssignments");
    qRegisterMetaType<ExpPedalAssignmentSlot>("ExpPedalAssignmentSlot");
    qRegisterMetaType<zorv::ExpressionPedalFunction>("zorv::ExpressionPedalFunction");
    qRegisterMetaType<zorv::ExpPedalType>("zorv::ExpPedalType");
    qRegisterMetaType<zorv::FootswitchAssignments>("zorv::FootswitchAssignments");
    qRegisterMetaType<AssignmentSlot>("AssignmentSlot");
    qRegisterMetaType<zorv::FootswitchFunction>("zorv::FootswitchFunction");

    // Only configured here; suppressNotificationsForSomeTime starts it.
    mSuppressionTimer.setInterval(kSuppressionIntervalMs);
    mSuppressionTimer.setTimerType(Qt::PreciseTimer);
    mSuppressionTimer.setSingleShot(false);
    // Lowering the flag depends on the event loop of this object's thread. Without a running loop,
    // suppression would last until a preset is loaded.
    connect(
        &mSuppressionTimer, &QTimer::timeout, this, [this] { mNotificationsSuppressed = false; },
        Qt::QueuedConnection);
}

ExpFtswAssignmentOperationsAdapter::~ExpFtswAssignmentOperationsAdapter()
{
    // The slots attached in setDevice are wrapped by this gate. It is closed first, and the
    // connections are then ended from the last to the first.
    mGate.close();
    while (!mConnections.empty()) {
        mConnections.pop_back();
    }
}

void ExpFtswAssignmentOperationsAdapter::setDevice(zorv::CalvexVexa* device)
{
    // Passing the current device again returns early. A second set of connections would handle
    // each report twice, and so take two pending records for one answer. Null ends the connections
    // and leaves the request methods returning without effect. mConnections has no lock, so calls
    // to this method must not overlap.
    zorv::CalvexVexa* const previous = mDevice.exchange(device);
    if (device == previous) {
        return;
    }
    // Last made, first ended.
    while (!mConnections.empty()) {
        mConnections.pop_back();
    }
    if (!device) {
        return;
    }
    zorv::PresetInterface& preset = device->mPresetInterface;
    // Connect device signals through this helper only: it puts the slot behind the gate and stores
    // the connection, which is what lets a change of device or the destructor end it.
    const auto attach = [this](auto& signal, auto slot) {
        mConnections.emplace_back(signal.connect(mGate.guard(std::move(slot))));
    };
    attach(preset.ExpPedalAssignmentsUpdated, [this](zorv::ExpPedalAssignments assignments) {
        onExpPedalAssignmentsUpdated(std::move(assignments));
    });
    attach(preset.ExpPedalAssignmentChanged,
           [this](zorv::ExpPedalType type, int index, zorv::ExpressionPedalFunction function) {
               onExpPedalAssignmentChanged(type, index, std::move(function));
           });
    attach(preset.ExpPedalAssignmentAdded,
           [this](zorv::ExpPedalType type, zorv::ExpressionPedalFunction function) {
               onExpPedalAssignmentAdded(type, std::move(function));
           });
    attach(preset.ExpPedalAssignmentRemoved,
           [this](zorv::ExpPedalType type, int index) { onExpPedalAssignmentRemoved(type, index); });
    attach(preset.FootswitchAssignmentsChanged, [this](zorv::FootswitchAssignments assignments) {
        onFootswitchAssignmentsChanged(std::move(assignments));
    });
    // The function arrives by reference and is copied into the handler's own parameter, where its
    // group can be rewritten.
    attach(preset.FootswitchAssignmentChanged, [this](zorv::FootswitchAddress address, unsigned int index,
                                                      const zorv::FootswitchFunction& function) {
        onFootswitchAssignmentChanged(address, index, function);
    });
    attach(preset.FootswitchAssignmentCleared, [this](zorv::FootswitchAddress address, unsigned int index) {
        onFootswitchAssignmentCleared(address, index);
    });
    // The device rewrites assignments on its own after these; the arguments do not matter.
    const auto suppress = [this](auto&&...) { suppressNotificationsForSomeTime(); };
    attach(preset.NodeReplaced, suppress);
    attach(preset.NodeMoved, suppress);
    attach(preset.NodeRemoved, suppress);
    attach(preset.FxLoop1EnableChanged, suppress);
    attach(preset.FxLoop2EnableChanged, suppress);
    attach(preset.PresetLoaded, [this](auto&&...) { onPresetLoaded(); });
}

void ExpFtswAssignmentOperationsAdapter::requestExpPedalAssignments(bool notify)
{
    // The pointer is loaded once, so the null test and the call below use the same device even if
    // setDevice runs in between.
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    // Set before the request goes out, so that the answer finds the right value. Without a device
    // the flag is left alone.
    mNotifyExpPedalAssignmentsUpdate = notify;
    device->mPresetInterface.getExpPedalAssignments();
}

void ExpFtswAssignmentOperationsAdapter::requestFootswitchAssignments(bool notify)
{
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    mNotifyFootswitchAssignmentsUpdate = notify;
    device->mPresetInterface.getFootswitchAssignments();
}

void ExpFtswAssignmentOperationsAdapter::record(PendingRequest request)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mPendingRequests.push_back(request);
}

// Each request is recorded before it is sent, so that its answer always finds it counted.
void ExpFtswAssignmentOperationsAdapter::addExpPedalAssignment(zorv::ExpPedalType type,
                                                               zorv::ExpressionPedalFunction function)
{
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    // Rewrites the parameter, which is this method's own copy; the caller's function keeps the
    // application's group.
    setFxLoopGroup(function, kDeviceFxLoopGroup);
    // The function has no slot until the device has added it.
    record(AssignmentSlot{});
    device->mPresetInterface.addExpPedalAssignment(type, function);
}

void ExpFtswAssignmentOperationsAdapter::changeExpPedalAssignment(const ExpPedalAssignmentSlot& slot,
                                                                  zorv::ExpressionPedalFunction function)
{
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    setFxLoopGroup(function, kDeviceFxLoopGroup);
    record(slot);
    // The slot's index is signed and the device takes an unsigned one. A negative value would turn
    // into a huge index, so callers must pass zero or more.
    device->mPresetInterface.changeExpPedalAssignment(
        slot.expPedalType, static_cast<unsigned int>(slot.functionIndex), function);
}

void ExpFtswAssignmentOperationsAdapter::removeExpPedalAssignment(const ExpPedalAssignmentSlot& slot)
{
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    record(slot);
    device->mPresetInterface.removeExpPedalAssignment(slot.expPedalType,
                                                      static_cast<unsigned int>(slot.functionIndex));
}

void ExpFtswAssignmentOperationsAdapter::setPresetFootswitchAssignment(const AssignmentSlot& slot,
                                                                       zorv::FootswitchFunction function,
                                                                       bool swap)
{
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    setFxLoopGroup(function, kDeviceFxLoopGroup);
    record(slot);
    device->mPresetInterface.setFootswitchAssignment(slot.footswitchAddress, slot.functionIndex, function,
                                                     swap);
}

void ExpFtswAssignmentOperationsAdapter::clearPresetFootswitchAssignment(const AssignmentSlot& slot)
{
    zorv::CalvexVexa* const device = mDevice.load();
    if (!device) {
        return;
    }
    record(slot);
    device->mPresetInterface.clearFootswitchAssignment(slot.footswitchAddress, slot.functionIndex);
}

// Decides whether a reported single change answers a request from here. A pending record is used
// up even during suppression; only a report without one gets as far as the suppression flag.
void ExpFtswAssignmentOperationsAdapter::notifyMessageOrPopRequest()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mPendingRequests.empty()) {
            // Which record goes makes no difference, as only their number is read: after three
            // requests, the first three reports pass without an announcement and the fourth may
            // raise one.
            mPendingRequests.pop_back();
            return;
        }
    }
    if (!mNotificationsSuppressed) {
        emit assignmentsModifiedFromAnotherDevice();
    }
}

// Holds back only assignmentsModifiedFromAnotherDevice; the signals for the single changes still
// go out. A second event half an interval after the first moves the end to about one and a half
// intervals after the first.
void ExpFtswAssignmentOperationsAdapter::suppressNotificationsForSomeTime()
{
    mNotificationsSuppressed = true;
    // The timer belongs to this object's thread; a running timer restarts its count.
    gui_thread::post(this, [this] { mSuppressionTimer.start(); });
}

void ExpFtswAssignmentOperationsAdapter::onPresetLoaded()
{
    // Ends suppression without waiting for the timer, so the next single change that was not
    // requested here is announced again.
    mNotificationsSuppressed = false;
}

void ExpFtswAssignmentOperationsAdapter::onExpPedalAssignmentsUpdated(zorv::ExpPedalAssignments assignments)
{
    // Only the toe switch switches effects loops on and off.
    for (zorv::ExpressionPedalFunction& function : assignments.toe) {
        setFxLoopGroup(function, kAppFxLoopGroup);
    }
    {
        // Both copies start out equal. Later single changes go into mExpPedalAssignments alone,
        // and restoreExpAssignments relies on that difference. The lock ends before the signal,
        // because a directly connected slot that calls a getter would lock mMutex again.
        std::lock_guard<std::mutex> lock(mMutex);
        mExpPedalAssignments = assignments;
        mLastReceivedExpPedalAssignments = assignments;
    }
    // The flag silences one list at most: after requestExpPedalAssignments(false) the next list is
    // stored without a signal and the flag returns to true, so the list after it is emitted.
    if (mNotifyExpPedalAssignmentsUpdate.exchange(true)) {
        emit expPedalAssignmentsUpdated(std::move(assignments));
    }
}

void ExpFtswAssignmentOperationsAdapter::onExpPedalAssignmentChanged(zorv::ExpPedalType type, int index,
                                                                     zorv::ExpressionPedalFunction function)
{
    // Has to come before the lock below, since it takes mMutex itself and a std::mutex cannot be
    // locked twice by one thread.
    notifyMessageOrPopRequest();
    setFxLoopGroup(function, kAppFxLoopGroup);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        zorv::ExpPedalAssignments::FunctionList* list = listOf(mExpPedalAssignments, type);
        // An unknown pedal or an index outside the list leaves the copy as it is, but the signal
        // is emitted all the same. Receivers must therefore check the index against their own
        // list.
        if (list && index >= 0 && static_cast<std::size_t>(index) < list->size()) {
            (*list)[static_cast<std::size_t>(index)] = function;
        }
    }
    emit expPedalAssignmentChanged(ExpPedalAssignmentSlot{type, index}, std::move(function));
}

void ExpFtswAssignmentOperationsAdapter::onExpPedalAssignmentAdded(zorv::ExpPedalType type,
                                                                   zorv::ExpressionPedalFunction function)
{
    notifyMessageOrPopRequest();
    setFxLoopGroup(function, kAppFxLoopGroup);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // The new function goes to the end, so with two functions present it gets index 2. The
        // signal carries no index, and receivers have to append as well.
        if (zorv::ExpPedalAssignments::FunctionList* list = listOf(mExpPedalAssignments, type)) {
            list->push_back(function);
        }
    }
    emit expPedalAssignmentAdded(type, std::move(function));
}

void ExpFtswAssignmentOperationsAdapter::onExpPedalAssignmentRemoved(zorv::ExpPedalType type, int index)
{
    notifyMessageOrPopRequest();
    {
        std::lock_guard<std::mutex> lock(mMutex);
        zorv::ExpPedalAssignments::FunctionList* list = listOf(mExpPedalAssignments, type);
        if (list && index >= 0 && static_cast<std::size_t>(index) < list->size()) {
            // The functions behind it move up by one: removing index 1 from a, b, c leaves c at
            // index 1.
            list->erase(list->begin() + index);
        }
    }
    emit expPedalAssignmentRemoved(ExpPedalAssignmentSlot{type, index});
}

void ExpFtswAssignmentOperationsAdapter::onFootswitchAssignmentsChanged(
    zorv::FootswitchAssignments assignments)
{
    // Covers the on/off functions of all footswitches, so the copy and the signal both hold the
    // application's group.
    for (zorv::FootswitchAssignments::FunctionList& list : assignments.getUnderlying()) {
        for (zorv::FootswitchFunction& function : list) {
            setFxLoopGroup(function, kAppFxLoopGroup);
        }
    }
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mFootswitchAssignments = assignments;
    }
    // Works as for the expression pedals: one silenced list, then the flag is true again.
    if (mNotifyFootswitchAssignmentsUpdate.exchange(true)) {
        emit presetFootswitchAssignmentsChanged(std::move(assignments));
    }
}

void ExpFtswAssignmentOperationsAdapter::onFootswitchAssignmentChanged(zorv::FootswitchAddress address,
                                                                       unsigned int index,
                                                                       zorv::FootswitchFunction function)
{
    notifyMessageOrPopRequest();
    setFxLoopGroup(function, kAppFxLoopGroup);
    // The stored footswitch lists are not touched by a single change or by a clear. They hold what
    // the last whole list brought, plus the node ids rewritten by restoreFootswitchAssignments.
    emit presetFootswitchAssignmentChanged(AssignmentSlot{address, index}, std::move(function));
}

void ExpFtswAssignmentOperationsAdapter::onFootswitchAssignmentCleared(zorv::FootswitchAddress address,
                                                                       unsigned int index)
{
    notifyMessageOrPopRequest();
    emit presetFootswitchAssignmentCleared(AssignmentSlot{address, index});
}

void ExpFtswAssignmentOperationsAdapter::restoreAssignments(const std::string& groupId,
                                                            const std::string& oldNodeId,
                                                            const std::string& newNodeId)
{
    // The group is compared with the stored copies, so for an on/off function of an effects loop
    // it must be the application's name, G1. The requests sent from here are recorded like others,
    // so their answers use up those records and are not announced as edits from elsewhere.
    restoreFootswitchAssignments(groupId, oldNodeId, newNodeId);
    restoreExpAssignments(groupId, oldNodeId, newNodeId);
}

void ExpFtswAssignmentOperationsAdapter::restoreFootswitchAssignments(const std::string& groupId,
                                                                      const std::string& oldNodeId,
                                                                      const std::string& newNodeId)
{
    // Gathered under the lock and sent after it, because sending records a request and that locks
    // mMutex again.
    std::vector<std::pair<AssignmentSlot, zorv::FootswitchFunction>> toSend;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        zorv::FootswitchAssignments::Lists& lists = mFootswitchAssignments.getUnderlying();
        // The position of a list is used as its footswitch address, so the lists must stand in the
        // order of the FootswitchAddress values.
        for (std::size_t address = 0; address < lists.size(); ++address) {
            zorv::FootswitchAssignments::FunctionList& list = lists[address];
            const bool affected =
                std::any_of(list.begin(), list.end(), [&](const zorv::FootswitchFunction& f) {
                    return refersTo(f, groupId, oldNodeId);
                });
            if (!affected) {
                continue;
            }
            // The device may have moved the footswitch's other functions too: the whole list goes again.
            for (std::size_t index = 0; index < list.size(); ++index) {
                repoint(list[index], groupId, oldNodeId, newNodeId);
                // If only the second of three functions refers to the old node, all three are
                // sent, with the indexes 0, 1 and 2. The node id is rewritten in the stored list
                // too, before the copy is taken.
                toSend.emplace_back(AssignmentSlot{static_cast<zorv::FootswitchAddress>(address),
                                                   static_cast<uint32_t>(index)},
                                    list[index]);
            }
        }
    }
    for (auto& [slot, function] : toSend) {
        setPresetFootswitchAssignment(slot, std::move(function), false);
    }
}

void ExpFtswAssignmentOperationsAdapter::restoreExpAssignments(const std::string& groupId,
                                                               const std::string& oldNodeId,
                                                               const std::string& newNodeId)
{
    // listOf has a case for each of these types, which is why its result is used below without a
    // null check.
    static constexpr std::array<zorv::ExpPedalType, 5> kOrder = {
        zorv::ExpPedalType::ToeSwitch, zorv::ExpPedalType::Exp1, zorv::ExpPedalType::Exp2,
        zorv::ExpPedalType::ExpMidi1, zorv::ExpPedalType::ExpMidi2};
    for (const zorv::ExpPedalType type : kOrder) {
        // Set under the lock and used after it, as the removals and additions each lock mMutex to
        // record themselves.
        std::size_t removals = 0;
        zorv::ExpPedalAssignments::FunctionList additions;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            zorv::ExpPedalAssignments::FunctionList& last = *listOf(mLastReceivedExpPedalAssignments, type);
            const bool affected =
                std::any_of(last.begin(), last.end(), [&](const zorv::ExpressionPedalFunction& f) {
                    return refersTo(f, groupId, oldNodeId);
                });
            if (!affected) {
                continue;
            }
            // The device's list is emptied and filled again from the last whole list: single changes since
            // may have moved the functions around.
            removals = listOf(mExpPedalAssignments, type)->size();
            // Changes the stored list itself, so a later restore for the same old node finds no
            // reference left in it, provided that the new id differs.
            for (zorv::ExpressionPedalFunction& function : last) {
                if (refersTo(function, groupId, oldNodeId)) {
                    repoint(function, newNodeId);
                }
            }
            additions = last;
        }
        // Index 0 is right each time, because the remaining functions move up after a removal.
        // With three functions in the current copy and two in the last whole list, three removals
        // and then two additions go out, which makes five pending records.
        for (std::size_t i = 0; i < removals; ++i) {
            removeExpPedalAssignment(ExpPedalAssignmentSlot{type, 0});
        }
        // Sent in list order, since an added function goes to the end. The effects-loop group is
        // chosen by the node id that is now in place: a function moved from a loop in G1 to an
        // ordinary node goes out in G1.
        for (zorv::ExpressionPedalFunction& function : additions) {
            addExpPedalAssignment(type, std::move(function));
        }
    }
}

// Counts the requests that no reported single change has yet taken off.
std::size_t ExpFtswAssignmentOperationsAdapter::pendingRequestCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mPendingRequests.size();
}

bool ExpFtswAssignmentOperationsAdapter::notificationsSuppressed() const
{
    return mNotificationsSuppressed;
}

// Returns a copy made under the lock, which later reports do not alter.
zorv::FootswitchAssignments ExpFtswAssignmentOperationsAdapter::footswitchAssignments() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFootswitchAssignments;
}

// The last whole list, without the single changes reported since, but with the node ids that
// restoreExpAssignments rewrote.
zorv::ExpPedalAssignments ExpFtswAssignmentOperationsAdapter::lastReceivedExpPedalAssignments() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mLastReceivedExpPedalAssignments;
}

// The whole list with later single changes worked in. It changes when the device reports, not when
// a request is sent.
zorv::ExpPedalAssignments ExpFtswAssignmentOperationsAdapter::expPedalAssignments() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mExpPedalAssignments;
}
