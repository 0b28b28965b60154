/*
 * Holds the drawing settings of a label and replaces them together. reset() passes each argument
 * through store(), which writes the member and emits that property's signal only when the value
 * differs, so bindings in the views re-evaluate for real changes alone. The getters read whatever
 * the last reset() left.
 */
#include "signal-chain/ParameterLabel.h"

namespace {

template <typename Value, typename Signal>
void store(ParameterLabel& label, Value& member, const Value& value, Signal signal)
{
    // The member is written before the signal goes out, so a slot that calls the getter gets the
    // new value. Members that come later in reset() still hold their old values at that moment.
    if (member != value) {
        member = value;
        emit(label.*signal)(member);
    }
}

} // namespace

ParameterLabel::ParameterLabel(QObject* parent) : QObject(parent) {}

ParameterLabel::Positions ParameterLabel::position() const
{
    return mPosition;
}

int ParameterLabel::inset() const
{
    return mInset;
}

int ParameterLabel::shadowSamples() const
{
    return mShadowSamples;
}

QFont ParameterLabel::font() const
{
    return mFont;
}

QColor ParameterLabel::color() const
{
    return mColor;
}

QColor ParameterLabel::shadowColor() const
{
    return mShadowColor;
}

bool ParameterLabel::shadowEnabled() const
{
    return mShadowEnabled;
}

bool ParameterLabel::uppercase() const
{
    return mUppercase;
}

void ParameterLabel::reset(Positions position, int inset, int shadowSamples, const QFont& font,
                           const QColor& color, const QColor& shadowColor, bool shadowEnabled, bool uppercase)
{
    store(*this, mPosition, position, &ParameterLabel::positionChanged);
    store(*this, mInset, inset, &ParameterLabel::insetChanged);
    store(*this, mShadowSamples, shadowSamples, &ParameterLabel::shadowSamplesChanged);
    store(*this, mFont, font, &ParameterLabel::fontChanged);
    store(*this, mColor, color, &ParameterLabel::colorChanged);
    store(*this, mShadowColor, shadowColor, &ParameterLabel::shadowColorChanged);
    store(*this, mShadowEnabled, shadowEnabled, &ParameterLabel::shadowEnabledChanged);
    store(*this, mUppercase, uppercase, &ParameterLabel::uppercaseChanged);
}
