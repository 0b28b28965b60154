#pragma once

#include "Shared/GlobalSettings.h"

#include <QObject>

// The view enumerations of the input, output, expression-pedal and MIDI settings. Where the views and the
// device could number a setting differently, the class converts: device to view throws std::out_of_range
// for a device value without a pair, view to device throws std::invalid_argument ("Cannot retrieve map
// key ...") for a view value the device cannot hold. The classes exist for their enumerations and static
// functions; the views may create them only to name the values.

class IOLevel : public QObject
{
    Q_OBJECT

public:
    enum class Level
    {
        Instrument = 0,
        Line = 1,
    };
    Q_ENUM(Level)

    explicit IOLevel(QObject* parent = nullptr) : QObject(parent) {}
};

class OutputType : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        Stereo = 0,
        Mono = 1,
    };
    Q_ENUM(Type)

    explicit OutputType(QObject* parent = nullptr) : QObject(parent) {}
};

class ExpToeSwitch : public QObject
{
    Q_OBJECT

public:
    enum class ToeSwitch
    {
        Momentary = 0,
        Latching = 1,
    };
    Q_ENUM(ToeSwitch)

    explicit ExpToeSwitch(QObject* parent = nullptr) : QObject(parent) {}
};

class ExpPolarity : public QObject
{
    Q_OBJECT

public:
    enum class Polarity
    {
        Normal = 0,
        Reverse = 1,
    };
    Q_ENUM(Polarity)

    explicit ExpPolarity(QObject* parent = nullptr) : QObject(parent) {}
};

class ExpGlobalVolume : public QObject
{
    Q_OBJECT

public:
    enum class Volume
    {
        Off = 0,
        ExpressionOne = 1,
        ExpressionTwo = 2,
    };
    Q_ENUM(Volume)

    explicit ExpGlobalVolume(QObject* parent = nullptr) : QObject(parent) {}

    static Volume fromSDKVolume(zorv::GlobalSettings::ExpressionGlobalVolume volume);
    static zorv::GlobalSettings::ExpressionGlobalVolume toSDKVolume(Volume volume);
};

class SampleRate : public QObject
{
    Q_OBJECT

public:
    enum class Value
    {
        Rate44100Hz = 0,
        Rate48000Hz = 1,
        Rate88200Hz = 2,
        Rate96000Hz = 3,
        Rate176400Hz = 4,
        Rate192000Hz = 5,
    };
    Q_ENUM(Value)

    explicit SampleRate(QObject* parent = nullptr) : QObject(parent) {}

    static Value fromSDKValue(zorv::GlobalSettings::SampleRate rate);
    static zorv::GlobalSettings::SampleRate toSDKValue(Value rate);
};

class MidiOut : public QObject
{
    Q_OBJECT

public:
    enum class Value
    {
        Out = 0,
        Thru = 1,
        Merge = 2,
    };
    Q_ENUM(Value)

    explicit MidiOut(QObject* parent = nullptr) : QObject(parent) {}

    static Value fromSDKValue(zorv::GlobalSettings::MidiOutThruMerge value);
    static zorv::GlobalSettings::MidiOutThruMerge toSDKValue(Value value);
};

class MidiOptions : public QObject
{
    Q_OBJECT

public:
    enum class Value
    {
        Off = 0,
        Midi = 1,
        Usb = 2,
        Midi_Usb = 3,
    };
    Q_ENUM(Value)

    explicit MidiOptions(QObject* parent = nullptr) : QObject(parent) {}

    static Value fromSDKValue(zorv::GlobalSettings::MidiOptions value);
    static zorv::GlobalSettings::MidiOptions toSDKValue(Value value);
};

class MidiReceiveClock : public QObject
{
    Q_OBJECT

public:
    enum class Value
    {
        Off = 0,
        Midi = 1,
        Usb = 2,
    };
    Q_ENUM(Value)

    explicit MidiReceiveClock(QObject* parent = nullptr) : QObject(parent) {}

    static Value fromSDKValue(zorv::GlobalSettings::MidiReceiveClock value);
    static zorv::GlobalSettings::MidiReceiveClock toSDKValue(Value value);
};
