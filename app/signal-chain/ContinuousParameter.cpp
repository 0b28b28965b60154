/*
 * Moves a control's value between three scales: the position, which is the number shown, the
 * normalized travel from 0 to 1, and the wire value. Going from travel to position passes through
 * the wire value and its display text, while typed text is checked, turned into travel and then
 * into a wire value. The plain conversions let the translator's exceptions through; the methods
 * that catch them log a warning and return a fallback. Turning a control goes through
 * setPositionWithAcceleration, which enlarges fast moves according to the time since the last one.
 */
#include "signal-chain/ContinuousParameter.h"

#include "device-bridge/ISignalChainManager.h"
#include "dsp4-core/CddAcdTranslator/DisplayText.h"
#include "log/Logger.h"
#include "signal-chain/DisplayValueCheck.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MeterParameter.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/Translator.h"

#include <QQmlEngine>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace {

// Text that is no number counts as 0, which positionFromNormalized then clamps: in a range of 2 to
// 10 it becomes 2. toFloat expects a decimal point whatever the system's language.
float readNumber(const QString& text)
{
    bool ok = false;
    const float number = text.toFloat(&ok);
    return ok ? number : 0.0f;
}

} // namespace

// The last member reads mClock while it is being initialised, so mClock has to be declared before
// it in the class.
ContinuousParameter::ContinuousParameter(ParameterServiceData serviceData,
                                         const zorv::ControlDataVariant& controlData,
                                         ISignalChainManager& signalChainManager, Translator& translator,
                                         bool panelAssets)
    : AbstractRegularParameter(std::move(serviceData), controlData, panelAssets),
      mSignalChainManager(&signalChainManager), mTranslator(&translator),
      mClock([] { return std::chrono::steady_clock::now(); }), mLastAcceleratedMove(mClock())
{
}

float ContinuousParameter::getPosition() const
{
    return mPosition;
}

float ContinuousParameter::getMinPosition() const
{
    return mMinPosition;
}

float ContinuousParameter::getMaxPosition() const
{
    return mMaxPosition;
}

float ContinuousParameter::getStep() const
{
    return mStep;
}

QString ContinuousParameter::getUnits() const
{
    // As the value texts spell them: "s", not the definition's "Sec".
    return QString::fromStdString(zorv::unitSpelling(mUnits.toStdString()));
}

QString ContinuousParameter::getDisplayText() const
{
    return QString::fromStdString(zorv::displayText(mValue.toStdString(), mUnits.toStdString()));
}

// The default is the middle of the wire values and not of the positions, so on a curved scale it
// can differ from the middle of the shown range. Ends of differing or other types, unreadable text
// and a failing translator all fall back to the minimum.
float ContinuousParameter::getDefaultPosition() const
{
    try {
        const QVariant low = mTranslator->translatePositionValue(mQuarneId, mParameterId, QVariant(0.0f));
        const QVariant high = mTranslator->translatePositionValue(mQuarneId, mParameterId, QVariant(1.0f));
        // Stored values of the same kind as the ends, so that the catalogue takes the middle back.
        QVariant middle;
        if (low.userType() == QMetaType::Int && high.userType() == QMetaType::Int) {
            // Whole-number division: ends of 0 and 127 give 63.
            middle = QVariant((low.toInt() + high.toInt()) / 2);
        } else if (low.userType() == QMetaType::Float && high.userType() == QMetaType::Float) {
            middle = QVariant((low.toFloat() + high.toFloat()) / 2.0f);
        } else {
            return clampPosition(mMinPosition);
        }
        const QString text = mTranslator->translateWireValue(mQuarneId, mParameterId, middle).toString();
        bool isNumber = false;
        const float position = text.toFloat(&isNumber);
        return clampPosition(isNumber ? position : mMinPosition);
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "ContinuousParameter: no default position for " + mQuarneId.toStdString() + "/" +
                                mParameterId + ": " + error.what());
        return clampPosition(mMinPosition);
    }
}

void ContinuousParameter::setPositionWithAcceleration(float steps)
{
    const double elapsed = std::chrono::duration<double>(mClock() - mLastAcceleratedMove).count();
    // The last argument is the full travel counted in steps, which limits how strong the
    // acceleration may get. With a step of 0 it is not a usable number, but the move is then
    // ignored below.
    const float multiplier = getAccelerationMultiplier(steps, elapsed, (mMaxPosition - mMinPosition) / mStep);
    // With a step of 0.5, 3 steps and a multiplier of 1.3, the move is 1.95; cutting the remainder
    // of 0.45 leaves 1.5, which is three whole steps.
    const float move = steps * mStep * multiplier;
    // Whole steps only, cut toward zero. A control without a step has nowhere to go.
    const float target = mStep == 0.0f ? mPosition : mPosition + move - std::fmod(move, mStep);
    setPosition(target);
    // Read again after setPosition, so the time spent applying a move is not counted as a pause
    // before the next.
    mLastAcceleratedMove = mClock();
}

// Goes straight to the manager without changing mPosition.
void ContinuousParameter::setWireValue(NodeId nodeId, float wireValue)
{
    mSignalChainManager->changeParameterWire(groupToString(nodeId.group), nodeId.id, mParameterId, wireValue);
}

float ContinuousParameter::positionFromNormalized(float normalized) const
{
    const QVariant wire = mTranslator->translatePositionValue(mQuarneId, mParameterId, QVariant(normalized));
    const QString text = mTranslator->translateWireValue(mQuarneId, mParameterId, wire).toString();
    return clampPosition(readNumber(text));
}

// Clamped first, so a position outside the range gives the travel of the nearer end.
float ContinuousParameter::normalizedPosition(float position) const
{
    return mTranslator->getPositionFromDisplayValue(mQuarneId, mParameterId, clampPosition(position));
}

QString ContinuousParameter::normalizedPositionToDisplayValue(float normalized) const
{
    const QVariant wire = mTranslator->translatePositionValue(mQuarneId, mParameterId, QVariant(normalized));
    return mTranslator->translateWireValue(mQuarneId, mParameterId, wire).toString();
}

// An empty string stands for both an invalid value and a failed translation.
QString ContinuousParameter::displayTextOfWireValue(const QVariant& wireValue) const
{
    if (!wireValue.isValid()) {
        return {};
    }
    try {
        return mTranslator->translateWireValue(mQuarneId, mParameterId, wireValue).toString();
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "ContinuousParameter: no display text for a wire value of " + mQuarneId.toStdString() +
                                "/" + mParameterId + ": " + error.what());
        return {};
    }
}

int ContinuousParameter::shownDecimals() const
{
    // The knob shows what the catalogue's display map formats, at the map's precision: read it off the text
    // of the travel's top, which every position shares.
    try {
        return DisplayValueCheck::decimalsShown(normalizedPositionToDisplayValue(1.0f));
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "ContinuousParameter: no display text for the range of " + mQuarneId.toStdString() +
                                "/" + mParameterId + ": " + error.what());
        return 0;
    }
}

// Runs the same check with the same arguments as wireValueOfTypedValue, so the message shown and
// the refusal there agree.
QString ContinuousParameter::typedValueProblem(const QString& typed) const
{
    return DisplayValueCheck::check(typed, mMinPosition, mMaxPosition, mUnits, shownDecimals()).problem;
}

// An invalid QVariant means the text was refused or could not be translated; callers have to test
// for it before sending.
QVariant ContinuousParameter::wireValueOfTypedValue(const QString& typed) const
{
    const DisplayValueCheck checked = DisplayValueCheck::check(typed, mMinPosition, mMaxPosition, mUnits, shownDecimals());
    if (!checked.accepted) {
        return {};
    }
    try {
        const float normalized = mTranslator->getPositionFromDisplayValue(mQuarneId, mParameterId, checked.value);
        return mTranslator->translatePositionValue(mQuarneId, mParameterId, QVariant(normalized));
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "ContinuousParameter: no wire value for a typed value of " + mQuarneId.toStdString() +
                                "/" + mParameterId + ": " + error.what());
        return {};
    }
}

QString ContinuousParameter::rangeText() const
{
    return DisplayValueCheck::rangeText(mMinPosition, mMaxPosition, mUnits, shownDecimals());
}

// A range of 0 to 10 with a step of 0.5 gives 20. The absolute value keeps the count positive for
// a reversed range.
float ContinuousParameter::stepCount() const
{
    return std::fabs((mMaxPosition - mMinPosition) / mStep);
}

// A range may run backwards, for example from 10 down to 0, so the two ends are sorted before they
// are used as limits.
float ContinuousParameter::clampPosition(float position) const
{
    const float low = std::min(mMinPosition, mMaxPosition);
    const float high = std::max(mMinPosition, mMaxPosition);
    return position < low ? low : std::min(position, high);
}

// Speed is in hundreds of steps per second. Four steps in 0.01 seconds give speed 4 and a factor
// of about 4.37; a range of 1000 steps caps it at 10, one of 200 steps at 2, and one of 100 steps
// or fewer is not accelerated.
float ContinuousParameter::getAccelerationMultiplier(float steps, double elapsedSeconds, float stepRange)
{
    // If no time has passed, the floating-point division gives infinity for a real move, which
    // ends at the cap.
    const float speed = static_cast<float>(std::fabs(steps / elapsedSeconds) / 100.0);
    if (speed < 1.0f) {
        return 1.0f;
    }
    const float cap = std::max(1.0f, std::fabs(stepRange) / 100.0f);
    if (speed > 10.0f) {
        return cap;
    }
    const float grown = 0.54f * std::pow(1.6865f, speed);
    // Just above speed 1 the curve is still below 1, about 0.91, and would slow the move down, so
    // it is raised to 1.
    return grown < 1.0f ? 1.0f : std::min(cap, grown);
}

// The last move is stamped again because times from two different clocks cannot be subtracted
// meaningfully.
void ContinuousParameter::setClock(Clock clock)
{
    mClock = std::move(clock);
    mLastAcceleratedMove = mClock();
}

void ContinuousParameter::logMismatchedReport(const char* kind, std::size_t received, std::size_t expected)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        std::string(kind) +
                            ": The received update doesn't match the parameter type: "
                            "zorv::DisplayDataVariant index is " +
                            std::to_string(received) + " but " + std::to_string(expected) + " is expected");
}

bool ContinuousParameter::floatsEqual(float a, float b)
{
    return std::fabs(a - b) * 100000.0f <= std::min(std::fabs(a), std::fabs(b));
}

// For callers that must not let an exception out; they are not told that the position was refused,
// it is just logged.
void ContinuousParameter::writePosition(float position)
{
    try {
        setPosition(position);
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "ContinuousParameter: cannot set the position of " + mQuarneId.toStdString() +
                                "/" + mParameterId + ": " + error.what());
    }
}

// Has to run before QML imports the module. Creating one of these types in QML reports the reason
// text.
void registerParameterQmlTypes()
{
    const char* const module = "com.quarne.Parameters";
    const QString reason = QStringLiteral("Parameters are made by the application");
    qmlRegisterUncreatableType<AbstractParameter>(module, 1, 0, "AbstractParameter", reason);
    qmlRegisterUncreatableType<AbstractRegularParameter>(module, 1, 0, "AbstractRegularParameter", reason);
    qmlRegisterUncreatableType<ContinuousParameter>(module, 1, 0, "ContinuousParameter", reason);
    qmlRegisterUncreatableType<KnobParameter>(module, 1, 0, "KnobParameter", reason);
    qmlRegisterUncreatableType<SliderParameter>(module, 1, 0, "SliderParameter", reason);
    qmlRegisterUncreatableType<MeterParameter>(module, 1, 0, "MeterParameter", reason);
}
