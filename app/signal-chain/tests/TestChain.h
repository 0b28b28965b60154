#pragma once

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/ITapTempoManager.h"
#include "device-bridge/PresetAssignmentsManager.h"
#include "library/PresetsProvider.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/tests/RecordingOutputAssignManager.h"

#include <QList>
#include <QMetaObject>

#include <functional>
#include <map>

// The preset's assignments as a device without any: requests vanish and nothing is ever reported.
class QuietAssignmentsManager : public PresetAssignmentsManager
{
public:
    QMetaObject::Connection callOnAssignmentsModifiedFromAnotherDevice(const QObject*,
                                                                       std::function<void()>) override
    {
        return {};
    }
    void addExpPedalAssignment(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&) override {}
    void changeExpPedalAssignment(const ExpPedalAssignmentSlot&,
                                  const zorv::ExpressionPedalFunction&) override
    {
    }
    void removeExpPedalAssignment(const ExpPedalAssignmentSlot&) override {}
    QMetaObject::Connection
    callOnExpPedalAssignmentsUpdated(const QObject*,
                                     std::function<void(const zorv::ExpPedalAssignments&)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnExpPedalAssignmentAdded(
        const QObject*,
        std::function<void(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnExpPedalAssignmentChanged(
        const QObject*,
        std::function<void(const ExpPedalAssignmentSlot&, const zorv::ExpressionPedalFunction&)>) override
    {
        return {};
    }
    QMetaObject::Connection
    callOnExpPedalAssignmentRemoved(const QObject*,
                                    std::function<void(const ExpPedalAssignmentSlot&)>) override
    {
        return {};
    }
    void setPresetFootswitchAssignment(const AssignmentSlot&, const zorv::FootswitchFunction&, bool) override
    {
    }
    void clearPresetFootswitchAssignment(const AssignmentSlot&) override {}
    void sendMidiCCMessage(unsigned int, unsigned int, unsigned int) override {}
    void sendMidiPCMessage(unsigned int, unsigned int) override {}
    QMetaObject::Connection
    callOnPresetFootswitchAssignmentsChanged(const QObject*,
                                             std::function<void(zorv::FootswitchAssignments)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnPresetFootswitchAssignmentChanged(
        const QObject*, std::function<void(AssignmentSlot, const zorv::FootswitchFunction&)>) override
    {
        return {};
    }
    QMetaObject::Connection
    callOnPresetFootswitchAssignmentCleared(const QObject*, std::function<void(AssignmentSlot)>) override
    {
        return {};
    }
};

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

// A chain model over the given chain manager, node info and scenes; the bridge answers the preset and MIDI
// settings, and stand-ins the rest.
struct TestChain
{
    TestChain(const AssetsProvider& assets, ISignalChainManager& chainManager, INodeInfoProvider& nodeInfo,
              IScenesManager& scenes, ConnectionManager& bridge, Translator& translator)
        : chain(assets, chainManager, nodeInfo, assignments, bridge, bridge, tapTempo, outputs, scenes,
                presets, translator)
    {
    }

    QuietAssignmentsManager assignments;
    QuietTapTempoManager tapTempo;
    RecordingOutputAssignManager outputs;
    FakePresetsProvider presets;
    SignalChainUiModel chain;
};
