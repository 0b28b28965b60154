/*
 * Stores the position and spacing of a knob grid and notifies bound views of differences. update()
 * handles its four values one after another, in the order of its arguments.
 */
#include "signal-chain/ParametersLayout.h"

ParametersLayout::ParametersLayout(QObject* parent) : QObject(parent) {}

int ParametersLayout::x() const
{
    return mX;
}

int ParametersLayout::y() const
{
    return mY;
}

int ParametersLayout::horizontalSpacing() const
{
    return mHorizontalSpacing;
}

int ParametersLayout::verticalSpacing() const
{
    return mVerticalSpacing;
}

void ParametersLayout::update(int x, int y, int horizontalSpacing, int verticalSpacing)
{
    if (mX != x) {
        // Each value is stored before its signal, so a slot on xChanged reads the new x() but
        // still the old y().
        mX = x;
        emit xChanged(mX);
    }
    if (mY != y) {
        mY = y;
        emit yChanged(mY);
    }
    if (mHorizontalSpacing != horizontalSpacing) {
        mHorizontalSpacing = horizontalSpacing;
        emit horizontalSpacingChanged(mHorizontalSpacing);
    }
    if (mVerticalSpacing != verticalSpacing) {
        mVerticalSpacing = verticalSpacing;
        emit verticalSpacingChanged(mVerticalSpacing);
    }
}
