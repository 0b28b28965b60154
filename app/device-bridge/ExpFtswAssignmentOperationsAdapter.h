#pragma once

#include "device-bridge/AssignmentSlot.h"
#include "device-bridge/ExpPedalAssignmentMetaTypes.h"
#include "device-bridge/ExpPedalAssignmentSlot.h"
#include "device-bridge/FootswitchAssignmentMetaTypes.h"
#include "device-bridge/SlotGate.h"

#include "Shared/AssignmentTypes.h"
#include "Shared/Signal.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalFunctions.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace zorv {
class CalvexVexa;
} // namespace zorv

// The current preset's expression-pedal and footswitch assignments. Requests go to the device at once; the
// device's reports come back as this object's signals, on the device worker.
//
// Each request is counted until a single-change report answers it, so that the answers to this
// application's own requests are not taken for changes made elsewhere (on the device itself or by another
// client), which are announced with assignmentsModifiedFromAnotherDevice(). A change of the signal chain
// makes the device rewrite assignments on its own: for 500 ms after one, nothing is announced.
//
// The device keeps the effects-loop nodes in a group of their own ("FxLoop"); towards the application they
// belong to "G1", so references to them are rewritten both ways.
//
// Requests and restores may come from the GUI thread and from the device worker; one mutex guards the
// cached lists and the count of outstanding requests, and is never held while a signal is emitted or the
// device is called.
class ExpFtswAssignmentOperationsAdapter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSuppressionIntervalMs = 500;

    ExpFtswAssignmentOperationsAdapter();
    ~ExpFtswAssignmentOperationsAdapter() override;

    ExpFtswAssignmentOperationsAdapter(const ExpFtswAssignmentOperationsAdapter&) = delete;
    ExpFtswAssignmentOperationsAdapter& operator=(const ExpFtswAssignmentOperationsAdapter&) = delete;

    // Follows the assignment reports of `device`; null ends the subscriptions. The cached lists and the
    // outstanding requests are kept. The device must outlive the call that replaces it.
    // Turns away every later device report and waits for one already being handled; for the owner's
    // destructor, before what the reports reach is destroyed.
    void closeDeviceEvents() { mGate.close(); }
    void setDevice(zorv::CalvexVexa* device);

    // Ask for the whole lists again. With `notify` false the next whole list only refreshes the cache and
    // is not published.
    void requestExpPedalAssignments(bool notify);
    void requestFootswitchAssignments(bool notify);

    // Without a device each of these returns at once and records nothing.
    void addExpPedalAssignment(zorv::ExpPedalType type, zorv::ExpressionPedalFunction function);
    void changeExpPedalAssignment(const ExpPedalAssignmentSlot& slot, zorv::ExpressionPedalFunction function);
    void removeExpPedalAssignment(const ExpPedalAssignmentSlot& slot);
    void setPresetFootswitchAssignment(const AssignmentSlot& slot, zorv::FootswitchFunction function,
                                       bool swap);
    void clearPresetFootswitchAssignment(const AssignmentSlot& slot);

    // Called once per single-change report: counts it against an outstanding request, or announces it.
    void notifyMessageOrPopRequest();
    // Keeps single changes from being announced for the next 500 ms. Callable from any thread.
    void suppressNotificationsForSomeTime();

    // When the device has replaced node `oldNodeId` of group `groupId` (a group name such as "G1") by
    // `newNodeId`, points the assignments of the old node at the new one and sends the affected lists
    // again, as the last whole lists had them. Without a device the cache is still re-pointed.
    void restoreAssignments(const std::string& groupId, const std::string& oldNodeId,
                            const std::string& newNodeId);
    void restoreFootswitchAssignments(const std::string& groupId, const std::string& oldNodeId,
                                      const std::string& newNodeId);
    void restoreExpAssignments(const std::string& groupId, const std::string& oldNodeId,
                               const std::string& newNodeId);

    // For tests and diagnostics: copies taken under the lock.
    std::size_t pendingRequestCount() const;
    bool notificationsSuppressed() const;
    zorv::FootswitchAssignments footswitchAssignments() const;
    zorv::ExpPedalAssignments lastReceivedExpPedalAssignments() const;
    zorv::ExpPedalAssignments expPedalAssignments() const;

signals:
    void expPedalAssignmentsUpdated(zorv::ExpPedalAssignments assignments);
    void expPedalAssignmentChanged(ExpPedalAssignmentSlot slot, zorv::ExpressionPedalFunction function);
    void expPedalAssignmentAdded(zorv::ExpPedalType type, zorv::ExpressionPedalFunction function);
    void expPedalAssignmentRemoved(ExpPedalAssignmentSlot slot);
    void presetFootswitchAssignmentsChanged(zorv::FootswitchAssignments assignments);
    void presetFootswitchAssignmentChanged(AssignmentSlot slot, zorv::FootswitchFunction function);
    void presetFootswitchAssignmentCleared(AssignmentSlot slot);
    // Emitted before the report that caused it.
    void assignmentsModifiedFromAnotherDevice();

private:
    using PendingRequest = std::variant<AssignmentSlot, ExpPedalAssignmentSlot>;

    void record(PendingRequest request);

    void onExpPedalAssignmentsUpdated(zorv::ExpPedalAssignments assignments);
    void onExpPedalAssignmentChanged(zorv::ExpPedalType type, int index,
                                     zorv::ExpressionPedalFunction function);
    void onExpPedalAssignmentAdded(zorv::ExpPedalType type, zorv::ExpressionPedalFunction function);
    void onExpPedalAssignmentRemoved(zorv::ExpPedalType type, int index);
    void onFootswitchAssignmentsChanged(zorv::FootswitchAssignments assignments);
    void onFootswitchAssignmentChanged(zorv::FootswitchAddress address, unsigned int index,
                                       zorv::FootswitchFunction function);
    void onFootswitchAssignmentCleared(zorv::FootswitchAddress address, unsigned int index);
    void onPresetLoaded();

    std::atomic<zorv::CalvexVexa*> mDevice{nullptr};
    // Guards the three caches and the request count.
    mutable std::mutex mMutex;
    zorv::FootswitchAssignments mFootswitchAssignments;
    zorv::ExpPedalAssignments mLastReceivedExpPedalAssignments;
    // The last whole lists, kept current with every single change reported since.
    zorv::ExpPedalAssignments mExpPedalAssignments;
    // Made and ended on the thread that sets the device.
    std::vector<zorv::ScopedSignalConnection> mConnections;
    // Only the number of entries matters: reports cannot be matched to their requests.
    std::deque<PendingRequest> mPendingRequests;
    std::atomic<bool> mNotificationsSuppressed{false};
    std::atomic<bool> mNotifyExpPedalAssignmentsUpdate{true};
    std::atomic<bool> mNotifyFootswitchAssignmentsUpdate{true};
    // Lives on the GUI thread; started there through a task posted from the device worker.
    QTimer mSuppressionTimer;
    // Closed first on destruction, so that no report is being handled on the worker while the members go.
    SlotGate mGate;
};
