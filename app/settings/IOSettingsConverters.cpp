/*
 * Translates five settings between the device's enumerations and the views' own. Each setting has
 * one constant table of device and view pairs, and its two public converters search that table,
 * with toView on the way in and toDevice on the way out. Both directions read the same pairs, so a
 * new value needs one new entry here.
 */
#include "settings/IOSettingsConverters.h"

#include "settings/SettingsEnumTable.h"

namespace GS = zorv::GlobalSettings;

namespace {

// Built on first use, once and thread-safely.

const SettingsEnumTable<GS::ExpressionGlobalVolume, ExpGlobalVolume::Volume>& volumes()
{
    using D = GS::ExpressionGlobalVolume;
    using V = ExpGlobalVolume::Volume;
    static const SettingsEnumTable<D, V> table{
        {D::Off, V::Off}, {D::ExpressionOne, V::ExpressionOne}, {D::ExpressionTwo, V::ExpressionTwo}};
    return table;
}

const SettingsEnumTable<GS::SampleRate, SampleRate::Value>& sampleRates()
{
    using D = GS::SampleRate;
    using V = SampleRate::Value;
    // Pairs go by enumerator, not by number: the device's _96000Hz becomes Rate96000Hz, which is 3
    // for the views whatever number the device gives it.
    static const SettingsEnumTable<D, V> table{
        {D::_44100Hz, V::Rate44100Hz}, {D::_48000Hz, V::Rate48000Hz},   {D::_88200Hz, V::Rate88200Hz},
        {D::_96000Hz, V::Rate96000Hz}, {D::_176400Hz, V::Rate176400Hz}, {D::_192000Hz, V::Rate192000Hz},
    };
    return table;
}

const SettingsEnumTable<GS::MidiOutThruMerge, MidiOut::Value>& midiOuts()
{
    using D = GS::MidiOutThruMerge;
    using V = MidiOut::Value;
    static const SettingsEnumTable<D, V> table{{D::Out, V::Out}, {D::Thru, V::Thru}, {D::Merge, V::Merge}};
    return table;
}

const SettingsEnumTable<GS::MidiOptions, MidiOptions::Value>& midiOptions()
{
    using D = GS::MidiOptions;
    using V = MidiOptions::Value;
    // Four settings of InputOutputUiSettings share these pairs: send clock, send preset change,
    // receive preset change and receive control change.
    static const SettingsEnumTable<D, V> table{
        {D::Off, V::Off}, {D::MIDI, V::Midi}, {D::USB, V::Usb}, {D::MIDIAndUSB, V::Midi_Usb}};
    return table;
}

const SettingsEnumTable<GS::MidiReceiveClock, MidiReceiveClock::Value>& receiveClocks()
{
    using D = GS::MidiReceiveClock;
    using V = MidiReceiveClock::Value;
    // Unlike MidiOptions there is no pair for both sources at once.
    static const SettingsEnumTable<D, V> table{{D::Off, V::Off}, {D::MIDI, V::Midi}, {D::USB, V::Usb}};
    return table;
}

} // namespace

ExpGlobalVolume::Volume ExpGlobalVolume::fromSDKVolume(GS::ExpressionGlobalVolume volume)
{
    return volumes().toView(volume);
}

GS::ExpressionGlobalVolume ExpGlobalVolume::toSDKVolume(Volume volume)
{
    // A Volume cast from a number outside 0 to 2 has no pair and throws here.
    return volumes().toDevice(volume);
}

SampleRate::Value SampleRate::fromSDKValue(GS::SampleRate rate)
{
    return sampleRates().toView(rate);
}

GS::SampleRate SampleRate::toSDKValue(Value rate)
{
    return sampleRates().toDevice(rate);
}

MidiOut::Value MidiOut::fromSDKValue(GS::MidiOutThruMerge value)
{
    return midiOuts().toView(value);
}

GS::MidiOutThruMerge MidiOut::toSDKValue(Value value)
{
    return midiOuts().toDevice(value);
}

MidiOptions::Value MidiOptions::fromSDKValue(GS::MidiOptions value)
{
    return midiOptions().toView(value);
}

GS::MidiOptions MidiOptions::toSDKValue(Value value)
{
    return midiOptions().toDevice(value);
}

MidiReceiveClock::Value MidiReceiveClock::fromSDKValue(GS::MidiReceiveClock value)
{
    return receiveClocks().toView(value);
}

GS::MidiReceiveClock MidiReceiveClock::toSDKValue(Value value)
{
    return receiveClocks().toDevice(value);
}
