#pragma once

#include <QString>

// The application's model of the user impulse responses.
class UserIRs
{
public:
    // The unit id under which user impulse responses appear in the catalogue; node ids of such units carry
    // it, followed by any suffix the graph adds.
    inline static const QString kQuarneId = QStringLiteral("ACD_UserIRZQV");
};
