#pragma once

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/ITapTempoManager.h"
#include "library/PresetsProvider.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/tests/RecordingOutputAssignManager.h"

#include <QList>
#include <QMetaObject>

#include <functional>
#include <map>

class QuietTapTempoManager : public ITapTempoManager
{
public:
    void requestCurrentTapTempoBPM() override {}
    void setTapTempoBpm(float) override {}
    void tempoButtonTap() override {}
    QMetaObject::Connection callOnTapTempoBpmChanged(const QObject*, std::function<void(float)>) override
    {
        return {};
    }
};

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

// A chain model over the given chain manager, node info and scenes; the bridge answers the assignments and
// the preset and MIDI settings, and stand-ins the rest.
struct TestChain
{
    TestChain(const AssetsProvider& assets, ISignalChainManager& chainManager, INodeInfoProvider& nodeInfo,
              IScenesManager& scenes, ConnectionManager& bridge, Translator& translator)
        : chain(assets, chainManager, nodeInfo, assignments, bridge, bridge, tapTempo, outputs, scenes,
                presets, translator)
    {
    }

    QuietTapTempoManager tapTempo;
    RecordingOutputAssignManager outputs;
    FakePresetsProvider presets;
    SignalChainUiModel chain;
};
