#pragma once

#include "Connection/ExtraUnitDefinitions.h"
#include "Connection/tests/ScriptedDeviceTest.h"
#include "DemoDevice/DemoDevicePreset.h"
#include "Handlers/PresetHandler.h"
#include "Interfaces/PresetInterface.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-core/DspUnitSystem/Host/DspUnitHost.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {

// A preset handler beside a device object, run on the test thread with the demo preset loaded (G1 holds
// the one unit ACD_KV30Brilliant), so that each step's signals and messages are complete when it returns.
class PresetHandlerRig : public HandlerBesideDeviceTest
{
protected:
    using Strings = std::vector<std::string>;

    void SetUp() override
    {
        serverComm.setClientId(0);
        peer.attach(linkOut, linkIn);
        for (const UnitDefinitionTexts& unit : extraUnitDefinitions()) {
            translator.addCddAcdToDatabase(unit.controlDefinition, unit.unitDefinition);
        }
        receive(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
        ASSERT_TRUE(currentPresetModel.dataReceived);
        sent();
    }

    Strings raisedBy(const std::function<void()>& step)
    {
        step();
        events.add("end");
        return events.takeUntil("end");
    }

    void receive(std::unique_ptr<QuarneMessageZQV> message)
    {
        handler.handlePresetMessage(message->presetmessage());
    }

    Strings reported(std::unique_ptr<QuarneMessageZQV> message)
    {
        return raisedBy([&] { receive(std::move(message)); });
    }

    std::vector<std::unique_ptr<QuarneMessageZQV>> sent()
    {
        while (serverComm.sendNextFrame() == TransportStatus::Success) {
        }
        return peer.receive();
    }

    // The node ids of a group of the current preset, in run order, joined by spaces.
    std::string groupNodes(const std::string& groupId)
    {
        const auto& group = dynamic_cast<DspUnitHost&>(*currentPresetModel.host.getNodeDspUnit(groupId));
        std::string text;
        for (const std::string& id : group.getNodeIds()) {
            text += (text.empty() ? "" : " ") + id;
        }
        return text;
    }

    ScriptedPeer peer;
    ModelRefs refs{models()};
    PresetInterface facade{handler, commandQueue, refs};
    PresetHandler handler{serverComm, facade, refs};
    EventLog events;
};

} // namespace zorv::test
