#pragma once

#include "footswitches/FootswitchEnums.h"

#include <QObject>

// The light colour of a footswitch. The colour rule (what Dim and Default stand for) is shared by every
// footswitch light, on screen and on the device. GUI thread only.
class FootswitchLedData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FootswitchColors::Rgb color READ color NOTIFY colorChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit FootswitchLedData(QObject* parent = nullptr);

    // The colour in use: the active colour while active, else the inactive one, where Dim in use stands for
    // the dimmed form of the other colour. Default passes through unchanged.
    Q_INVOKABLE static FootswitchColors::Rgb getFootswitchLedColor(FootswitchColors::Rgb footswitchActiveColor,
                                                                    FootswitchColors::Rgb footswitchInactiveColor,
                                                                    bool footswitchActive);
    // Each Default of the assignment's colours takes the preset's colour, a still Default one the global
    // default; then the colour rule.
    static FootswitchColors::Rgb ledColor(FootswitchColors::Rgb assignmentActive,
                                          FootswitchColors::Rgb assignmentInactive,
                                          FootswitchColors::Rgb presetActive, FootswitchColors::Rgb presetInactive,
                                          FootswitchColors::Rgb defaultActive,
                                          FootswitchColors::Rgb defaultInactive, bool active);
    // The same hue at its dimmed strength; Off for Off, Dim and Default; a dimmed colour stays as it is.
    static FootswitchColors::Rgb dimmed(FootswitchColors::Rgb color);

    virtual FootswitchColors::Rgb color() const = 0;
    virtual bool initialized() const = 0;

    bool active() const { return mActive; }
    void setActive(bool active);

signals:
    void colorChanged(FootswitchColors::Rgb color);
    void activeChanged(bool active);

protected:
    void reportCurrColor();

private:
    bool mActive = false;
};
