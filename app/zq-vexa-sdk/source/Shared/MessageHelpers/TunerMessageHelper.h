#pragma once

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

// Factories of the tuner group: switching the tuner, its mute, inputs and reference frequency, and the
// device's reports of them and of the detected note.
class TunerMessageHelper
{
public:
    TunerMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getActivateTuner(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getTunerActivated(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getRequestTunerNoteStatus();
    static std::unique_ptr<QuarneMessageZQV> getTunerNoteStatus(int midiNoteNumber, float midiCents);
    static std::unique_ptr<QuarneMessageZQV> getSetTunerIsMuted(bool isMuted);
    static std::unique_ptr<QuarneMessageZQV> getTunerIsMutedChanged(bool isMuted);
    static std::unique_ptr<QuarneMessageZQV> getSetTunerLineInputEnabled(bool enabled);
    static std::unique_ptr<QuarneMessageZQV> getSetTunerMicInputEnabled(bool enabled);
    static std::unique_ptr<QuarneMessageZQV> getTunerInputsChanged(bool lineInputEnabled,
                                                                   bool micInputEnabled);
    static std::unique_ptr<QuarneMessageZQV> getSetTunerReferenceFrequency(unsigned int referenceFrequency);
    static std::unique_ptr<QuarneMessageZQV> getTunerReferenceFrequencySet(unsigned int referenceFrequency);
    static std::unique_ptr<QuarneMessageZQV> getUpdateTunerDisplay(bool isActive);
};

} // namespace zorv
