/*
 * Finds which member of a group message is set, through protobuf reflection so that one function
 * serves different message types, and writes the info lines for received and sent messages.
 */
#include "Handlers/HandlerLog.h"

#include "Shared/MessageHelpers/MessageHelper.h"
#include "dsp4-utility/QuarneLogger.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace zorv {

uint32_t groupMemberNumber(const google::protobuf::Message& groupMessage)
{
    const google::protobuf::OneofDescriptor* oneof = groupMessage.GetDescriptor()->FindOneofByName("type");
    if (oneof == nullptr) {
        return 0;
    }
    const google::protobuf::FieldDescriptor* member =
        groupMessage.GetReflection()->GetOneofFieldDescriptor(groupMessage, oneof);
    // Protobuf field numbers start at 1, so 0 is free to mean that nothing is set.
    return member == nullptr ? 0 : static_cast<uint32_t>(member->number());
}

void logReceived(const char* tag, const google::protobuf::Message& message)
{
    // Tested first, so that no text is built for a disabled tag.
    if (!QuarneDebug::isInfoEnabled(tag)) {
        return;
    }
    log::info(tag, "Received %s", MessageHelper::getMessageDebugString(message, kMessageLogLimit).c_str());
}

void logSending(const char* tag, const google::protobuf::Message& message)
{
    if (!QuarneDebug::isInfoEnabled(tag)) {
        return;
    }
    log::info(tag, "Sending %s", MessageHelper::getMessageDebugString(message, kMessageLogLimit).c_str());
}

} // namespace zorv
