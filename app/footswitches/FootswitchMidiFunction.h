#pragma once

#include "footswitches/AbstractFootswitchFunction.h"

// Sends a MIDI control change: the active value when the function turns active, the inactive value when it
// turns inactive. Numbers are stored as given; the views choose their ranges.
class FootswitchMidiFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(int channel READ channel WRITE writeChannel NOTIFY channelChanged)
    Q_PROPERTY(int number READ number WRITE writeNumber NOTIFY numberChanged)
    Q_PROPERTY(int activeValue READ activeValue WRITE writeActiveValue NOTIFY activeValueChanged)
    Q_PROPERTY(int inactiveValue READ inactiveValue WRITE writeInactiveValue NOTIFY inactiveValueChanged)

public:
    explicit FootswitchMidiFunction(QObject* parent = nullptr);
    FootswitchMidiFunction(const zorv::FtswMidiFunction& function, QObject* parent = nullptr);

    int channel() const;
    int number() const;
    int activeValue() const;
    int inactiveValue() const;
    void setChannel(int channel, DataOrigin origin);
    void setNumber(int number, DataOrigin origin);
    void setActiveValue(int value, DataOrigin origin);
    void setInactiveValue(int value, DataOrigin origin);

    // A report of another kind is ignored without a word, the common fields included.
    void update(const zorv::FootswitchFunction& value) override;
    using AbstractFootswitchFunction::update;

    zorv::FtswMidiFunction& thisMidiFunction();
    const zorv::FtswMidiFunction& thisMidiFunction() const;

signals:
    void channelChanged(int value);
    void numberChanged(int value);
    void activeValueChanged(int value);
    void inactiveValueChanged(int value);

private:
    void writeChannel(int channel) { setChannel(channel, DataOrigin::User); }
    void writeNumber(int number) { setNumber(number, DataOrigin::User); }
    void writeActiveValue(int value) { setActiveValue(value, DataOrigin::User); }
    void writeInactiveValue(int value) { setInactiveValue(value, DataOrigin::User); }
};
