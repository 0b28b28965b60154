/*
 * Holds the channel and program number of a MIDI program change in the base class's variant value
 * and presents them as ints. Default construction starts from newFunction(), while a function
 * built from a given value keeps that value's number.
 */
#include "footswitches/FootswitchMidiPCFunction.h"

namespace {

zorv::FtswMidiPCFunction newFunction()
{
    zorv::FtswMidiPCFunction function;
    function.pc = 1;
    return function;
}

} // namespace

FootswitchMidiPCFunction::FootswitchMidiPCFunction(QObject* parent)
    : FootswitchMidiPCFunction(newFunction(), parent)
{
}

FootswitchMidiPCFunction::FootswitchMidiPCFunction(const zorv::FtswMidiPCFunction& function, QObject* parent)
    : AbstractFootswitchFunction(function, parent)
{
}

int FootswitchMidiPCFunction::channel() const
{
    return static_cast<int>(thisMidiPCFunction().channel);
}

int FootswitchMidiPCFunction::number() const
{
    return static_cast<int>(thisMidiPCFunction().pc);
}

void FootswitchMidiPCFunction::setChannel(int channel, DataOrigin origin)
{
    if (storeField(thisMidiPCFunction().channel, static_cast<uint32_t>(channel), origin)) {
        emit channelChanged(this->channel());
    }
}

void FootswitchMidiPCFunction::setNumber(int number, DataOrigin origin)
{
    if (storeField(thisMidiPCFunction().pc, static_cast<uint32_t>(number), origin)) {
        emit numberChanged(this->number());
    }
}

void FootswitchMidiPCFunction::update(const zorv::FootswitchFunction& value)
{
    const auto* reported = std::get_if<zorv::FtswMidiPCFunction>(&value);
    if (reported == nullptr) {
        return;
    }
    // Device as the origin sets these stores apart from the views' writes, which reach the same
    // setters with User.
    setChannel(static_cast<int>(reported->channel), DataOrigin::Device);
    setNumber(static_cast<int>(reported->pc), DataOrigin::Device);
    AbstractFootswitchFunction::update(value);
}

zorv::FtswMidiPCFunction& FootswitchMidiPCFunction::thisMidiPCFunction()
{
    return std::get<zorv::FtswMidiPCFunction>(value());
}

const zorv::FtswMidiPCFunction& FootswitchMidiPCFunction::thisMidiPCFunction() const
{
    // The const overload serves channel() and number(). Like the other one, it throws
    // std::bad_variant_access if the value holds another kind.
    return std::get<zorv::FtswMidiPCFunction>(value());
}
