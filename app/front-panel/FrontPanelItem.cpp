#include "front-panel/FrontPanelItem.h"

FrontPanelItem::FrontPanelItem(QQuickItem* parent) : AbstractFrontPanelItem(parent)
{
    connect(this, &FrontPanelItem::formatChanged, this, &FrontPanelItem::setupFrontPanelControl);
    connect(this, &FrontPanelItem::topTextChanged, this, &FrontPanelItem::setupFrontPanelControl);
    connect(this, &FrontPanelItem::botTextChanged, this, &FrontPanelItem::setupFrontPanelControl);
    connect(this, &FrontPanelItem::colorChanged, this, &FrontPanelItem::setupFrontPanelControl);
    connect(this, &FrontPanelItem::tempoChanged, this, [this](uint tempoMs) {
        mTempoMs = tempoMs;
        sendTempo(tempoMs);
    });
}

void FrontPanelItem::setScreen(Formats fmt, const QString& top, const QString& bottom)
{
    setFormat(fmt);
    setTopText(top);
    setBotText(bottom);
}

void FrontPanelItem::setFormat(Formats format)
{
    if (format != mFormat) {
        mFormat = format;
        emit formatChanged(format);
    }
}

void FrontPanelItem::setTopText(const QString& text)
{
    if (text != mTopText) {
        mTopText = text;
        emit topTextChanged(text);
    }
}

void FrontPanelItem::setBotText(const QString& text)
{
    if (text != mBotText) {
        mBotText = text;
        emit botTextChanged(text);
    }
}

void FrontPanelItem::setColor(Colors color)
{
    if (color != mColor) {
        mColor = color;
        emit colorChanged(color);
    }
}

void FrontPanelItem::setTempo(uint tempoMs)
{
    if (tempoMs != mTempoMs) {
        mTempoMs = tempoMs;
        emit tempoChanged(tempoMs);
    }
}

void FrontPanelItem::setupFrontPanelControl()
{
    sendScreen(mFormat, mTopText, mBotText);
    sendColor(mColor);
}
