/*
 * Answers every getter with a fixed blank and every setter with a logged warning, so code that
 * walks a function list needs no special case for an empty row. The one piece of state is the
 * frozen flag, which freeze and defrost flip and announce. data() gives no value, and that is how
 * valuesOf in PresetFootswitchAssignments passes over these rows.
 */
#include "footswitches/PlaceholderFootswitchFunction.h"

namespace {

void refuse()
{
    warnFootswitchFunction("Placeholder function is immutable");
}

} // namespace

// The base class is built from a function value, so a default one is handed over; the data()
// override keeps it from being read as content of the row.
PlaceholderFootswitchFunction::PlaceholderFootswitchFunction(bool frozen, QObject* parent)
    : AbstractFootswitchFunction(zorv::FtswAmpControl1Function{}, parent), mFrozen(frozen)
{
}

bool PlaceholderFootswitchFunction::frozen() const
{
    return mFrozen;
}

void PlaceholderFootswitchFunction::freeze()
{
    // A second freeze() in a row emits nothing. The flag is set before the signal, so a slot that
    // reads frozen() sees the new state.
    if (!mFrozen) {
        mFrozen = true;
        emit frozenChanged(true);
    }
}

void PlaceholderFootswitchFunction::defrost()
{
    if (mFrozen) {
        mFrozen = false;
        emit frozenChanged(false);
    }
}

QString PlaceholderFootswitchFunction::name() const
{
    return {};
}

QString PlaceholderFootswitchFunction::shortName() const
{
    return {};
}

QString PlaceholderFootswitchFunction::label() const
{
    return {};
}

FootswitchColors::Rgb PlaceholderFootswitchFunction::colorA() const
{
    return FootswitchColors::Off;
}

FootswitchColors::Rgb PlaceholderFootswitchFunction::colorB() const
{
    return FootswitchColors::Off;
}

SwitchTypes::ActivationMethod PlaceholderFootswitchFunction::switchType() const
{
    return SwitchTypes::Latching;
}

bool PlaceholderFootswitchFunction::active() const
{
    return false;
}

std::optional<zorv::FootswitchFunction> PlaceholderFootswitchFunction::data() const
{
    return std::nullopt;
}

void PlaceholderFootswitchFunction::setLabel(const QString&, DataOrigin)
{
    refuse();
}

void PlaceholderFootswitchFunction::setColorA(FootswitchColors::Rgb, DataOrigin)
{
    refuse();
}

void PlaceholderFootswitchFunction::setColorB(FootswitchColors::Rgb, DataOrigin)
{
    refuse();
}

void PlaceholderFootswitchFunction::setSwitchType(SwitchTypes::ActivationMethod, DataOrigin)
{
    refuse();
}

void PlaceholderFootswitchFunction::setActive(bool, DataOrigin)
{
    refuse();
}
