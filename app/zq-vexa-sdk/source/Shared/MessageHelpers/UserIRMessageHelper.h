#pragma once

#include "Shared/UserIRTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Factories of the user impulse-response group: the device's list of user impulse responses and the
// requests that change it.
class UserIRMessageHelper
{
public:
    UserIRMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getUserIRErrorMessage(const UserIRError& error);
    static std::unique_ptr<QuarneMessageZQV> getUserIRListRequest();
    static std::unique_ptr<QuarneMessageZQV> getUserIRListResponse(const std::vector<UserIRListEntry>& list);
    // irData is the processed impulse-response file, copied byte for byte.
    static std::unique_ptr<QuarneMessageZQV> getAddUserIR(const std::string& name, const std::string& irData);
    static std::unique_ptr<QuarneMessageZQV> getUserIRAdded(const std::string& name);
    static std::unique_ptr<QuarneMessageZQV> getMoveUserIR(unsigned int oldSlot, unsigned int newSlot);
    static std::unique_ptr<QuarneMessageZQV> getRemoveUserIR(unsigned int slot);
    static std::unique_ptr<QuarneMessageZQV> getAddUserIRFailed(const std::string& irName);
};

} // namespace zorv
