/*
 * Keeps a slider's position, display text and display data. A user's move takes effect here at
 * once and is then sent out through updateRequested. An incoming report goes through
 * moveToReport() in handleUpdate(), which emits nothing when that call returns false.
 */
#include "signal-chain/SliderParameter.h"

#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"

#include <string>
#include <utility>

SliderParameter::SliderParameter(ParameterServiceData serviceData, const zorv::SliderControlData& controlData,
                                 ISignalChainManager& signalChainManager, Translator& translator,
                                 bool panelAssets)
    : ContinuousParameter(std::move(serviceData), controlData, signalChainManager, translator, panelAssets)
{
    takeControlRange(controlData);
    mPosition = positionFromNormalized(controlData.displayData.position);
    mValue = QString::fromStdString(controlData.displayData.displayValue.name32);
    mDisplayData = controlData.displayData;
    if (mPanelAssets) {
        mControl = QUrl(mAssetsProvider->sliderHandleImagePath(uiQuarneId(), uiParameterId()));
    }
}

void SliderParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal)
{
    if (!moveToReport<zorv::SliderDisplayData>(data, isLocal, "Slider")) {
        return;
    }
    emit positionChanged(mPosition);
    emit valueChanged(mValue);
}

void SliderParameter::setPosition(float position)
{
    // With a maximum of 10 and the slider at 10, a request for 12 clamps to 10 and returns below
    // without a signal.
    const float clamped =
        position < mMinPosition ? mMinPosition : (position > mMaxPosition ? mMaxPosition : position);
    if (floatsEqual(clamped, mPosition)) {
        return;
    }
    const float normalized = normalizedPosition(clamped);
    // Stored before the signal, so a slot that writes the same position back stops at the
    // comparison above.
    mPosition = clamped;
    emit positionChanged(mPosition);
    mValue = normalizedPositionToDisplayValue(normalized);
    emit valueChanged(mValue);
    emit updateRequested(zorv::SliderDisplayData{zorv::DisplayNames{}, normalized, std::string()});
    changedHere();
}
