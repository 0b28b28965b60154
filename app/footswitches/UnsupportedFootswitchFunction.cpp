/*
 * Leaves the reported value to the base class and turns edits of label, colours and switch type
 * into a logged warning, whatever their origin; setActive is not overridden here, so activation
 * keeps the base behaviour.
 */
#include "footswitches/UnsupportedFootswitchFunction.h"

namespace {

void refuse()
{
    warnFootswitchFunction("Unsupported function is immutable");
}

} // namespace

UnsupportedFootswitchFunction::UnsupportedFootswitchFunction(const zorv::FootswitchFunction& data,
                                                             QObject* parent)
    : AbstractFootswitchFunction(data, parent)
{
}

void UnsupportedFootswitchFunction::setLabel(const QString&, DataOrigin)
{
    refuse();
}

void UnsupportedFootswitchFunction::setColorA(FootswitchColors::Rgb, DataOrigin)
{
    refuse();
}

void UnsupportedFootswitchFunction::setColorB(FootswitchColors::Rgb, DataOrigin)
{
    refuse();
}

void UnsupportedFootswitchFunction::setSwitchType(SwitchTypes::ActivationMethod, DataOrigin)
{
    refuse();
}
