#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class SimulatedDeviceTap;

// The "nodePeer" root-context property of a view test run against the scripted peer: it speaks as the
// device for what the simulated device does not do with nodes (a product profile of the test's own, a
// preset of the test's choice, and the reports of inserted, removed and moved nodes) and reads the node
// commands that reached the device.
class NodePeer : public QObject
{
    Q_OBJECT

public:
    // The tap must outlive this object.
    explicit NodePeer(SimulatedDeviceTap& tap);

    // Offers the units of each category: {"combos": ["ACD_KV30Brilliant"], "delay": [...]}.
    Q_INVOKABLE void sendProductProfile(const QVariantMap& categories);
    // The simulated device's own preset document, for a test to change before it sends it.
    Q_INVOKABLE QString demoPreset() const;
    // Loads `presetJson` as the current preset, as the device reports it.
    Q_INVOKABLE void sendPreset(const QString& presetJson);
    Q_INVOKABLE void sendNodeInserted(const QString& group, const QString& insertLocation,
                                      const QString& nodeJson);
    Q_INVOKABLE void sendNodeRemoved(const QString& group, const QString& nodeId);
    Q_INVOKABLE void sendNodeMoved(const QString& sourceGroup, const QString& destGroup, const QString& nodeId,
                                   const QString& insertLocation);
    // The node commands that reached the device so far, in order: "insert <group>,<location>,<unit>",
    // "remove <group>,<node>", "move <from>,<to>,<node>,<location>", "replace <group>,<node>,<unit>".
    Q_INVOKABLE QStringList nodeCommands() const;

private:
    SimulatedDeviceTap& mTap;
};
