/*
 * Queues the impulse-response commands for UserIRHandler, except the folder setting, which calls
 * the handler directly and so overtakes commands still waiting.
 */
#include "Interfaces/UserIRInterface.h"

#include "Handlers/UserIRHandler.h"

#include <memory>
#include <utility>

namespace zorv {

UserIRInterface::UserIRInterface(UserIRHandler& handler, CommandQueue& commandQueue)
    : CommandFacade<UserIRHandler>(handler, commandQueue)
{
}

void UserIRInterface::getUserIRList()
{
    queue(&UserIRHandler::getUserIRList);
}

void UserIRInterface::addUserIR(const std::string& name, const std::string& irData)
{
    // The command holds a copy of this pointer, not of the data, so a large audio file is not
    // duplicated again on its way to the handler.
    std::shared_ptr<const UserIRData> data = std::make_shared<UserIRData>(UserIRData{name, true, irData});
    queue(&UserIRHandler::addUserIR, std::move(data));
}

void UserIRInterface::moveUserIR(unsigned int oldSlot, unsigned int newSlot)
{
    queue(&UserIRHandler::moveUserIR, oldSlot, newSlot);
}

void UserIRInterface::removeUserIR(unsigned int slot)
{
    queue(&UserIRHandler::removeUserIR, slot);
}

void UserIRInterface::setAppDataLocation(const std::string& folder)
{
    handler().setAppDataLocation(folder);
}

} // namespace zorv
