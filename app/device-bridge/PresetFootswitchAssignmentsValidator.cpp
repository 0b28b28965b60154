#include "device-bridge/PresetFootswitchAssignmentsValidator.h"

#include <QThread>

#include "shell/FxLoopNodeIds.h"
#include "shell/TaskAsEvent.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How the assignment adapter names an effects loop in the functions it reports.
struct LoopReference
{
    std::string groupId;
    std::string nodeId;
};

const LoopReference& fxLoop1Reference()
{
    static const LoopReference reference{groupToString(kFxLoop1NodeId.group), kFxLoop1NodeId.id};
    return reference;
}

const LoopReference& fxLoop2Reference()
{
    static const LoopReference reference{groupToString(kFxLoop2NodeId.group), kFxLoop2NodeId.id};
    return reference;
}

bool switches(const zorv::FtswOnOffFunction& function, const LoopReference& loop)
{
    return std::any_of(function.nodes.begin(), function.nodes.end(),
                       [&loop](const zorv::FtswOnOffFunction::UniqueId& node) {
                           return node.groupId == loop.groupId && node.nodeId == loop.nodeId;
                       });
}

} // namespace

PresetFootswitchAssignmentsValidator::PresetFootswitchAssignmentsValidator() : QObject(nullptr) {}

void PresetFootswitchAssignmentsValidator::setAssignmentOperationsAdapter(
    ExpFtswAssignmentOperationsAdapter* adapter)
{
    if (mAssignmentOperationsAdapter && mAssignmentOperationsAdapter == adapter) {
        return;
    }
    if (mAssignmentOperationsAdapter) {
        disconnect(mAssignmentOperationsAdapter, nullptr, this, nullptr);
    }
    mAssignmentOperationsAdapter = adapter;
    if (!adapter) {
        return;
    }
    // The adapter reports on the device worker: each report is copied there and handed to this object's
    // thread in order, through a hand-over that the thread sanitizer sees. A report made on this object's
    // own thread is taken at once.
    connect(
        adapter, &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentsChanged, this,
        [this](const zorv::FootswitchAssignments& assignments) {
            runHere([this, assignments] { reset(assignments); });
        },
        Qt::DirectConnection);
    connect(
        adapter, &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentChanged, this,
        [this](const AssignmentSlot& slot, const zorv::FootswitchFunction& function) {
            runHere([this, slot, function] { update(slot, function); });
        },
        Qt::DirectConnection);
    connect(
        adapter, &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentCleared, this,
        [this](const AssignmentSlot& slot) { runHere([this, slot] { remove(slot); }); },
        Qt::DirectConnection);
}

void PresetFootswitchAssignmentsValidator::runHere(std::function<void()> work)
{
    if (QThread::currentThread() == thread()) {
        work();
    } else {
        gui_thread::post(this, std::move(work));
    }
}

void PresetFootswitchAssignmentsValidator::reset(const zorv::FootswitchAssignments& assignments)
{
    mFxLoop1Assignments.clear();
    mFxLoop2Assignments.clear();
    for (unsigned address = 0; address < zorv::FootswitchAssignments::ADDRESS_COUNT; ++address) {
        const auto footswitch = static_cast<zorv::FootswitchAddress>(address);
        const unsigned count = assignments.getAssignmentCount(footswitch);
        for (unsigned index = 0; index < count; ++index) {
            if (const auto function = assignments.getAssignment(footswitch, index)) {
                update(AssignmentSlot{footswitch, index}, function->get());
            }
        }
    }
}

void PresetFootswitchAssignmentsValidator::update(const AssignmentSlot& slot,
                                                  const zorv::FootswitchFunction& function)
{
    mFxLoop1Assignments.erase(slot);
    mFxLoop2Assignments.erase(slot);
    const auto* onOff = std::get_if<zorv::FtswOnOffFunction>(&function);
    if (!onOff) {
        return;
    }
    if (switches(*onOff, fxLoop1Reference())) {
        mFxLoop1Assignments[slot] = *onOff;
    }
    if (switches(*onOff, fxLoop2Reference())) {
        mFxLoop2Assignments[slot] = *onOff;
    }
}

void PresetFootswitchAssignmentsValidator::remove(const AssignmentSlot& slot)
{
    // The device moves the footswitch's later functions up by one: so do their slots here, or a later
    // repair would clear or overwrite the function that now stands at a remembered slot.
    for (Assignments* assignments : {&mFxLoop1Assignments, &mFxLoop2Assignments}) {
        assignments->erase(slot);
        Assignments shifted;
        for (auto& [kept, function] : *assignments) {
            AssignmentSlot moved = kept;
            if (kept.footswitchAddress == slot.footswitchAddress && kept.functionIndex > slot.functionIndex) {
                --moved.functionIndex;
            }
            shifted.emplace(moved, std::move(function));
        }
        assignments->swap(shifted);
    }
}

void PresetFootswitchAssignmentsValidator::onFxLoop1Removed()
{
    handleFxLoopRemoving(mFxLoop1Assignments, fxLoop1Reference().nodeId);
}

void PresetFootswitchAssignmentsValidator::onFxLoop2Removed()
{
    handleFxLoopRemoving(mFxLoop2Assignments, fxLoop2Reference().nodeId);
}

void PresetFootswitchAssignmentsValidator::handleFxLoopRemoving(const Assignments& assignments,
                                                                const std::string& loopNodeId) const
{
    // The maps stay as they are: the device's answers to the repair bring them up to date.
    std::vector<std::pair<AssignmentSlot, zorv::FtswOnOffFunction>> repairs;
    repairs.reserve(assignments.size());
    for (const auto& [slot, function] : assignments) {
        zorv::FtswOnOffFunction reduced = function;
        // Whatever group names it: a node of that id is gone from the chain.
        reduced.nodes.erase(std::remove_if(reduced.nodes.begin(), reduced.nodes.end(),
                                           [&loopNodeId](const zorv::FtswOnOffFunction::UniqueId& node) {
                                               return node.nodeId == loopNodeId;
                                           }),
                            reduced.nodes.end());
        repairs.emplace_back(slot, std::move(reduced));
    }
    // A clear moves the footswitch's later functions up on the device: the highest index of each footswitch
    // goes first, so that every repair still finds its function at the slot it names.
    std::sort(repairs.begin(), repairs.end(), [](const auto& left, const auto& right) {
        if (left.first.footswitchAddress != right.first.footswitchAddress) {
            return left.first.footswitchAddress < right.first.footswitchAddress;
        }
        return left.first.functionIndex > right.first.functionIndex;
    });
    ExpFtswAssignmentOperationsAdapter* const adapter = mAssignmentOperationsAdapter.data();
    if (!adapter) {
        return;
    }
    for (auto& [slot, reduced] : repairs) {
        if (reduced.nodes.empty()) {
            adapter->clearPresetFootswitchAssignment(slot);
        } else {
            adapter->setPresetFootswitchAssignment(slot, zorv::FootswitchFunction(std::move(reduced)), false);
        }
    }
}
