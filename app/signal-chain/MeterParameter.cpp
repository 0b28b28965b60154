/*
 * Shows a level that the device reports as text: the text is parsed to a number, which becomes the
 * position and picks the image frame. Reports are the one way to move it, since both setters only
 * log a warning.
 */
#include "signal-chain/MeterParameter.h"

#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {


// Text that is not a number counts as level 0, which the scale below draws at frame 72, not at the
// bottom.
float readLevel(const std::string& text)
{
    bool ok = false;
    const float level = QString::fromStdString(text).toFloat(&ok);
    return ok ? level : 0.0f;
}

// One support point of the scale: at this level the artwork shows this frame.
struct MeterPoint
{
    float level;
    float frame;
};

} // namespace

MeterParameter::MeterParameter(ParameterServiceData serviceData, const zorv::MeterControlData& controlData,
                               ISignalChainManager& signalChainManager, Translator& translator,
                               bool panelAssets)
    : ContinuousParameter(std::move(serviceData), controlData, signalChainManager, translator, panelAssets)
{
    takeControlRange(controlData);
    mValue = QString::fromStdString(controlData.displayData.displayValue.name32);
    mPosition = readLevel(controlData.displayData.displayValue.name32);
    mDisplayData = controlData.displayData;
    updateControlAsset(false);
}

void MeterParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool /*isLocal*/)
{
    // A meter has no local changes to protect, so every report moves it.
    mDisplayData = data;
    // The report is remembered even when it is of another kind, but then the shown level stays.
    const auto* meter = std::get_if<zorv::MeterDisplayData>(&data);
    if (meter == nullptr) {
        return;
    }
    const float level = readLevel(meter->displayValue.name32);
    // An unchanged level ends here without signals, which spares the views a redraw for each
    // repeated report.
    if (floatsEqual(level, mPosition)) {
        return;
    }
    // Set before the image is chosen, because the frame is computed from mPosition.
    mPosition = level;
    mValue = QString::fromStdString(meter->displayValue.name32);
    updateControlAsset(true);
    emit valueChanged(mValue);
    emit positionChanged(mPosition);
}

void MeterParameter::setPosition(float /*position*/)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        "MeterParameter::setPosition should not be called.");
}

void MeterParameter::setPositionWithAcceleration(float /*steps*/)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        "MeterParameter::setPositionWithAcceleration should not be called.");
}

void MeterParameter::updateControlAsset(bool notify)
{
    mControl = QUrl(mAssetsProvider->parameterImagePath(uiQuarneId(), uiParameterId(), currKnobAssetIndex()));
    if (notify) {
        emit controlChanged(mControl);
    }
}

int MeterParameter::currKnobAssetIndex() const
{
    // The meter artwork's frames are spread unevenly over the level scale.
    static const std::array<MeterPoint, 10> kPoints = {{{-20.0f, 0.0f},
                                                        {-10.0f, 17.0f},
                                                        {-7.0f, 29.0f},
                                                        {-5.0f, 38.0f},
                                                        {-3.0f, 50.0f},
                                                        {-1.0f, 62.0f},
                                                        {0.0f, 72.0f},
                                                        {1.0f, 81.0f},
                                                        {2.0f, 91.0f},
                                                        {3.0f, 100.0f}}};
    // Levels beyond either end of the table hold the first or last frame.
    if (mPosition <= kPoints.front().level) {
        return 0;
    }
    if (mPosition >= kPoints.back().level) {
        return 100;
    }
    // Interpolates linearly between the two neighbouring points, which requires the table to stay
    // in ascending order of level. Level -6 lies halfway between -7 (frame 29) and -5 (frame 38),
    // giving 33.5 and so frame 34.
    for (std::size_t i = 0; i + 1 < kPoints.size(); ++i) {
        const MeterPoint& from = kPoints[i];
        const MeterPoint& to = kPoints[i + 1];
        if (from.level <= mPosition && mPosition <= to.level) {
            return static_cast<int>(std::round(
                from.frame + (to.frame - from.frame) * (mPosition - from.level) / (to.level - from.level)));
        }
    }
    // The segments cover everything between the two ends, so only a level that is not a number
    // gets this far.
    return 0;
}
