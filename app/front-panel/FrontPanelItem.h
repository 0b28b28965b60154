#pragma once

#include "front-panel/AbstractFrontPanelItem.h"

#include <QString>

// A front-panel item that keeps its screen, light colour and blink period as properties and sends them to
// its control whenever they change and whenever it is bound again. The blink period is sent only when it
// changes.
class FrontPanelItem : public AbstractFrontPanelItem
{
    Q_OBJECT
    Q_PROPERTY(Formats format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QString topText READ topText WRITE setTopText NOTIFY topTextChanged)
    Q_PROPERTY(QString botText READ botText WRITE setBotText NOTIFY botTextChanged)
    Q_PROPERTY(Colors color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(uint tempoMs READ tempoMs WRITE setTempo NOTIFY tempoChanged)

public:
    explicit FrontPanelItem(QQuickItem* parent = nullptr);

    using AbstractFrontPanelItem::setScreen;
    void setScreen(Formats fmt, const QString& top, const QString& bottom) override;
    void setColor(Colors color) override;
    void setTempo(uint tempoMs) override;

    Formats format() const { return mFormat; }
    void setFormat(Formats format);
    QString topText() const { return mTopText; }
    void setTopText(const QString& text);
    QString botText() const { return mBotText; }
    void setBotText(const QString& text);
    Colors color() const { return mColor; }
    uint tempoMs() const { return mTempoMs; }

signals:
    void formatChanged(AbstractFrontPanelItem::Formats format) const;
    void topTextChanged(QString text) const;
    void botTextChanged(QString text) const;
    void colorChanged(AbstractFrontPanelItem::Colors color) const;
    void tempoChanged(uint tempoMs) const;

protected:
    void setupFrontPanelControl() override;

private:
    Formats mFormat = BigTopSmallBotFormat;
    QString mTopText;
    QString mBotText;
    Colors mColor = Off;
    uint mTempoMs = 0;
};
