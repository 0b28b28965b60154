/*
 * Works out which colour a footswitch light shows and tells listeners when it may have changed.
 * The static functions first fill in Default colours, then choose by state and replace Dim; a
 * change of the active state makes the object report its colour anew.
 */
#include "front-panel/FootswitchLedData.h"

using FootswitchColors::Rgb;

FootswitchLedData::FootswitchLedData(QObject* parent) : QObject(parent)
{
    connect(this, &FootswitchLedData::activeChanged, this, &FootswitchLedData::reportCurrColor);
}

// Relies on the enum order, in which each dimmed value is its full colour plus 1; a value inserted
// between the two would break this.
Rgb FootswitchLedData::dimmed(Rgb color)
{
    switch (color) {
    case FootswitchColors::PinkFull:
    case FootswitchColors::RedFull:
    case FootswitchColors::OrangeFull:
    case FootswitchColors::YellowFull:
    case FootswitchColors::GreenFull:
    case FootswitchColors::CyanFull:
    case FootswitchColors::BlueFull:
    case FootswitchColors::PurpleFull:
    case FootswitchColors::WhiteFull:
        // Each full colour is followed by its dimmed form.
        return static_cast<Rgb>(static_cast<int>(color) + 1);
    case FootswitchColors::Off:
    case FootswitchColors::Dim:
    case FootswitchColors::Default:
        return FootswitchColors::Off;
    default:
        return color;
    }
}

// Dim borrows from the other colour: RedFull with an inactive Dim shows dimmed red when inactive.
// If both are Dim, the result is Off.
Rgb FootswitchLedData::getFootswitchLedColor(Rgb activeColor, Rgb inactiveColor, bool active)
{
    if (active) {
        return activeColor == FootswitchColors::Dim ? dimmed(inactiveColor) : activeColor;
    }
    return inactiveColor == FootswitchColors::Dim ? dimmed(activeColor) : inactiveColor;
}

Rgb FootswitchLedData::ledColor(Rgb assignmentActive, Rgb assignmentInactive, Rgb presetActive,
                                Rgb presetInactive, Rgb defaultActive, Rgb defaultInactive, bool active)
{
    const auto resolve = [](Rgb own, Rgb preset, Rgb global) {
        const Rgb chosen = own == FootswitchColors::Default ? preset : own;
        return chosen == FootswitchColors::Default ? global : chosen;
    };
    return getFootswitchLedColor(resolve(assignmentActive, presetActive, defaultActive),
                                 resolve(assignmentInactive, presetInactive, defaultInactive), active);
}

// The new state is stored before the signal goes out, so color() already sees it when
// reportCurrColor() runs.
void FootswitchLedData::setActive(bool active)
{
    if (active != mActive) {
        mActive = active;
        emit activeChanged(active);
    }
}

void FootswitchLedData::reportCurrColor()
{
    if (initialized()) {
        emit colorChanged(color());
    }
}
