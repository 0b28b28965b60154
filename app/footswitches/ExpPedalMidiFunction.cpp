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
    zorv::ExpMidiFunction edited = midiFunction();
    edited.channel = channel;
    announceEdit(std::move(edited));
}

void ExpPedalMidiFunction::setCC(int cc) const
{
    zorv::ExpMidiFunction edited = midiFunction();
    edited.cc = cc;
    announceEdit(std::move(edited));
}

void ExpPedalMidiFunction::setHeel(int heel) const
{
    zorv::ExpMidiFunction edited = midiFunction();
    edited.heel = heel;
    announceEdit(std::move(edited));
}

void ExpPedalMidiFunction::setToe(int toe) const
{
    zorv::ExpMidiFunction edited = midiFunction();
    edited.toe = toe;
    announceEdit(std::move(edited));
}

void ExpPedalMidiFunction::setTaper(Taper::Type taper) const
{
    zorv::ExpMidiFunction edited = midiFunction();
    try {
        edited.taper = Taper::toSdkValue(taper);
    } catch (const std::invalid_argument& error) {
        warnRefused("taper", error.what());
        return;
    }
    announceEdit(std::move(edited));
}

void ExpPedalMidiFunction::setLiveMode(bool liveMode) const
{
    zorv::ExpMidiFunction edited = midiFunction();
    edited.liveMode = liveMode;
    announceEdit(std::move(edited));
}

void ExpPedalMidiFunction::handleUpdate()
{
    emit channelChanged(channel());
    emit ccChanged(cc());
    emit toeChanged(toe());
    emit heelChanged(heel());
    emit taperChanged(taper());
    emit liveModeChanged(liveMode());
}
