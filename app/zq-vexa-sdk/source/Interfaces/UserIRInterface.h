#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/Signal.h"
#include "Shared/UserIRTypes.h"

#include <string>
#include <vector>

namespace zorv {

class UserIRHandler;

// The device's user impulse responses: listing, importing an audio file, moving and removing. Each command
// but setAppDataLocation is queued for the device worker, which runs it through the user impulse-response
// handler; the caller never waits. Signals are emitted on the worker.
class UserIRInterface : public CommandFacade<UserIRHandler>
{
public:
    UserIRInterface(UserIRHandler& handler, CommandQueue& commandQueue);

    void getUserIRList();
    // irData is the whole content of a WAV or AIFF file; the worker converts it to the device's format
    // before sending it. The bytes are copied once, here.
    void addUserIR(const std::string& name, const std::string& irData);
    // Slots count from 1.
    void moveUserIR(unsigned int oldSlot, unsigned int newSlot);
    void removeUserIR(unsigned int slot);
    // Runs at once on the caller's thread: the folder for an import's temporary files. Call it before the
    // first addUserIR, not while imports may be queued or running.
    void setAppDataLocation(const std::string& folder);

    // The device's whole list, in slot order.
    Signal<void(const std::vector<UserIRListEntry>&)> UserIRListReceived;
    Signal<void(const std::string& name)> UserIRAdded;
    // The slots as the device reported them, also when they were outside the list.
    Signal<void(unsigned int oldSlot, unsigned int newSlot)> UserIRMoved;
    Signal<void(unsigned int slot)> UserIRRemoved;
    // The device refused the import, or its audio could not be converted.
    Signal<void(const std::string& name)> AddUserIRFailed;
    Signal<void()> UserIRLimitReached;
    Signal<void()> MoveUserIRFailed;
    Signal<void()> RemoveUserIRFailed;
};

} // namespace zorv
