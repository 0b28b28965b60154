#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// One position of the device's user impulse-response list; slots count from 1, so the list's first entry
// is slot 1.
struct UserIRListEntry
{
    std::string name;
    bool exists = false;
};

using UserIRList = std::vector<UserIRListEntry>;

// The user impulse-response request the device refused. The number travels on the wire unchanged.
enum class UserIRError : uint32_t
{
    None = 0,
    AddFailed = 1,
    LimitReached = 2,
    MoveFailed = 3,
    RemoveFailed = 4,
};

} // namespace zorv
