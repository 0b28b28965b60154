/*
 * Turns each looper call into one command for the device worker and keeps no looper state of its
 * own. The handler's member function is bound to copies of the arguments, so a call returns
 * without waiting for the handler.
 */
#include "Interfaces/LooperInterface.h"

#include "Handlers/LooperHandler.h"

namespace zorv {

// Queued commands hold the address of this object, so it must outlive the ones still waiting in
// the queue.
LooperInterface::LooperInterface(LooperHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void LooperInterface::requestData()
{
    queue(&LooperHandler::requestData);
}

void LooperInterface::setPosition(ZQVLooperPosition position)
{
    queue(&LooperHandler::setPosition, position);
}

void LooperInterface::setVolume(float volume)
{
    // Queued as given: 1.5 travels in the command as 1.5, and the clamp to 0 to 1 comes later.
    queue(&LooperHandler::setVolume, volume);
}

void LooperInterface::incrementVolume()
{
    queue(&LooperHandler::incrementVolume);
}

void LooperInterface::decrementVolume()
{
    queue(&LooperHandler::decrementVolume);
}

void LooperInterface::setHighPassFc(float hz)
{
    queue(&LooperHandler::setHighPassFc, hz);
}

void LooperInterface::setLowPassFc(float hz)
{
    queue(&LooperHandler::setLowPassFc, hz);
}

void LooperInterface::recDub()
{
    queue(&LooperHandler::recDub);
}

void LooperInterface::playStop()
{
    queue(&LooperHandler::playStop);
}

void LooperInterface::oneShot()
{
    queue(&LooperHandler::oneShot);
}

void LooperInterface::undo()
{
    queue(&LooperHandler::undo);
}

void LooperInterface::halfSpeedToggle()
{
    queue(&LooperHandler::halfSpeedToggle);
}

void LooperInterface::fwdRwdToggle()
{
    queue(&LooperHandler::fwdRwdToggle);
}

} // namespace zorv
