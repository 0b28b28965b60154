#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

namespace zorv {

class MessageHelper
{
public:
    // One-line text of a protocol message (an envelope or a group message) for the SDK log, cut to
    // `limit` bytes (at least 3): a longer text keeps its first limit - 3 bytes and ends in "...".
    // Secrets such as a Wi-Fi passphrase are cleared before the text is made, and long byte payloads
    // are shown by their length only.
    static std::string getMessageDebugString(const google::protobuf::Message& message, unsigned int limit);
};

} // namespace zorv
