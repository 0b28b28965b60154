#include "library/TapTempoUiModel.h"

#include "device-bridge/ITapTempoManager.h"

#include <QtGlobal>

TapTempoUiModel::TapTempoUiModel(ITapTempoManager& manager, QObject* parent)
    : QObject(parent), mManager(manager)
{
    mManager.callOnTapTempoBpmChanged(this, [this](float bpm) { onTapTempoBpmReported(bpm); });
}

float TapTempoUiModel::tapTempoBpm() const
{
    return mTapTempoBpm;
}

void TapTempoUiModel::setTapTempoBpm(float bpm)
{
    // The views write back the tempo they show; an echo within float precision is no change. Two zeros
    // count as equal, any other value as different from zero.
    if (qFuzzyCompare(bpm, mTapTempoBpm)) {
        return;
    }
    mManager.setTapTempoBpm(bpm);
}

void TapTempoUiModel::requestCurrentTapTempoBPM()
{
    mManager.requestCurrentTapTempoBPM();
}

void TapTempoUiModel::tempoButtonTap()
{
    mManager.tempoButtonTap();
}

void TapTempoUiModel::onTapTempoBpmReported(float bpm)
{
    // An exact comparison: every report that changes the stored number is shown (a NaN always is).
    if (bpm == mTapTempoBpm) {
        return;
    }
    mTapTempoBpm = bpm;
    emit tapTempoBpmChanged(mTapTempoBpm);
}
