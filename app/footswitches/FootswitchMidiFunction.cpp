/*
 * Exposes the four numbers of a MIDI control change as ints over the matching fields of the
 * variant value in the base class. A view's write and a device report end in the same setters,
 * which pass the DataOrigin on to storeField and signal a change only when it returns true.
 */
#include "footswitches/FootswitchMidiFunction.h"

FootswitchMidiFunction::FootswitchMidiFunction(QObject* parent)
    : FootswitchMidiFunction(zorv::FtswMidiFunction{}, parent)
{
}

FootswitchMidiFunction::FootswitchMidiFunction(const zorv::FtswMidiFunction& function, QObject* parent)
    : AbstractFootswitchFunction(function, parent)
{
}

int FootswitchMidiFunction::channel() const
{
    return static_cast<int>(thisMidiFunction().channel);
}

int FootswitchMidiFunction::number() const
{
    return static_cast<int>(thisMidiFunction().cc);
}

int FootswitchMidiFunction::activeValue() const
{
    return static_cast<int>(thisMidiFunction().valueA);
}

int FootswitchMidiFunction::inactiveValue() const
{
    return static_cast<int>(thisMidiFunction().valueB);
}

void FootswitchMidiFunction::setChannel(int channel, DataOrigin origin)
{
    // The cast checks no range: -1 is handed to storeField as 4294967295. The signal carries the
    // getter's result, read back after the store.
    if (storeField(thisMidiFunction().channel, static_cast<uint32_t>(channel), origin)) {
        emit channelChanged(this->channel());
    }
}

void FootswitchMidiFunction::setNumber(int number, DataOrigin origin)
{
    if (storeField(thisMidiFunction().cc, static_cast<uint32_t>(number), origin)) {
        emit numberChanged(this->number());
    }
}

void FootswitchMidiFunction::setActiveValue(int value, DataOrigin origin)
{
    if (storeField(thisMidiFunction().valueA, static_cast<uint32_t>(value), origin)) {
        emit activeValueChanged(activeValue());
    }
}

void FootswitchMidiFunction::setInactiveValue(int value, DataOrigin origin)
{
    if (storeField(thisMidiFunction().valueB, static_cast<uint32_t>(value), origin)) {
        emit inactiveValueChanged(inactiveValue());
    }
}

void FootswitchMidiFunction::update(const zorv::FootswitchFunction& value)
{
    const auto* reported = std::get_if<zorv::FtswMidiFunction>(&value);
    if (reported == nullptr) {
        return;
    }
    setChannel(static_cast<int>(reported->channel), DataOrigin::Device);
    setNumber(static_cast<int>(reported->cc), DataOrigin::Device);
    setActiveValue(static_cast<int>(reported->valueA), DataOrigin::Device);
    setInactiveValue(static_cast<int>(reported->valueB), DataOrigin::Device);
    // Comes last, so the four setters have already run when the base class handles the report.
    AbstractFootswitchFunction::update(value);
}

zorv::FtswMidiFunction& FootswitchMidiFunction::thisMidiFunction()
{
    // std::get throws std::bad_variant_access for another kind, so the value must keep holding the
    // kind the constructor gave it.
    return std::get<zorv::FtswMidiFunction>(value());
}

const zorv::FtswMidiFunction& FootswitchMidiFunction::thisMidiFunction() const
{
    return std::get<zorv::FtswMidiFunction>(value());
}
