/*
 * Presents one stored MIDI function to the views as readable and writable properties. The getters
 * read the stored function, while the const setters only pass an edited copy to the base class's
 * announce helpers. The taper is the one field that needs converting, between the device's code
 * and the views' enumeration.
 */
#include "footswitches/ExpPedalMidiFunction.h"

#include <stdexcept>

ExpPedalMidiFunction::ExpPedalMidiFunction(zorv::ExpMidiFunction function)
    : AbstractExpPedalFunction(std::move(function))
{
}

int ExpPedalMidiFunction::channel() const
{
    return midiFunction().channel;
}

int ExpPedalMidiFunction::cc() const
{
    return midiFunction().cc;
}

int ExpPedalMidiFunction::heel() const
{
    return midiFunction().heel;
}

int ExpPedalMidiFunction::toe() const
{
    return midiFunction().toe;
}

Taper::Type ExpPedalMidiFunction::taper() const
{
    return Taper::fromSdkValue(midiFunction().taper);
}

bool ExpPedalMidiFunction::liveMode() const
{
    return midiFunction().liveMode;
}

void ExpPedalMidiFunction::setChannel(int channel) const
{
    announceField(&zorv::ExpMidiFunction::channel, channel);
}

void ExpPedalMidiFunction::setCC(int cc) const
{
    announceField(&zorv::ExpMidiFunction::cc, cc);
}

void ExpPedalMidiFunction::setHeel(int heel) const
{
    announceField(&zorv::ExpMidiFunction::heel, heel);
}

void ExpPedalMidiFunction::setToe(int toe) const
{
    announceField(&zorv::ExpMidiFunction::toe, toe);
}

void ExpPedalMidiFunction::setTaper(Taper::Type taper) const
{
    // The conversion is passed as a callable, so that the exception toSdkValue throws for Unknown
    // is raised inside announceConverted, where the edit can be refused.
    announceConverted(&zorv::ExpMidiFunction::taper, "taper", [&] { return Taper::toSdkValue(taper); });
}

void ExpPedalMidiFunction::setLiveMode(bool liveMode) const
{
    announceField(&zorv::ExpMidiFunction::liveMode, liveMode);
}

void ExpPedalMidiFunction::handleUpdate()
{
    // Emits every signal without comparing old and new values, so a binding can be notified about
    // a field that did not change.
    emit channelChanged(channel());
    emit ccChanged(cc());
    emit toeChanged(toe());
    emit heelChanged(heel());
    emit taperChanged(taper());
    emit liveModeChanged(liveMode());
}
