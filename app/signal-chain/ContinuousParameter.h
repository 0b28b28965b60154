#pragma once

#include "shell/NodeId.h"
#include "signal-chain/AbstractRegularParameter.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>
#include <variant>

class ISignalChainManager;
class Translator;

// A control with a position between a minimum and a maximum, moved in steps. The position is a number in
// the units of the display text (for example 20 to 500 for a low cut shown in Hz); the Translator turns it
// into the control's normalized travel (0 to 1) and back, so these objects never read a taper themselves.
class ContinuousParameter : public AbstractRegularParameter
{
    Q_OBJECT
    Q_PROPERTY(float position READ getPosition WRITE writePosition NOTIFY positionChanged)
    Q_PROPERTY(float minPosition READ getMinPosition NOTIFY minPositionChanged)
    Q_PROPERTY(float maxPosition READ getMaxPosition NOTIFY maxPositionChanged)
    Q_PROPERTY(float step READ getStep NOTIFY stepChanged)
    Q_PROPERTY(QString units READ getUnits NOTIFY unitsChanged)
    // Where the views put the control back to on a reset (a double-click).
    Q_PROPERTY(float defaultPosition READ getDefaultPosition CONSTANT)
    // A turn made here shows at once and stays: the device library drops the device's report of a change
    // made here, so no confirmation ever comes. A refusal names no parameter: the control stays until the
    // device's account of the preset, asked for after it, moves it back (`refused`).

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ContinuousParameter(ParameterServiceData serviceData, const zorv::ControlDataVariant& controlData,
                        ISignalChainManager& signalChainManager, Translator& translator, bool panelAssets);

    float getPosition() const;
    float getMinPosition() const;
    float getMaxPosition() const;
    float getStep() const;
    QString getUnits() const;
    QString getDisplayText() const override;
    // The position a freshly inserted unit starts from: the middle of the range the unit itself stores, as
    // the catalogue shows it. A unit's range is not always its display range (a frequency on a log taper
    // starts far from the middle of its knob), so the middle is taken on the stored values. The range
    // minimum when the catalogue cannot say.
    float getDefaultPosition() const;

    Q_INVOKABLE virtual void setPosition(float position) = 0;
    // Moves by `steps` steps, more when the encoder turns fast (see getAccelerationMultiplier).
    Q_INVOKABLE virtual void setPositionWithAcceleration(float steps);

    // Sends a wire value for this parameter of `nodeId` straight to the device. Nothing here changes: the
    // object follows the device's later update.
    Q_INVOKABLE void setWireValue(NodeId nodeId, float wireValue);
    Q_INVOKABLE float positionFromNormalized(float normalized) const;
    Q_INVOKABLE float normalizedPosition(float position) const;
    Q_INVOKABLE QString normalizedPositionToDisplayValue(float normalized) const;

    // Values kept elsewhere as wire values of this parameter (an expression pedal's heel and toe, a
    // footswitch's on and off values), shown and typed in the parameter's display unit.
    // The display text of a wire value (the number the knob shows, without its unit); empty for a value
    // the catalogue cannot read.
    Q_INVOKABLE QString displayTextOfWireValue(const QVariant& wireValue) const;
    // Why a typed display value is refused ("Enter a number from 20 to 500 Hz.", "600 Hz is outside the
    // parameter's range, 20 to 500 Hz."), or empty when it is taken.
    Q_INVOKABLE QString typedValueProblem(const QString& typed) const;
    // The wire value of a typed display value; an invalid QVariant when it is refused.
    Q_INVOKABLE QVariant wireValueOfTypedValue(const QString& typed) const;
    // "20 to 500 Hz".
    Q_INVOKABLE QString rangeText() const;

    float stepCount() const;
    float clampPosition(float position) const;
    // 1 for slow turns; grows with the turning speed (steps per second / 100) up to one hundredth of the
    // parameter's step count, never below 1.
    static float getAccelerationMultiplier(float steps, double elapsedSeconds, float stepRange);

    // Replaces the steady clock the acceleration reads, and restarts its measurement from the new clock.
    void setClock(Clock clock);

signals:
    void positionChanged(float position);
    // The range, step and units are fixed; these exist for the views' bindings only.
    void minPositionChanged(float minPosition);
    void maxPositionChanged(float maxPosition);
    void stepChanged(float step);
    void unitsChanged(QString units);

protected:
    // |a − b| × 100000 ≤ min(|a|, |b|), as qFuzzyCompare: zero equals only zero.
    static bool floatsEqual(float a, float b);

    // The range, step and units a control's data fixes for its whole life.
    template <typename ControlData>
    void takeControlRange(const ControlData& controlData)
    {
        mMinPosition = controlData.controlMap.min;
        mMaxPosition = controlData.controlMap.max;
        mStep = controlData.controlMap.step;
        mUnits = QString::fromStdString(controlData.displayData.units);
    }

    // Keeps a report of the device and, unless it is the device library's own echo of a change made here,
    // moves to the position and text of a control of type DisplayData. False when nothing moved: an echo,
    // the same position, or a report of another type (logged under `kind`).
    template <typename DisplayData>
    bool moveToReport(const zorv::DisplayDataVariant& data, bool isLocal, const char* kind)
    {
        mDisplayData = data;
        if (isLocal) {
            return false;
        }
        const auto* report = std::get_if<DisplayData>(&data);
        if (report == nullptr) {
            logMismatchedReport(kind, data.index(),
                                zorv::DisplayDataVariant(std::in_place_type<DisplayData>).index());
            return false;
        }
        // The device's word from now on, whoever made the change.
        deviceSpoke();
        const float position = positionFromNormalized(report->position);
        if (floatsEqual(position, mPosition)) {
            return false;
        }
        mPosition = position;
        mValue = QString::fromStdString(report->displayValue.name32);
        return true;
    }

    ISignalChainManager* mSignalChainManager;
    Translator* mTranslator;
    float mMinPosition = 0.0f;
    float mMaxPosition = 1.0f;
    float mPosition = 0.0f;
    float mStep = 1.0f;
    QString mUnits;
    Clock mClock;
    std::chrono::steady_clock::time_point mLastAcceleratedMove;

private:
    // The decimals the knob shows its value with.
    int shownDecimals() const;
    static void logMismatchedReport(const char* kind, std::size_t received, std::size_t expected);
    // The views write the position through here: a failed conversion is logged, not thrown into QML.
    void writePosition(float position);
};

void registerParameterQmlTypes();
