/*
 * Keeps a looper function's type inside the variant value held by the base class, so the typed
 * accessors read and write the same object that value() returns. The views' edits and the device's
 * reports meet in setLooperType, told apart by the DataOrigin passed along. The active flag is
 * fixed at false and has no storage here.
 */
#include "footswitches/FootswitchLooperFunction.h"

FootswitchLooperFunction::FootswitchLooperFunction(QObject* parent)
    : FootswitchLooperFunction(zorv::FtswLooperFunction{}, parent)
{
}

FootswitchLooperFunction::FootswitchLooperFunction(const zorv::FtswLooperFunction& function, QObject* parent)
    : AbstractFootswitchFunction(function, parent)
{
}

LooperFunctionTypes::Type FootswitchLooperFunction::looperType() const
{
    return static_cast<LooperFunctionTypes::Type>(thisLooperFunction().looperType);
}

void FootswitchLooperFunction::setLooperType(LooperFunctionTypes::Type type, DataOrigin origin)
{
    if (storeField(thisLooperFunction().looperType, static_cast<zorv::FtswLooperType>(type), origin)) {
        emit looperTypeChanged(looperType());
    }
}

bool FootswitchLooperFunction::active() const
{
    return false;
}

void FootswitchLooperFunction::update(const zorv::FootswitchFunction& value)
{
    const auto* reported = std::get_if<zorv::FtswLooperFunction>(&value);
    if (reported == nullptr) {
        return;
    }
    // Going through the setter means looperTypeChanged is emitted just when storeField returns
    // true.
    setLooperType(static_cast<LooperFunctionTypes::Type>(reported->looperType), DataOrigin::Device);
    AbstractFootswitchFunction::update(value);
}

void FootswitchLooperFunction::setActive(bool, DataOrigin)
{
    // setActive(true) emits false too, in agreement with active().
    emit activeChanged(false);
}

zorv::FtswLooperFunction& FootswitchLooperFunction::thisLooperFunction()
{
    return std::get<zorv::FtswLooperFunction>(value());
}

const zorv::FtswLooperFunction& FootswitchLooperFunction::thisLooperFunction() const
{
    return std::get<zorv::FtswLooperFunction>(value());
}
