/*
 * Keeps a knob's position, display text and image in step, whether the change comes from a report
 * or from the user. A report is first handed to moveToReport, and the views are told only if that
 * accepts it. A user's turn is snapped, shown at once and then sent as a normalized position.
 */
#include "signal-chain/KnobParameter.h"

#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"

#include <cmath>
#include <string>
#include <utility>

KnobParameter::KnobParameter(ParameterServiceData serviceData, const zorv::KnobControlData& controlData,
                             ISignalChainManager& signalChainManager, Translator& translator,
                             bool panelAssets)
    : ContinuousParameter(std::move(serviceData), controlData, signalChainManager, translator, panelAssets)
{
    takeControlRange(controlData);
    mPosition = positionFromNormalized(controlData.displayData.position);
    mValue = QString::fromStdString(controlData.displayData.displayValue.name32);
    mDisplayData = controlData.displayData;
    updateControlAsset(false);
}

void KnobParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal)
{
    if (!moveToReport<zorv::KnobDisplayData>(data, isLocal, "Knob")) {
        return;
    }
    updateControlAsset(true);
    emit valueChanged(mValue);
    emit positionChanged(mPosition);
}

void KnobParameter::setPosition(float position)
{
    // The small allowance keeps a value a hair below a grid point on that point. A control without a
    // step does not snap.
    const float snapped =
        mStep == 0.0f ? position
                      : std::floor((position - mMinPosition) / mStep + 0.0001f) * mStep + mMinPosition;
    // Snapping goes down to the grid: with minimum 0 and step 0.5, 3.3 becomes 3.0. A turn that
    // stays within the current step ends here and sends nothing.
    if (std::fabs(snapped - mPosition) < 0.0001f) {
        return;
    }
    const float normalized = normalizedPosition(snapped);
    mPosition = clampPosition(snapped);
    emit positionChanged(mPosition);
    mValue = normalizedPositionToDisplayValue(normalized);
    emit valueChanged(mValue);
    updateControlAsset(true);
    // The names go out empty; the normalized position carries the change.
    emit updateRequested(zorv::KnobDisplayData{zorv::DisplayNames{}, normalized, std::string()});
    changedHere();
}

void KnobParameter::updateControlAsset(bool notify)
{
    const int frame = currKnobAssetIndex();
    const bool dualCab = isDualCabParameter(mParameterIdText);
    mControl = QUrl(dualCab ? mAssetsProvider->cabinetSettingsParameterImagePath(frame)
                            : mAssetsProvider->parameterImagePath(uiQuarneId(), uiParameterId(), frame));
    // The address is renewed in either case, but the signal is kept for knobs whose image a panel
    // or the cabinet settings show.
    if (notify && (dualCab || mPanelAssets)) {
        emit controlChanged(mControl);
    }
}

int KnobParameter::currKnobAssetIndex() const
{
    // A normalized position of 0.256 gives frame 26.
    return static_cast<int>(std::round(normalizedPosition(mPosition) * 100.0f));
}
