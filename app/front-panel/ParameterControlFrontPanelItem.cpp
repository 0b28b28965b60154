#include "front-panel/ParameterControlFrontPanelItem.h"

#include "log/Logger.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/SwitchParameter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

constexpr int kMinStep = 2;
constexpr int kMaxStep = 60;
constexpr double kFullTurn = 360.0;
// Above this many steps a knob moves faster when turned faster.
constexpr float kAccelerationFromSteps = 100.0f;

template <typename Continuous>
float continuousSteps(const Continuous* parameter)
{
    return (parameter->getMaxPosition() - parameter->getMinPosition()) / parameter->getStep();
}

void moveContinuous(ContinuousParameter* parameter, int steps)
{
    if (parameter->stepCount() > kAccelerationFromSteps) {
        parameter->setPositionWithAcceleration(static_cast<float>(steps));
    } else {
        parameter->setPosition(parameter->getPosition() + parameter->getStep() * static_cast<float>(steps));
    }
}

} // namespace

ParameterControlFrontPanelItem::ParameterControlFrontPanelItem(QQuickItem* parent)
    : AbstractFrontPanelItem(parent)
{
    mTurnWindow.setSingleShot(true);
    mTurnWindow.setInterval(kTurnWindowMs);
}

void ParameterControlFrontPanelItem::setScreen(Formats, const QString&, const QString&)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "An unsupported operation is called");
}

void ParameterControlFrontPanelItem::setColor(Colors)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "An unsupported operation is called");
}

void ParameterControlFrontPanelItem::setTempo(uint)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "An unsupported operation is called");
}

QString ParameterControlFrontPanelItem::composedBottomText() const
{
    if (!mCustomBotText.isEmpty()) {
        return mCustomBotText;
    }
    if (!mParameter) {
        return QString();
    }
    const zorv::ParameterId id = mParameter->id();
    if (id == "sicid") {
        return mParameter->getShortValue().toUpper();
    }
    // The pitch shifter's key is a note name, whose case carries meaning (a flat is a lower-case b).
    if (id == "key" && mParameter->getQuarneId() == QLatin1String("ACD_DiatonicPitchShifter")) {
        return mParameter->getValue();
    }
    // A number keeps its unit as the translator spells it ("1000 Hz", "-6.0 dB"); a name is shown in upper
    // case, as the device's screen shows names.
    const QString value = mParameter->getValue();
    const QString withUnit = mParameter->getDisplayText();
    return withUnit != value ? withUnit : value.toUpper();
}

void ParameterControlFrontPanelItem::setupFrontPanelControl()
{
    QString top = mCustomTopText;
    if (top.isEmpty() && mParameter) {
        top = mParameter->getShortName().toUpper();
    }
    const QString bottom = composedBottomText();
    if (top != mTopText) {
        mTopText = top;
        emit topTextChanged(top);
    }
    if (bottom != mBotText) {
        mBotText = bottom;
        emit botTextChanged(bottom);
    }
    sendScreen(BigTopSmallBotFormat, mTopText, mBotText);
    sendColor(Off);
}

void ParameterControlFrontPanelItem::setParameter(AbstractRegularParameter* parameter)
{
    if (mParameter == parameter) {
        return;
    }
    disconnect(mTurnConnection);
    if (mParameter) {
        disconnect(mValueConnection);
    }
    mParameter = parameter;
    mAccumulatedTurn = 0;
    mStepSize = kNoStep;
    setupFrontPanelControl();
    if (parameter) {
        mValueConnection = connect(parameter, &AbstractRegularParameter::valueChanged, this,
                                   &ParameterControlFrontPanelItem::setupFrontPanelControl);
    }
    using Self = ParameterControlFrontPanelItem;
    if (const auto* knob = qobject_cast<const KnobParameter*>(parameter)) {
        setStepSize(knob);
        mTurnConnection = connect(this, &Self::turned, this, &Self::turnKnob);
    } else if (const auto* slider = qobject_cast<const SliderParameter*>(parameter)) {
        setStepSize(slider);
        mTurnConnection = connect(this, &Self::turned, this, &Self::turnSlider);
    } else if (const auto* multi = qobject_cast<const MultiParameter*>(parameter)) {
        setStepSize(multi);
        mTurnConnection = connect(this, &Self::turned, this, &Self::turnMulti);
    } else if (const auto* switchParameter = qobject_cast<const SwitchParameter*>(parameter)) {
        setStepSize(switchParameter);
        mTurnConnection = connect(this, &Self::turned, this, &Self::turnSwitch);
    }
    emit parameterChanged(parameter);
}

void ParameterControlFrontPanelItem::setTopText(const QString& text)
{
    if (text == mCustomTopText) {
        return;
    }
    mCustomTopText = text;
    setupFrontPanelControl();
}

void ParameterControlFrontPanelItem::setBottomText(const QString& text)
{
    if (text == mCustomBotText) {
        return;
    }
    mCustomBotText = text;
    setupFrontPanelControl();
}

void ParameterControlFrontPanelItem::writeStepSize(int stepSize)
{
    if (stepSize != mStepSize) {
        mStepSize = stepSize;
        emit stepSizeChanged(stepSize);
    }
}

int ParameterControlFrontPanelItem::stepSizeFor(double steps)
{
    // No steps (an empty range or list) and a range that cannot be divided both count as one coarse step.
    if (std::isnan(steps) || steps <= 0.0) {
        return kMaxStep;
    }
    const double size = std::round(kFullTurn / steps);
    return static_cast<int>(std::clamp(size, double(kMinStep), double(kMaxStep)));
}

void ParameterControlFrontPanelItem::setStepSize(const KnobParameter* parameter)
{
    mStepSize = stepSizeFor(continuousSteps(parameter));
    emit stepSizeChanged(mStepSize);
}

void ParameterControlFrontPanelItem::setStepSize(const SliderParameter* parameter)
{
    mStepSize = stepSizeFor(continuousSteps(parameter));
    emit stepSizeChanged(mStepSize);
}

void ParameterControlFrontPanelItem::setStepSize(const MultiParameter* parameter)
{
    mStepSize = stepSizeFor(static_cast<double>(parameter->getValues().size()));
    emit stepSizeChanged(mStepSize);
}

void ParameterControlFrontPanelItem::setStepSize(const SwitchParameter* parameter)
{
    mStepSize = stepSizeFor(parameter->positionsAmount());
    emit stepSizeChanged(mStepSize);
}

void ParameterControlFrontPanelItem::setStepSize(float steps)
{
    mStepSize = stepSizeFor(steps);
    emit stepSizeChanged(mStepSize);
}

void ParameterControlFrontPanelItem::turnKnob(int angle)
{
    turn(angle, Kind::Knob);
}

void ParameterControlFrontPanelItem::turnSlider(int angle)
{
    turn(angle, Kind::Slider);
}

void ParameterControlFrontPanelItem::turnMulti(int angle)
{
    turn(angle, Kind::Multi);
}

void ParameterControlFrontPanelItem::turnSwitch(int angle)
{
    turn(angle, Kind::Switch);
}

void ParameterControlFrontPanelItem::turn(int angle, Kind kind)
{
    // Saturating: a stream of large turns never overflows the sum.
    const long long sum = static_cast<long long>(mAccumulatedTurn) + angle;
    mAccumulatedTurn = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max()));
    if (mTurnWindow.isActive()) {
        return;
    }
    disconnect(mWindowConnection);
    mWindowConnection = connect(
        &mTurnWindow, &QTimer::timeout, this,
        [this, parameter = QPointer<AbstractRegularParameter>(mParameter), kind] { apply(parameter, kind); });
    mTurnWindow.start();
}

void ParameterControlFrontPanelItem::apply(const QPointer<AbstractRegularParameter>& parameter, Kind kind)
{
    // A step size written below 1 by a view counts as 1: every unit of turn is a step.
    const int stepSize = std::max(1, mStepSize);
    if (std::abs(mAccumulatedTurn) < stepSize) {
        return;
    }
    const int steps = mAccumulatedTurn / stepSize;
    mAccumulatedTurn %= stepSize;
    try {
        move(parameter.data(), kind, steps);
    } catch (const std::exception& error) {
        // Runs from the turn window's timer: nothing may escape into the event loop.
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            std::string("Front-panel turn not applied: ") + error.what());
    }
}

void ParameterControlFrontPanelItem::move(AbstractRegularParameter* target, Kind kind, int steps)
{
    switch (kind) {
    case Kind::Knob:
        if (auto* knob = qobject_cast<KnobParameter*>(target)) {
            moveContinuous(knob, steps);
        }
        break;
    case Kind::Slider:
        if (auto* slider = qobject_cast<SliderParameter*>(target)) {
            moveContinuous(slider, steps);
        }
        break;
    case Kind::Multi:
        if (auto* multi = qobject_cast<MultiParameter*>(target)) {
            multi->setSelectedIndex(multi->getSelectedIndex() + steps);
        }
        break;
    case Kind::Switch:
        if (auto* switchParameter = qobject_cast<SwitchParameter*>(target)) {
            switchParameter->setPosition(switchParameter->getPosition() + steps);
        }
        break;
    }
}
