/*
 * Cuts a text from its end, one character at a time, until the font's measured width fits the
 * limit. Each setter stores its value, announces it and then recomputes the output, so a directly
 * connected listener to an input's signal still reads the previous output.
 */
#include "shell/TextCutter.h"

#include <QFontMetrics>

#include <algorithm>

TextCutter::TextCutter(QObject* parent) : QObject(parent) {}

QFont TextCutter::font() const
{
    return mFont.value_or(QFont());
}

void TextCutter::setFont(const QFont& font)
{
    // The first font set counts as a change even when it equals the default one, because
    // updateOutput measures nothing until a font is stored.
    const bool changed = !mFont || *mFont != font;
    mFont = font;
    if (changed) {
        emit fontChanged(font, QPrivateSignal());
        updateOutput();
    }
}

QString TextCutter::text() const
{
    return mText;
}

void TextCutter::setText(const QString& text)
{
    if (text == mText) {
        return;
    }
    mText = text;
    emit textCanged(mText, QPrivateSignal());
    updateOutput();
}

int TextCutter::widthLimit() const
{
    return mWidthLimit;
}

void TextCutter::setWidthLimit(int width)
{
    if (width == mWidthLimit) {
        return;
    }
    mWidthLimit = width;
    emit widthLimitChanged(mWidthLimit, QPrivateSignal());
    updateOutput();
}

QString TextCutter::output() const
{
    return mOutput;
}

void TextCutter::updateOutput()
{
    if (mWidthLimit < 1 || mText.isEmpty()) {
        setOutput(QString());
        return;
    }
    if (!mFont) {
        return;
    }
    const QFontMetrics metrics(*mFont);
    // Never narrower than one character of the font, so that at least something of the text is shown.
    const int limit = std::max(mWidthLimit, metrics.maxWidth());
    QString cut = mText;
    // Each pass measures the whole remaining text. With a limit of 40 and widths of 52, 45 and 38
    // for "abcde", "abcd" and "abc", two passes leave "abc".
    while (!cut.isEmpty() && metrics.boundingRect(cut).width() > limit) {
        // A character outside the Basic Multilingual Plane is two code units; never leave half of one.
        const bool surrogatePair = cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() &&
                                   cut.at(cut.size() - 2).isHighSurrogate();
        cut.chop(surrogatePair ? 2 : 1);
    }
    setOutput(cut);
}

void TextCutter::setOutput(const QString& output)
{
    if (output == mOutput) {
        return;
    }
    mOutput = output;
    emit outputChanged(mOutput);
}
