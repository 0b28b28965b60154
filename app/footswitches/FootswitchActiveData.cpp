/*
 * Mirrors the state of whichever function stands first in the assigned list, so a view can bind to
 * one object while the functions behind it are replaced. A change of list, a model reset or
 * changed rows lead to follow(), which connects to the current first function and copies its
 * state. toggleActive works the other way and writes the active property of the list's functions.
 */
#include "footswitches/FootswitchActiveData.h"

#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"

FootswitchActiveData::FootswitchActiveData(QObject* parent) : QObject(parent) {}

FootswitchFunctionsList* FootswitchActiveData::assignments() const
{
    return mAssignments.data();
}

void FootswitchActiveData::setAssignments(FootswitchFunctionsList* assignments)
{
    if (assignments == mAssignments.data()) {
        return;
    }
    if (FootswitchFunctionsList* previous = mAssignments.data()) {
        // follow() connects to the first function as well as to the list, so both have to be
        // released. Otherwise the old list's function would go on changing the state shown here.
        if (AbstractFootswitchFunction* first = previous->firstFunction()) {
            first->disconnect(this);
        }
        previous->disconnect(this);
    }
    mAssignments = assignments;
    emit assignmentsChanged(assignments);
    // Without a list the last active state and activation method stay as they were.
    if (assignments == nullptr) {
        return;
    }
    // Both signals can mean that row 0 holds a different object, which has to be connected afresh.
    connect(assignments, &QAbstractItemModel::modelReset, this, &FootswitchActiveData::follow);
    connect(assignments, &QAbstractItemModel::dataChanged, this, &FootswitchActiveData::follow);
    follow();
}

SwitchTypes::ActivationMethod FootswitchActiveData::activationMethod() const
{
    return mActivationMethod;
}

bool FootswitchActiveData::active() const
{
    return mActive;
}

void FootswitchActiveData::toggleActive()
{
    FootswitchFunctionsList* list = mAssignments.data();
    if (list == nullptr || list->rowCount() < 1) {
        return;
    }
    const std::vector<AbstractFootswitchFunction*> functions = list->toStdVector();
    AbstractFootswitchFunction* first = functions.at(0);
    const auto* onOff = qobject_cast<FootswitchOnOffFunction*>(first);
    // Reading index 1 relies on the list always returning all its rows, placeholders included. One
    // on/off function with a single node is left alone; with two nodes, or with a second function
    // behind it, the toggle goes ahead.
    if (onOff != nullptr && onOff->nodes().size() <= 1 && isPlaceholder(functions.at(1))) {
        return;
    }
    if (qobject_cast<FootswitchLooperFunction*>(first) != nullptr) {
        return;
    }
    // Fixed before the loop, because changing the first function can flip mActive through its
    // signal. Starting from true, the target is false for every function; reading mActive again
    // for the second one could give true.
    const bool target = !mActive;
    for (AbstractFootswitchFunction* function : functions) {
        if (isPlaceholder(function)) {
            break;
        }
        // Through the property, as the views write it, so that each kind's own rule runs.
        function->setProperty("active", target);
    }
}

void FootswitchActiveData::follow()
{
    FootswitchFunctionsList* list = mAssignments.data();
    if (list == nullptr) {
        return;
    }
    AbstractFootswitchFunction* first = list->firstFunction();
    // follow() often runs again with the same first function. The unique connection keeps one
    // change from being handled several times.
    connect(first, &AbstractFootswitchFunction::activeChanged, this,
            &FootswitchActiveData::onFollowedActiveChanged, Qt::UniqueConnection);
    connect(first, &AbstractFootswitchFunction::switchTypeChanged, this,
            &FootswitchActiveData::onFollowedSwitchTypeChanged, Qt::UniqueConnection);
    // A newly followed function does not announce the state it already has, so it is read here
    // once.
    onFollowedActiveChanged(first->active());
    onFollowedSwitchTypeChanged(first->switchType());
}

void FootswitchActiveData::onFollowedActiveChanged(bool active)
{
    if (mActive != active) {
        mActive = active;
        emit activeChanged(active);
    }
}

void FootswitchActiveData::onFollowedSwitchTypeChanged(SwitchTypes::ActivationMethod method)
{
    if (mActivationMethod != method) {
        mActivationMethod = method;
        emit activationMethodChanged(method);
    }
}
