#pragma once

#include "device-bridge/AssignmentSlot.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"

#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <unordered_map>

// Keeps the current preset's footswitch on/off functions that switch an effects loop, as the assignment
// adapter reports them, and repairs them when this application takes the loop out of the chain: a function
// that switched only the loop is cleared, one that switched other nodes as well is sent again without it.
// Every repair goes through the adapter, which counts it as this application's own request.
//
// Lives on the GUI thread; the adapter's reports reach it queued.
class PresetFootswitchAssignmentsValidator : public QObject
{
    Q_OBJECT

public:
    using Assignments = std::unordered_map<AssignmentSlot, zorv::FtswOnOffFunction>;

    PresetFootswitchAssignmentsValidator();

    // Follows the reports of `adapter` (null: of none). Giving the adapter already followed changes nothing.
    void setAssignmentOperationsAdapter(ExpFtswAssignmentOperationsAdapter* adapter);

    // Sends the repair of the functions in `assignments` that switch the loop `loopNodeId`.
    void handleFxLoopRemoving(const Assignments& assignments, const std::string& loopNodeId) const;

    const Assignments& fxLoop1Assignments() const { return mFxLoop1Assignments; }
    const Assignments& fxLoop2Assignments() const { return mFxLoop2Assignments; }

public slots:
    // The whole lists of the preset.
    void reset(const zorv::FootswitchAssignments& assignments);
    // One function set or changed.
    void update(const AssignmentSlot& slot, const zorv::FootswitchFunction& function);
    // One function cleared: the footswitch's later functions move up by one, as on the device.
    void remove(const AssignmentSlot& slot);
    void onFxLoop1Removed();
    void onFxLoop2Removed();

private:
    void runHere(std::function<void()> work);

    QPointer<ExpFtswAssignmentOperationsAdapter> mAssignmentOperationsAdapter;
    Assignments mFxLoop1Assignments;
    Assignments mFxLoop2Assignments;
};
