#pragma once

#include "QuarneMessageZQV.pb.h"

#include <cstdint>
#include <memory>

namespace zorv {

// Why the device refused or dropped this client. The device side treats every value alike.
enum class ConnectionErrorType : int32_t
{
    Unknown = 0,
    TooManyClients = 1,
    ClientNotRegistered = 2,
    ProtocolError = 3,
};

class ConnectionMessageHelper
{
public:
    ConnectionMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getConnectionRequest();
    static std::unique_ptr<QuarneMessageZQV> getConnectionResponse(int clientId);
    static std::unique_ptr<QuarneMessageZQV> getConnectionError(ConnectionErrorType error);
    static std::unique_ptr<QuarneMessageZQV> getConnectionHeartbeat();
};

} // namespace zorv
