/*
 * Keeps the selected entry of a list of named choices, for plain lists and for multi-position
 * knobs alike. The two kinds differ in the display data they send, which a member function pointer
 * chosen at construction settles. A user's choice is requested from the device and, for units that
 * apply locally, shown at once through the translator; other units show it when handleUpdate
 * brings a report. Both ways end in applyUpdate, which changes the state and tells the views.
 */
#include "signal-chain/MultiParameter.h"

#include "library/UserIRs.h"
#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/CabinetParametersModel.h"
#include "signal-chain/SicParameter.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/Translator.h"

#include <QQmlEngine>
#include <QVariant>

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

MultiParameter::MultiParameter(ParameterServiceData serviceData, const zorv::MultiControlData& controlData,
                               Translator& translator, bool panelAssets)
    : MultiParameter(std::move(serviceData), zorv::ControlDataVariant(controlData), translator, panelAssets,
                     &MultiParameter::requestUpdateMulti)
{
    reset(controlData.displayData.displayValue.name32, controlData.displayData.displayValue.name8,
          controlData.controlList, controlData.displayData.index);
}

MultiParameter::MultiParameter(ParameterServiceData serviceData,
                               const zorv::MultiPositionKnobControlData& controlData, Translator& translator,
                               bool panelAssets)
    : MultiParameter(std::move(serviceData), zorv::ControlDataVariant(controlData), translator, panelAssets,
                     &MultiParameter::requestUpdateMultiPositionKnob)
{
    reset(controlData.displayData.displayValue.name32, controlData.displayData.displayValue.name8,
          controlData.controlList, controlData.displayData.index);
    mDisplayData = controlData.displayData;
}

// Shared part of both public constructors. The list of choices is still empty when it ends; the
// public constructor fills it through reset().
MultiParameter::MultiParameter(ParameterServiceData serviceData, const zorv::ControlDataVariant& controlData,
                               Translator& translator, bool panelAssets, RequestUpdate requestUpdate)
    : AbstractRegularParameter(std::move(serviceData), controlData, panelAssets), mTranslator(&translator),
      mRequestUpdate(requestUpdate)
{
    // These units load a response on the device before the choice means anything, so they wait for it.
    const QString unit = fromUtf8(quarneId());
    // Decides who moves the selection: when true, setSelectedIndex shows the choice itself and
    // handleUpdate skips the local report; when false, setSelectedIndex only sends the request and
    // the selection moves in handleUpdate.
    mAppliesLocally = unit != QLatin1String("ACD_ExternalCab") && unit != UserIRs::kQuarneId;
}

std::vector<QString> MultiParameter::getValues() const
{
    return mValues;
}

int MultiParameter::getSelectedIndex() const
{
    return mSelectedIndex;
}

bool MultiParameter::appliesLocally() const
{
    return mAppliesLocally;
}

void MultiParameter::setSelectedIndex(int index)
{
    const int clamped = clampedIndex(index);
    // The request function compares with the current selection, so it has to run before
    // applyUpdate changes that. It returns false for the entry already selected, and then nothing
    // is sent, marked as changed or redrawn.
    const bool sent = (this->*mRequestUpdate)(clamped);
    if (sent) {
        changedHere();
    }
    if (!sent || !mAppliesLocally) {
        return;
    }
    // A failed conversion must not reach the views' property write: the device's update still follows.
    try {
        const QString unit = fromUtf8(quarneId());
        // The index is translated to the device's value and back to display data, so the long and
        // short texts come from the translator and not from the list, which holds long names only.
        const QVariant wire = mTranslator->translatePositionValue(unit, mParameterId, QVariant(clamped));
        const zorv::DisplayDataVariant data = mTranslator->getDisplayDataVariant(unit, mParameterId, wire);
        if (const auto* multi = std::get_if<zorv::MultiDisplayData>(&data)) {
            applyUpdate(multi->index, fromUtf8(multi->displayValue.name32),
                        fromUtf8(multi->displayValue.name8));
        } else if (const auto* knob = std::get_if<zorv::MultiPositionKnobDisplayData>(&data)) {
            applyUpdate(knob->index, fromUtf8(knob->displayValue.name32), fromUtf8(knob->displayValue.name8));
        }
    } catch (const std::exception& error) {
        // The request has already gone out at this point; only the immediate display is given up,
        // and the previous choice stays visible for now.
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "Multi: cannot show the choice of " + quarneId() + "/" + mParameterId + ": " +
                                error.what());
    }
}

// Changes the selection for the views without asking the device. An index outside the list is
// ignored here, not clamped as in setSelectedIndex, and the short text takes the long name because
// the list keeps no short ones.
void MultiParameter::setSelectedIndexLocally(int index)
{
    if (index < 0 || index == mSelectedIndex || index >= int(mValues.size())) {
        return;
    }
    mSelectedIndex = index;
    mShortValue = mValues[std::size_t(index)];
    mValue = mValues[std::size_t(index)];
    emit valueChanged(mValue);
    emit shortValueChanged(mShortValue);
    emit selectedIndexChanged(mSelectedIndex);
}

// Takes the first entry that matches without regard to case. True means that the name was found,
// not that a request was sent: naming the current choice also returns true.
bool MultiParameter::setSelectedIndexByValue(const QString& value)
{
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        if (mValues[i].compare(value, Qt::CaseInsensitive) == 0) {
            setSelectedIndex(int(i));
            return true;
        }
    }
    return false;
}

// Must stay paired with the constructor for plain lists, as the alternative sent tells the
// receiver which kind of control is meant. The names are left empty; the index carries the choice.
bool MultiParameter::requestUpdateMulti(int index)
{
    const int clamped = clampedIndex(index);
    if (clamped == mSelectedIndex) {
        return false;
    }
    emit updateRequested(zorv::MultiDisplayData{zorv::DisplayNames{}, clamped});
    return true;
}

bool MultiParameter::requestUpdateMultiPositionKnob(int index)
{
    const int clamped = clampedIndex(index);
    if (clamped == mSelectedIndex) {
        return false;
    }
    emit updateRequested(zorv::MultiPositionKnobDisplayData{zorv::DisplayNames{}, clamped});
    return true;
}

// Appends to the list without emptying it first, so it is meant for one call per object, from the
// constructor. No signals are needed, since nothing can be connected yet.
void MultiParameter::reset(const std::string& displayText, const std::string& shortText,
                           const std::vector<zorv::DisplayNames>& items, int position)
{
    for (const zorv::DisplayNames& item : items) {
        mValues.push_back(fromUtf8(item.name32));
    }
    mSelectedIndex = position;
    mValue = fromUtf8(displayText);
    mShortValue = fromUtf8(shortText);
    if (mPanelAssets) {
        updateControlAsset();
    }
}

void MultiParameter::applyUpdate(int position, const QString& displayText, const QString& shortText)
{
    // The position alone decides: a report with the same index but different texts changes
    // nothing.
    if (mSelectedIndex == position) {
        return;
    }
    // Index and texts are all in place before the first signal, so a slot that reads the other
    // properties finds them consistent. The image also needs the new index, as its frame is
    // computed from it.
    mSelectedIndex = position;
    mValue = displayText;
    mShortValue = shortText;
    if (mPanelAssets) {
        updateControlAsset();
        emit controlChanged(mControl);
    }
    emit valueChanged(mValue);
    emit shortValueChanged(mShortValue);
    emit selectedIndexChanged(mSelectedIndex);
}

// With four choices, 7 becomes 3 and -2 becomes 0.
int MultiParameter::clampedIndex(int index) const
{
    if (index < 0) {
        return 0;
    }
    return std::min(index, int(mValues.size()) - 1);
}

int MultiParameter::currKnobAssetIndex() const
{
    // A single choice would make the divisor below zero.
    if (mValues.size() < 2) {
        return 0;
    }
    // Spreads the choices evenly over frames 0 to 100: with four choices, index 1 gives 33.3 and
    // so frame 33, and the last index gives 100.
    return int(std::round(100.0 * mSelectedIndex / double(mValues.size() - 1)));
}

void MultiParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal)
{
    mDisplayData = data;
    // Only a report from the device itself counts as its word; the echo of a change made here does
    // not.
    if (!isLocal) {
        deviceSpoke();
    }
    // The choice was already shown when it was made. Applying the echo too could pull the
    // selection back to an earlier choice if the user has moved on since.
    if (isLocal && mAppliesLocally) {
        return;
    }
    if (const auto* multi = std::get_if<zorv::MultiDisplayData>(&data)) {
        applyUpdate(multi->index, fromUtf8(multi->displayValue.name32), fromUtf8(multi->displayValue.name8));
    } else if (const auto* knob = std::get_if<zorv::MultiPositionKnobDisplayData>(&data)) {
        applyUpdate(knob->index, fromUtf8(knob->displayValue.name32), fromUtf8(knob->displayValue.name8));
    } else {
        // The expected number serves the log message only; both list kinds are accepted above,
        // whichever constructor made the object.
        const int expected = mRequestUpdate == &MultiParameter::requestUpdateMulti ? 1 : 2;
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Multi: The received update doesn't match the parameter type: "
                            "zorv::DisplayDataVariant index is " +
                                std::to_string(data.index()) + " but " + std::to_string(expected) +
                                " is expected");
    }
}

void MultiParameter::updateControlAsset()
{
    // Passes both the frame and the plain index, leaving it to the assets provider which of them
    // names the image.
    mControl = QUrl(mAssetsProvider->multiParameterImagePath(uiQuarneId(), uiParameterId(),
                                                             currKnobAssetIndex(), mSelectedIndex));
}

// Registers the choice-like parameter classes together, so that QML can use their properties and
// enums but cannot create them; an attempt to do so reports the reason text. Call it before
// loading QML that imports the module.
void registerChoiceParameterQmlTypes()
{
    const char* const module = "com.quarne.Parameters";
    const QString reason = QStringLiteral("Parameters are made by the application");
    qmlRegisterUncreatableType<MultiParameter>(module, 1, 0, "MultiParameter", reason);
    qmlRegisterUncreatableType<SicParameter>(module, 1, 0, "SicParameter", reason);
    qmlRegisterUncreatableType<SwitchParameter>(module, 1, 0, "SwitchParameter", reason);
    qmlRegisterUncreatableType<BypassParameter>(module, 1, 0, "BypassParameter", reason);
    qmlRegisterUncreatableType<CabinetParameter>(module, 1, 0, "CabinetParameter", reason);
    qmlRegisterUncreatableType<CabinetParametersModel>(module, 1, 0, "CabinetParametersModel", reason);
}
