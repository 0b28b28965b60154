#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/Signal.h"

namespace zorv {

class TunerHandler;

// The device's tuner: switching it on and off, its inputs, muting and reference frequency, and the notes
// it detects. Every command is queued for the device worker; the device's reports arrive through the
// signals, emitted on the worker thread.
class TunerInterface : public CommandFacade<TunerHandler>
{
public:
    TunerInterface(TunerHandler& handler, CommandQueue& commandQueue);

    void setTunerIsActive(bool active);
    void setTunerLineInputEnabled(bool enabled);
    void setTunerMicInputEnabled(bool enabled);
    void setTunerIsMuted(bool muted);
    void setTunerReferenceFrequency(int frequency);

    Signal<void(bool isActive)> TunerIsActiveChanged;
    Signal<void(int midiNoteNumber, float midiCents)> TunerNoteStatusUpdated;
    Signal<void(bool lineInputEnabled, bool micInputEnabled)> TunerInputsChanged;
    Signal<void(bool isMuted)> TunerIsMutedChanged;
    Signal<void(int referenceFrequency)> TunerReferenceFrequencySet;
    Signal<void(bool isActive)> UpdateTunerDisplay;
};

} // namespace zorv
