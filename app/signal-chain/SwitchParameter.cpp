/*
 * Runs two- and three-position switches through one class. The public constructors differ in the
 * request method they hand to the private one, and that member pointer later also tells the two
 * kinds apart. Setting a position only emits updateRequested; mPosition, the text and the image
 * change in applyUpdate(), which handleUpdate() calls when a report differs from the current
 * position. Construction uses the same path with notification turned off.
 */
#include "signal-chain/SwitchParameter.h"

#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

SwitchParameter::SwitchParameter(ParameterServiceData serviceData,
                                 const zorv::TwoPositionSwitchControlData& controlData, bool panelAssets)
    : SwitchParameter(std::move(serviceData), zorv::ControlDataVariant(controlData), panelAssets,
                      &SwitchParameter::requestUpdateTwoPositionSwitch)
{
    // The delegated constructor has already set mRequestUpdate, which applyUpdate() relies on,
    // through isTwoPosition(), to choose the image.
    reset(controlData.displayData.displayValue.name32, controlData.controlList,
          controlData.displayData.state ? 1 : 0);
    mDisplayData = controlData.displayData;
}

SwitchParameter::SwitchParameter(ParameterServiceData serviceData,
                                 const zorv::ThreePositionSwitchControlData& controlData, bool panelAssets)
    : SwitchParameter(std::move(serviceData), zorv::ControlDataVariant(controlData), panelAssets,
                      &SwitchParameter::requestUpdateThreePositionSwitch)
{
    reset(controlData.displayData.displayValue.name32, controlData.controlList,
          controlData.displayData.index);
}

SwitchParameter::SwitchParameter(ParameterServiceData serviceData,
                                 const zorv::ControlDataVariant& controlData, bool panelAssets,
                                 RequestUpdate requestUpdate)
    : AbstractRegularParameter(std::move(serviceData), controlData, panelAssets),
      mRequestUpdate(requestUpdate)
{
}

std::vector<QString> SwitchParameter::getValues() const
{
    return mValues;
}

int SwitchParameter::getPosition() const
{
    return mPosition;
}

int SwitchParameter::positionsAmount() const
{
    return int(mValues.size());
}

void SwitchParameter::setPosition(int position)
{
    (this->*mRequestUpdate)(position);
}

// Compares without regard to case and takes the first match: with labels "Off" and "On", "on"
// requests position 1. True means that the label exists, not that a request went out, since the
// switch may already be there.
bool SwitchParameter::setPositionByValue(const QString& value)
{
    const auto found = std::find_if(mValues.begin(), mValues.end(), [&value](const QString& candidate) {
        return candidate.compare(value, Qt::CaseInsensitive) == 0;
    });
    if (found == mValues.end()) {
        return false;
    }
    (this->*mRequestUpdate)(int(found - mValues.begin()));
    return true;
}

void SwitchParameter::requestUpdateTwoPositionSwitch(int position)
{
    // Clamping comes before the comparison, so an out-of-range request that lands on the current
    // position stays silent.
    const int clamped = clampedPosition(position);
    if (clamped != mPosition) {
        emit updateRequested(zorv::TwoPositionSwitchDisplayData{zorv::DisplayNames{}, clamped != 0});
    }
}

// With three labels and the switch at 0, a request for 7 emits index 2 and leaves mPosition at 0.
// The switch moves when handleUpdate() receives index 2.
void SwitchParameter::requestUpdateThreePositionSwitch(int position)
{
    const int clamped = clampedPosition(position);
    if (clamped != mPosition) {
        emit updateRequested(zorv::ThreePositionSwitchDisplayData{zorv::DisplayNames{}, clamped});
    }
}

void SwitchParameter::reset(const std::string& displayText, const std::vector<zorv::DisplayNames>& items,
                            int position)
{
    for (const zorv::DisplayNames& item : items) {
        mValues.push_back(fromUtf8(item.name32));
    }
    // No signals here: this runs inside the constructors, before a caller can have connected a
    // slot.
    applyUpdate(position, fromUtf8(displayText), false);
}

void SwitchParameter::applyUpdate(int position, const QString& displayText, bool notify)
{
    // Position, text and image are all set before the first signal, so a slot that reads any of
    // them sees the new state.
    mPosition = position;
    mValue = displayText;
    if (mPanelAssets) {
        mControl = QUrl(
            isTwoPosition()
                ? mAssetsProvider->twoPositionToggleImagePath(uiQuarneId(), uiParameterId(), position != 0)
                : mAssetsProvider->parameterImagePath(uiQuarneId(), uiParameterId(), position));
    }
    if (!notify) {
        return;
    }
    if (mPanelAssets) {
        emit controlChanged(mControl);
    }
    emit valueChanged(mValue);
    emit positionChanged(mPosition);
}

void SwitchParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal)
{
    // The device library's echo shows a change made here, which takes a refusal's note away, as the
    // device's own report does.
    if (isLocal) {
        changedHere();
    } else {
        deviceSpoke();
    }
    mDisplayData = data;
    if (const auto* three = std::get_if<zorv::ThreePositionSwitchDisplayData>(&data)) {
        if (three->index != mPosition) {
            applyUpdate(three->index, fromUtf8(three->displayValue.name32), true);
        }
    } else if (const auto* two = std::get_if<zorv::TwoPositionSwitchDisplayData>(&data)) {
        // Compared as on or off. A report that repeats the current state emits nothing, so a local
        // echo followed by the device's matching report moves the switch once.
        if (two->state != (mPosition != 0)) {
            applyUpdate(two->state ? 1 : 0, fromUtf8(two->displayValue.name32), true);
        }
    } else {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Switch: The received update doesn't match the parameter type: "
                            "zorv::DisplayDataVariant index is " +
                                std::to_string(data.index()) + " but " + (isTwoPosition() ? "3" : "4") +
                                " is expected");
    }
}

bool SwitchParameter::isTwoPosition() const
{
    // The request method is fixed at construction, so the kind cannot change and needs no field of
    // its own.
    return mRequestUpdate == &SwitchParameter::requestUpdateTwoPositionSwitch;
}

int SwitchParameter::clampedPosition(int position) const
{
    if (position < 0) {
        return 0;
    }
    // The last valid index is one below the label count: with three labels, 7 becomes 2.
    return std::min(position, int(mValues.size()) - 1);
}
