/*
 * Works out the light's colour afresh whenever it is asked for, so no colour is stored that could
 * go stale. The setters and relink only decide which signals lead to a new report: list changes,
 * the first function's two colour signals and the looper's data. A list change also runs relink,
 * because the function that supplies the colours may have been replaced.
 */
#include "front-panel/EffectFootswitchLedData.h"

#include "footswitches/AbstractFootswitchFunction.h"
#include "footswitches/FootswitchFunctionsList.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "looper/LooperManager.h"

EffectFootswitchLedData::EffectFootswitchLedData(QObject* parent) : FootswitchLedData(parent) {}

bool EffectFootswitchLedData::initialized() const
{
    // The weak pointer turns null when the list is destroyed, so this falls back to false without
    // a setter call.
    return !mAssignments.isNull();
}

FootswitchColors::Rgb EffectFootswitchLedData::color() const
{
    if (!initialized()) {
        return FootswitchColors::Off;
    }
    const AbstractFootswitchFunction* first = mAssignments->firstFunction();
    if (!first) {
        return FootswitchColors::Off;
    }
    bool lit = active();
    if (const auto* looper = qobject_cast<const FootswitchLooperFunction*>(first)) {
        const LooperFunctionTypes::Type type = looper->looperType();
        // Single and Undo stay dark even when active() is true, and so does a looper function of
        // any type while no looper manager is set.
        if (type == LooperFunctionTypes::Single || type == LooperFunctionTypes::Undo || mLooperManager.isNull()) {
            return FootswitchColors::Off;
        }
        // The looper can only add light. With RecDub, state S_DUB and active() false, lit becomes
        // true; an already lit footswitch stays lit.
        lit = lit || looperAssignmentActive(type);
    }
    return getFootswitchLedColor(first->colorA(), first->colorB(), lit);
}

bool EffectFootswitchLedData::looperAssignmentActive(LooperFunctionTypes::Type type) const
{
    if (mLooperManager.isNull()) {
        return false;
    }
    const zorv::LooperInterface::LooperData& data = mLooperManager->getLooperData();
    switch (type) {
    case LooperFunctionTypes::PlayStop:
        return data.state == zorv::LooperState::S_PLAY;
    case LooperFunctionTypes::RecDub:
        return data.state == zorv::LooperState::S_RECORD || data.state == zorv::LooperState::S_DUB;
    case LooperFunctionTypes::OneShot:
        return data.state == zorv::LooperState::S_ONE_SHOT;
    case LooperFunctionTypes::HalfSpeed:
        return data.speed == zorv::LooperSpeedMode::Half;
    case LooperFunctionTypes::Reverse:
        return data.direction == zorv::LooperDirectionMode::Reverse;
    case LooperFunctionTypes::Single:
    case LooperFunctionTypes::Undo:
        return false;
    }
    // Reached only by a value outside the listed types.
    return false;
}

void EffectFootswitchLedData::setAssignments(FootswitchFunctionsList* assignments)
{
    if (mAssignments == assignments) {
        return;
    }
    mAssignments = assignments;
    // followList drops the links to the old list and its first function, so relink has to come
    // after it; the other way round, the new links would be lost at once.
    mLinks.followList(assignments, this, [this] {
        relink();
        reportCurrColor();
    });
    if (assignments) {
        relink();
    }
    emit assignmentsChanged(assignments);
    emit colorChanged(color());
}

void EffectFootswitchLedData::setLooperManager(LooperManager* looperManager)
{
    if (mLooperManager == looperManager) {
        return;
    }
    // Without this the previous manager would go on triggering colour reports. On the first call
    // the connection is still empty and disconnecting it does nothing.
    disconnect(mLooperConnection);
    mLooperManager = looperManager;
    if (looperManager) {
        mLooperConnection =
            connect(looperManager, &LooperManager::looperDataChanged, this, &EffectFootswitchLedData::reportCurrColor);
    }
    emit looperManagerChanged(looperManager);
}

void EffectFootswitchLedData::relink()
{
    // One connection per colour signal of the current first function, whichever function that is now.
    using Self = EffectFootswitchLedData;
    mLinks.linkFirst(mAssignments ? mAssignments->firstFunction() : nullptr,
                     [this](AbstractFootswitchFunction& first, FirstFunctionLinks::Connections& links) {
                         links.push_back(connect(&first, &AbstractFootswitchFunction::colorAChanged, this,
                                                 &Self::reportCurrColor));
                         links.push_back(connect(&first, &AbstractFootswitchFunction::colorBChanged, this,
                                                 &Self::reportCurrColor));
                     });
}
