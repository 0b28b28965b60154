#pragma once

#include "front-panel/FrontPanel.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <vector>

// A view's stand-in for one control of the device's front panel: it binds to that control of the panel,
// passes the view's screen, light and blink commands down and the encoder's events up. It draws nothing.
// Commands reach the control only while the item is live (panel connected, item enabled, attached to a
// control); otherwise they are dropped. GUI thread only: the panel's reports arrive there.
class AbstractFrontPanelItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(FrontPanel* frontPanel READ frontPanel WRITE setFrontPanel NOTIFY frontPanelChanged)
    Q_PROPERTY(Identifier attachedTo READ identifier WRITE setIdentifier NOTIFY identifierChanged)
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)

public:
    enum Identifier
    {
        None = 0,
        Footswitch0 = 1,
        Footswitch1 = 2,
        Footswitch2 = 3,
        Footswitch3 = 4,
        Footswitch4 = 5,
        Footswitch5 = 6,
        Footswitch6 = 7,
        Footswitch7 = 8,
        Footswitch8 = 9,
        Footswitch9 = 10,
        LeftKnob = 11,
        RightKnob = 12,
    };
    Q_ENUM(Identifier)

    // Numbered as the device's screen formats.
    enum Formats
    {
        BigCenteredFormat = 0,
        BigTopSmallBotFormat = 1,
        SmallTopSmallBotFormat = 2,
        SmallTopBigBotFormat = 3,
        BigTopInvertedSmallBotFormat = 4,
        SmallTopBigBotInvertedFormat = 5,
        SmallCenteredFormat = 6,
        BigCenteredHatchedFormat = 7,
        SmallCenteredHatchedFormat = 8,
        BigCenteredInvertedFormat = 9,
        MegaPlusCenteredFormat = 10,
        MegaMinusCenteredFormat = 11,
    };
    Q_ENUM(Formats)

    // Numbered as the device's light colours.
    enum Colors
    {
        Off = 0,
        PinkFullColor = 1,
        PinkDimmedColor = 2,
        RedFullColor = 3,
        RedDimmedColor = 4,
        OrangeFullColor = 5,
        OrangeDimmedColor = 6,
        YellowFullColor = 7,
        YellowDimmedColor = 8,
        GreenFullColor = 9,
        GreenDimmedColor = 10,
        CyanFullColor = 11,
        CyanDimmedColor = 12,
        BlueFullColor = 13,
        BlueDimmedColor = 14,
        PurpleFullColor = 15,
        PurpleDimmedColor = 16,
        WhiteFullColor = 17,
        WhiteDimmedColor = 18,
    };
    Q_ENUM(Colors)

    explicit AbstractFrontPanelItem(QQuickItem* parent = nullptr);
    ~AbstractFrontPanelItem() override;

    FrontPanel* frontPanel() const { return mFrontPanel; }
    void setFrontPanel(FrontPanel* panel);
    Identifier identifier() const { return mIdentifier; }
    void setIdentifier(Identifier id);
    bool isConnected() const;

    // The control `id` stands for on a panel that offers `footswitches` and `knobs`; null for None, for a
    // value outside the enumeration and for a control the panel does not offer.
    static FrontPanelControl* controlFor(Identifier id, const std::vector<FrontPanelControl*>& footswitches,
                                         const std::vector<FrontPanelControl*>& knobs);

    // The view's commands; the base item sends them as they come, derived items may keep them instead.
    Q_INVOKABLE virtual void setScreen(AbstractFrontPanelItem::Formats fmt, const QString& str1,
                                       const QString& str2);
    Q_INVOKABLE void setScreen(AbstractFrontPanelItem::Formats fmt, const QString& str1)
    {
        setScreen(fmt, str1, QString());
    }
    Q_INVOKABLE virtual void setColor(AbstractFrontPanelItem::Colors color);
    Q_INVOKABLE virtual void setTempo(uint tempoMs);

signals:
    void frontPanelChanged(FrontPanel* panel) const;
    void identifierChanged(AbstractFrontPanelItem::Identifier id) const;
    void connectedChanged(bool connected) const;
    void pressed() const;
    void held() const;
    void released() const;
    void turned(int angle) const;
    void dualEncodersPressed(int address1, int address2) const;
    void dualEncodersHeld(int address1, int address2) const;

protected:
    // Sends the item's whole state to its control; the base item has none of its own.
    virtual void setupFrontPanelControl();

    // The base item's sending, for the items that keep their own state.
    void sendScreen(Formats format, const QString& top, const QString& bottom);
    void sendColor(Colors color);
    void sendTempo(unsigned int tempoMs);

    bool isLive() const;
    void connectFrontPanelControlItem();
    void disconnectFrontPanelControlItem();

private:
    void onEnabledChanged();

    QPointer<FrontPanel> mFrontPanel;
    QPointer<FrontPanelControl> mControl;
    Identifier mIdentifier = None;
    std::vector<QMetaObject::Connection> mPanelConnections;
    std::vector<QMetaObject::Connection> mEncoderConnections;
};
