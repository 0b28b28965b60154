#pragma once

#include "shell/LayoutInfo.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class QQmlEngine;
class CloudTestServices;
class Portal;
class NodePeer;
class ScriptedPeer;
class SimulatedDeviceTap;
class ViewTestHelper;
struct UiDependencies;

// The setup object of every view test executable: it gives the QML tests what the editor gives its views
// (registered types, view bundles, import paths and the root-context properties over the real composition
// root), connected either to the simulated device, which the device discovery falls back to, or to the
// simulated device behind a scripted peer that lets the test speak as the device ("scriptedPeer"). The views
// are those of one layout: the desktop's, or the mobile or hardware layout's, which also have the virtual
// keyboard and "com.quarne.InputPanel" as the editor gives them with its "--mobile" and "--hardware".
class ViewTestSetup : public QObject
{
    Q_OBJECT

public:
    enum class Peer
    {
        Simulated,
        Scripted,
    };

    // With the scripted peer only: whether the device's answers to the start's connection attempt wait for
    // the test (scriptedPeer.releaseStart()), so that the test sees the window of a start still connecting.
    enum class Start
    {
        Free,
        Held,
    };

    explicit ViewTestSetup(Peer peer, LayoutInfo::LayoutType layout = LayoutInfo::Desktop,
                           Start start = Start::Free);
    ~ViewTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    void buildDependencies();

    Peer mPeer;
    LayoutInfo::LayoutType mLayout;
    Start mStart;
    // The settings of this run only, and the cloud on the loopback interface: they outlive the composition
    // root that reads them.
    QTemporaryDir mSettingsFolder;
    std::unique_ptr<CloudTestServices> mCloud;
    // Declaration order matters for teardown: the composition root goes before the tap its device runs
    // behind, and the helpers go first of all.
    std::unique_ptr<SimulatedDeviceTap> mTap;
    std::unique_ptr<UiDependencies> mDependencies;
    std::unique_ptr<Portal> mPortal;
    // Scripted-peer runs only, both over the tap: the device's voice for scenes and transfers, and for nodes.
    std::unique_ptr<ScriptedPeer> mScriptedPeer;
    std::unique_ptr<NodePeer> mNodePeer;
    std::unique_ptr<ViewTestHelper> mHelper;
};
