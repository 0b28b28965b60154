#pragma once

#include <cstdint>

namespace google::protobuf {
class Message;
}

namespace zorv {

// Received and sent messages are logged by their short text, cut to this many bytes.
constexpr unsigned int kMessageLogLimit = 150;

// The field number of the member set in a group message's one-of "type", 0 when none is set.
uint32_t groupMemberNumber(const google::protobuf::Message& groupMessage);

// The info lines "Received %s" and "Sending %s" with the message's short text.
void logReceived(const char* tag, const google::protobuf::Message& message);
void logSending(const char* tag, const google::protobuf::Message& message);

} // namespace zorv
