#pragma once

#include "shell/StdStringMetaType.h"

#include <QMetaType>

#include <optional>
#include <string>

// What the user pool reported for a failed call. Messages are the service's own texts; they never carry
// a password, a code or a token.
struct UserPoolError
{
    enum class Type
    {
        Unknown,
        NetworkConnection, // no answer from the service
        InvalidResponse,   // an answer that is not what the operation expects
        InvalidPassword,
        UsernameExists,
        UserLambdaValidation,
        CodeMismatch,
        UserNotFound,
        NotAuthorized,
    };

    Type type = Type::Unknown;
    std::string exceptionName;
    std::string message;
    int httpStatus = 0;
    bool retryable = false;
};

// Empty: the call succeeded.
using AwsRequestError = std::optional<UserPoolError>;

struct AuthResult
{
    std::string username;
    std::string accessToken;
    std::string refreshToken;
    std::string idToken;
    int expiresIn = 0;
};

struct IdentityInfo
{
    std::string givenName;
    std::string familyName;
    std::string email;
    std::string password;
};

// The pool's configuration: settings.
struct UserPoolClientIndexProd
{
    std::string region;
    std::string poolName; // the pool id's part after the underscore
    std::string clientId;
    // The service address; by default derived from the region.
    std::string endpoint;
    int transferTimeoutMs = 30000;
};

Q_DECLARE_METATYPE(AwsRequestError)
Q_DECLARE_METATYPE(AuthResult)
Q_DECLARE_METATYPE(IdentityInfo)
