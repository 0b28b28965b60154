#pragma once

#include "Connection/tests/ScriptedDeviceTest.h"
#include "Interfaces/PresetInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorv::test {

// The preset facade of a connected device object, with a scripted device at the other end of the link.
class PresetFacadeTest : public ScriptedDeviceTest
{
protected:
    // One facade command and the preset message it must send, in its short text form.
    struct CommandRow
    {
        std::function<void(PresetInterface&)> call;
        std::string sent;
    };

    PresetInterface& facade() { return device->mPresetInterface; }

    // Calls the rows' commands in order and expects exactly their messages, in the same order.
    void expectCommandsSend(const std::vector<CommandRow>& rows)
    {
        const auto messages = commands([&] {
            for (const CommandRow& row : rows) {
                row.call(facade());
            }
        });
        std::vector<std::string> sent;
        for (const auto& message : messages) {
            sent.push_back(message->presetmessage().ShortDebugString());
        }
        std::vector<std::string> expected;
        for (const CommandRow& row : rows) {
            expected.push_back(row.sent);
        }
        EXPECT_EQ(sent, expected);
    }
};

} // namespace zorv::test
