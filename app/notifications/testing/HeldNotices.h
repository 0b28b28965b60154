#pragma once

#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/Singleton.h"

#include <any>
#include <string>
#include <vector>

// The process-wide mailbox that the models post their notices to.
inline SnackbarMessageMailboxBackend& mailbox()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

// The texts of the notices the mailbox holds, in its order.
inline std::vector<std::string> heldNotices()
{
    std::vector<std::string> texts;
    for (const auto& envelope : mailbox().envelopes()) {
        texts.push_back(std::any_cast<const SnackbarMessage&>(envelope->payload()).text().toStdString());
    }
    return texts;
}
