#pragma once

#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using EnvelopeList = std::vector<std::shared_ptr<Envelope>>;

// The back end is process-wide, so every test starts and ends with nothing held.
class BackendTest : public ::testing::Test
{
protected:
    static SnackbarMessageMailboxBackend& backend()
    {
        return Singleton<SnackbarMessageMailboxBackend>::getInstance();
    }

    static void disposeEverything()
    {
        for (int value = 0; value <= MailboxEventType::InsecureCloudAddress; ++value) {
            backend().dispose(static_cast<MailboxEventType::Value>(value));
        }
        // A value without a row has the empty row, whose empty tag set is a notice of its own.
        backend().dispose(static_cast<MailboxEventType::Value>(1000));
    }

    void SetUp() override { disposeEverything(); }
    void TearDown() override { disposeEverything(); }

    static const SnackbarMessage& messageOf(const std::shared_ptr<Envelope>& envelope)
    {
        return std::any_cast<const SnackbarMessage&>(envelope->payload());
    }

    static std::vector<std::string> texts(const EnvelopeList& envelopes)
    {
        std::vector<std::string> result;
        for (const auto& envelope : envelopes) {
            result.push_back(messageOf(envelope).text().toStdString());
        }
        return result;
    }

    static std::vector<std::string> heldTexts() { return texts(backend().envelopes()); }
};
