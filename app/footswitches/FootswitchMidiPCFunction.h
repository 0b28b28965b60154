#pragma once

#include "footswitches/AbstractFootswitchFunction.h"

// Sends a MIDI program change. A new one made by the views selects program 1.
class FootswitchMidiPCFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(int channel READ channel WRITE writeChannel NOTIFY channelChanged)
    Q_PROPERTY(int number READ number WRITE writeNumber NOTIFY numberChanged)

public:
    explicit FootswitchMidiPCFunction(QObject* parent = nullptr);
    FootswitchMidiPCFunction(const zorv::FtswMidiPCFunction& function, QObject* parent = nullptr);

    int channel() const;
    int number() const;
    void setChannel(int channel, DataOrigin origin);
    void setNumber(int number, DataOrigin origin);

    // A report of another kind is ignored without a word, the common fields included.
    void update(const zorv::FootswitchFunction& value) override;
    using AbstractFootswitchFunction::update;

    zorv::FtswMidiPCFunction& thisMidiPCFunction();
    const zorv::FtswMidiPCFunction& thisMidiPCFunction() const;

signals:
    void channelChanged(int value);
    void numberChanged(int value);

private:
    void writeChannel(int channel) { setChannel(channel, DataOrigin::User); }
    void writeNumber(int number) { setNumber(number, DataOrigin::User); }
};
