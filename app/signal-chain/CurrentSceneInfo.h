#pragma once

#include "Shared/SceneTypes.h"
#include "device-bridge/SceneList.h" // declares zorv::SceneSlot to Qt

#include <QObject>

#include <optional>

class IScenesManager;

// Which scene of the current preset is loaded, as the device last reported it, kept in step when the
// scenes are reordered. Unknown until the first scene-loaded report, never forgotten afterwards. GUI thread
// only.
class CurrentSceneInfo : public QObject
{
    Q_OBJECT

public:
    // Subscribes to the manager's scene reports for its own lifetime; the manager must outlive it. Without
    // a manager no scene ever becomes known.
    CurrentSceneInfo(IScenesManager* scenesManager, QObject* parent);

    bool initialized() const;
    // Only meaningful once initialized(); the base scene before that.
    zorv::SceneSlot currentScene() const;

signals:
    void currentSceneChanged(zorv::SceneSlot slot);

private:
    void onSceneLoaded(zorv::SceneSlot slot);
    void onSceneMoved(zorv::SceneSlot from, zorv::SceneSlot to);

    std::optional<zorv::SceneSlot> mCurrentScene;
};
