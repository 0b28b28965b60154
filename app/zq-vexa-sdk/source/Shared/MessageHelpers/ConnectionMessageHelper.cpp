/*
 * Builds the connection group's envelopes, where the leaf opened under connectionmessage tells the
 * kind of message and the caller owns the result.
 */
#include "Shared/MessageHelpers/ConnectionMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> ConnectionMessageHelper::getConnectionRequest()
{
    auto envelope = newEnvelope();
    // Opening the leaf already marks it present; dummy is the one value written to it.
    envelope->mutable_connectionmessage()->mutable_connectionrequest()->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> ConnectionMessageHelper::getConnectionResponse(int clientId)
{
    auto envelope = newEnvelope();
    envelope->mutable_connectionmessage()->mutable_connectionresponse()->set_clientid(clientId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> ConnectionMessageHelper::getConnectionError(ConnectionErrorType error)
{
    auto envelope = newEnvelope();
    // The enum travels as its number, so TooManyClients goes out as 1; renumbering the enum
    // changes what a peer reads.
    envelope->mutable_connectionmessage()->mutable_connectionerror()->set_errorenum(
        static_cast<int32_t>(error));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> ConnectionMessageHelper::getConnectionHeartbeat()
{
    auto envelope = newEnvelope();
    envelope->mutable_connectionmessage()->mutable_connectionheartbeat()->set_dummy(true);
    return envelope;
}

} // namespace zorv
