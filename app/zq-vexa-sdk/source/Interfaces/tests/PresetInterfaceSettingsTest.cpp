#include "Connection/tests/ScriptedDeviceTest.h"
#include "Interfaces/PresetInterface.h"
#include "Interfaces/tests/PresetFacadeTest.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Strings = std::vector<std::string>;

// The preset-settings and block-preset commands of the facade of a connected device object, with a
// scripted device at the other end of the link.
class PresetFacadeSettings : public PresetFacadeTest
{
protected:
    void SetUp() override
    {
        startDevice();
        facade().PresetLevelChanged.connect([this](float level) {
            events.add(zorv::format("PresetLevelChanged(%g)", static_cast<double>(level)));
        });
        facade().Output1StateChanged.connect([this](bool enabled, OutputType type) {
            events.add(
                zorv::format("Output1StateChanged(%d,%u)", enabled ? 1 : 0, static_cast<unsigned>(type)));
        });
        facade().BlockPresetUpdated.connect(
            [this](const std::string& quarneId, const std::vector<BlockPresetData>& list) {
                events.add(zorv::format("BlockPresetUpdated(%s,%zu)", quarneId.c_str(), list.size()));
            });
        recordLoopbacks();
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
        report(std::vector<std::unique_ptr<QuarneMessageZQV>>{});
    }
};

TEST_F(PresetFacadeSettings, CommandsSendTheirFields)
{
    const std::vector<CommandRow> rows = {
        {[](PresetInterface& f) { f.enableFxLoop1(true); }, "enableFxLoop1 { enable: true }"},
        {[](PresetInterface& f) { f.enableFxLoop2(true); }, "enableFxLoop2 { enable: true }"},
        {[](PresetInterface& f) { f.setFxLoop1Bypass(true); }, "setFxLoop1Bypass { bypass: true }"},
        {[](PresetInterface& f) { f.setFxLoop2Bypass(true); }, "setFxLoop2Bypass { bypass: true }"},
        {[](PresetInterface& f) { f.setAmpControl1(true); }, "setAmpControl1 { isActive: true }"},
        {[](PresetInterface& f) { f.setAmpControl2(true); }, "setAmpControl2 { isActive: true }"},
        {[](PresetInterface& f) { f.setPresetLevel(0.25f); }, "setPresetLevel { presetLevel: 0.25 }"},
        {[](PresetInterface& f) { f.setPresetSpillover(true); }, "setPresetSpillover { isActive: true }"},
        {[](PresetInterface& f) { f.enableOutput1(true, OutputType::ComboOutput); },
         "enableOutput1 { enable: true output: 1 }"},
        {[](PresetInterface& f) { f.enableOutput2(true, OutputType::USB12Input); },
         "enableOutput2 { enable: true output: 2 }"},
        {[](PresetInterface& f) { f.enableHeadphoneOutput(true, OutputType::ComboOutput); },
         "enableHeadphoneOutput { enable: true output: 1 }"},
        {[](PresetInterface& f) { f.setPresetImpedanceMode("22k+330p"); },
         R"(setPresetInputImpedanceMode { presetInputImpedanceMode: "22k+330p" })"},
        {[](PresetInterface& f) { f.setPresetFootswitchColorActive(RgbColor::GreenDimmed); },
         "setPresetFootswitchColorActive { value: 10 }"},
        {[](PresetInterface& f) { f.setPresetFootswitchColorInactive(RgbColor::WhiteFull); },
         "setPresetFootswitchColorInactive { value: 17 }"},
        {[](PresetInterface& f) { f.saveBlockPreset("Crunch", "amp", GroupId::M1); },
         R"(saveBlockPreset { blockDisplayName: "Crunch" nodeId: "amp" groupId: "M1" })"},
        {[](PresetInterface& f) { f.updateBlockPreset(2, "mix1", GroupId::SplitMix); },
         R"(updateBlockPreset { index: 2 nodeId: "mix1" groupId: "SplitMix" })"},
        {[](PresetInterface& f) { f.renameBlockPreset("Lead", 3, "ACD_X"); },
         R"(renameBlockPreset { blockDisplayName: "Lead" index: 3 quarneId: "ACD_X" })"},
        {[](PresetInterface& f) { f.removeBlockPreset(4, "ACD_X"); },
         R"(removeBlockPreset { index: 4 quarneId: "ACD_X" })"},
        {[](PresetInterface& f) { f.moveBlockPreset(5, 1, "ACD_X"); },
         R"(moveBlockPreset { oldIndex: 5 newIndex: 1 quarneId: "ACD_X" })"},
        {[](PresetInterface& f) { f.setBlockPresetFavorite(6, "ACD_X", true); },
         R"(setFavoriteBlockPreset { quarneId: "ACD_X" blockIndex: 6 favorite: true })"},
        {[](PresetInterface& f) { f.setOnLoadDefault(7, "ACD_X"); },
         R"(setOnLoadDefault { index: 7 quarneId: "ACD_X" })"},
        {[](PresetInterface& f) { f.getNodeDefaultDisplayNames("ACD_X"); },
         R"(nodeDefaultDisplayNamesRequest { quarneId: "ACD_X" })"},
        {[](PresetInterface& f) { f.requestAllBlockPresets(); }, "requestAllBlockPresets { dummy: true }"},
    };
    expectCommandsSend(rows);
    // The level alone is shown before the device confirms it.
    EXPECT_EQ(events.take(), Strings{"PresetLevelChanged(0.25)"});
}

TEST_F(PresetFacadeSettings, TheDevicesReportsReachTheFacadesSignals)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> reports;
    reports.push_back(PresetMessageHelper::getOutput1StateChanged(false, OutputType::USB12Input));
    reports.push_back(PresetMessageHelper::getPresetLevelChanged(0.5f, 9));
    reports.push_back(PresetMessageHelper::getBlockPresetUpdated("ACD_X", {"A", "B"}, {false, false}, {}, {},
                                                                 {true, false}));
    EXPECT_EQ(report(std::move(reports)), (Strings{"Output1StateChanged(0,2)", "PresetLevelChanged(0.5)",
                                                   "BlockPresetUpdated(ACD_X,2)"}));
}

} // namespace
} // namespace zorv::test
