/*
 * Each setter only queues a TunerHandler method with its own copy of the argument, so settings
 * reach the handler in the order they were called.
 */
#include "Interfaces/TunerInterface.h"

#include "Handlers/TunerHandler.h"

namespace zorv {

TunerInterface::TunerInterface(TunerHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void TunerInterface::setTunerIsActive(bool active)
{
    queue(&TunerHandler::setTunerIsActive, active);
}

// Line and mic input are switched by separate commands, though TunerInputsChanged reports both
// flags together.
void TunerInterface::setTunerLineInputEnabled(bool enabled)
{
    queue(&TunerHandler::setTunerLineInputEnabled, enabled);
}

void TunerInterface::setTunerMicInputEnabled(bool enabled)
{
    queue(&TunerHandler::setTunerMicInputEnabled, enabled);
}

void TunerInterface::setTunerIsMuted(bool muted)
{
    queue(&TunerHandler::setTunerIsMuted, muted);
}

void TunerInterface::setTunerReferenceFrequency(int frequency)
{
    queue(&TunerHandler::setTunerReferenceFrequency, frequency);
}

} // namespace zorv
