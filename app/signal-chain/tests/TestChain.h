#pragma once

#include "device-bridge/ConnectionManager.h"
#include "library/PresetsProvider.h"
#include "signal-chain/SignalChainUiModel.h"

#include <QList>

#include <map>

// Preset lists as tables the test fills.
class FakePresetsProvider : public PresetsProvider
{
public:
    QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const override
    {
        const auto found = lists.find(choice);
        return found == lists.end() ? QList<PresetListExchangeInfo>() : found->second;
    }
    PresetsModel* getMyDownloadsList() override { return nullptr; }

    std::map<Selection::Choice, QList<PresetListExchangeInfo>> lists;
};

// A chain model over the given chain manager, node info and scenes; the bridge answers the assignments,
// the preset and MIDI settings, the tap tempo and the outputs, and a table the preset lists.
struct TestChain
{
    TestChain(const AssetsProvider& assets, ISignalChainManager& chainManager, INodeInfoProvider& nodeInfo,
              IScenesManager& scenes, ConnectionManager& bridge, Translator& translator)
        : chain(assets, chainManager, nodeInfo, bridge, bridge, bridge, bridge, bridge, scenes, presets,
                translator)
    {
    }

    FakePresetsProvider presets;
    SignalChainUiModel chain;
};
