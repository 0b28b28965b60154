#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class SimulatedDeviceTap;

// The "nodePeer" root-context property of a view test run against the scripted peer: it speaks as the
// device for what the simulated device does not do with nodes (a product profile of the test's own, a
// preset of the test's choice, and the reports of inserted, removed and moved nodes) and reads the node
// commands that reached the device.
//
// Only the scripted-peer executables (tst_peer_*.qml) have it: ViewTestSetup makes it beside the
// ScriptedPeer, over the same tap, and keeps it until the run ends.
class NodePeer : public QObject
{
    Q_OBJECT

public:
    // The tap must outlive this object.
    explicit NodePeer(SimulatedDeviceTap& tap);

    // Offers the units of each category: {"combos": ["ACD_KV30Brilliant"], "delay": [...]}.
    Q_INVOKABLE void sendProductProfile(const QVariantMap& categories);
    // Offers again every unit the simulated device offers, for a test that offered fewer to leave the
    // process as it found it.
    Q_INVOKABLE void sendDemoProductProfile();
    // The simulated device's own preset document, for a test to change before it sends it.
    Q_INVOKABLE QString demoPreset() const;
    // Loads `presetJson` as the current preset, as the device reports it; with `sceneLoaded` as the data of
    // a scene loaded on the device's own panel, which the device sends unasked.
    Q_INVOKABLE void sendPreset(const QString& presetJson, bool sceneLoaded = false);
    Q_INVOKABLE void sendNodeInserted(const QString& group, const QString& insertLocation,
                                      const QString& nodeJson);
    Q_INVOKABLE void sendNodeRemoved(const QString& group, const QString& nodeId);
    Q_INVOKABLE void sendNodeReplaced(const QString& group, const QString& replacedNodeId, const QString& nodeJson);
    // The device's answer to a request for a node's settings.
    Q_INVOKABLE void sendNodeJson(const QString& group, const QString& nodeId, const QString& nodeJson);
    Q_INVOKABLE void sendNodeMoved(const QString& sourceGroup, const QString& destGroup, const QString& nodeId,
                                   const QString& insertLocation);
    // The node commands that reached the device so far, in order: "insert <group>,<location>,<unit>",
    // "remove <group>,<node>", "move <from>,<to>,<node>,<location>", "replace <group>,<node>,<unit>".
    Q_INVOKABLE QStringList nodeCommands() const;
    // The looper's data as the device reports it: its volume in dB, its position and its state (the
    // device's numbers).
    Q_INVOKABLE void sendLooperData(float volumeDb, int position, int state);
    // The device's report of whether a node's settings follow the scenes.
    Q_INVOKABLE void sendNodeSceneEdit(const QString& group, const QString& nodeId, bool enabled);
    // A unit's block presets, as the device lists them after a change: the unit itself, then its presets.
    Q_INVOKABLE void sendBlockPresets(const QString& quarneId, const QStringList& presetNames);
    // An output's state for one source (0 upper path, 1 lower path, 2 USB 1/2, as the device numbers
    // them): output 0 the headphones, 1 output 1, 2 output 2.
    Q_INVOKABLE void sendOutputState(int output, int source, bool enabled);
    // The device's report of the preset's template switched, by the device's template name.
    Q_INVOKABLE void sendTemplateSwitched(const QString& templateName);

private:
    SimulatedDeviceTap& mTap;
};
