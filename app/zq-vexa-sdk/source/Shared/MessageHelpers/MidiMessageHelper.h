#pragma once

#include "Shared/ExpAutoOnState.h"
#include "Shared/MidiTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

// Factories of the MIDI group: MIDI messages sent through the device and the device's note-on and send
// reports. The factories take any value and leave MIDI's ranges to the caller.
class MidiMessageHelper
{
public:
    MidiMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getMidiMessageResponse(const MidiMessageStatus& status);
    static std::unique_ptr<QuarneMessageZQV> getSendMidiCC(unsigned int channel, unsigned int cc,
                                                           unsigned int value);
    static std::unique_ptr<QuarneMessageZQV> getSendMidiPC(unsigned int channel, unsigned int value);
    // The two unbypass requests go out with their flag left false: the leaf is sent empty.
    static std::unique_ptr<QuarneMessageZQV> getSetUnbypassMidiExp3Effects();
    static std::unique_ptr<QuarneMessageZQV> getSetUnbypassMidiExp4Effects();
    static std::unique_ptr<QuarneMessageZQV> getSetBypassMidiExp3Effects(ExpAutoOnState autoOnState);
    static std::unique_ptr<QuarneMessageZQV> getSetBypassMidiExp4Effects(ExpAutoOnState autoOnState);
    static std::unique_ptr<QuarneMessageZQV> getSendMidiNoteOn(unsigned int channel, unsigned int note,
                                                               unsigned int velocity);
    static std::unique_ptr<QuarneMessageZQV> getMidiNoteOnReceived(unsigned int channel, unsigned int note,
                                                                   unsigned int velocity);
};

} // namespace zorv
