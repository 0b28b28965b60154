#pragma once

#include "device-bridge/LoadedPresetInfo.h"
#include "shell/PresetSceneSlot.h"

#include "Shared/SceneTypes.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class IScenesManager;

// The scenes of the current preset, for the views: their names in slot order, which scene is loaded, and
// the user's scene commands. Commands go to the device unchanged; what is shown changes only when the
// device reports the outcome, so a refused or lost command leaves everything as it was. Per-node scene
// edits are left to the footswitch scene function and the node models. GUI thread only.
class ScenesManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::vector<QString> currentScenes READ currentScenes NOTIFY currentPresetScenesChanged)
    Q_PROPERTY(PresetSceneSlot::Slot currentSceneSlot READ currentSceneSlot NOTIFY currentSceneSlotChanged)
    Q_PROPERTY(bool baseSceneLoaded READ baseSceneLoaded NOTIFY baseSceneLoadedChanged)

public:
    // Follows the manager's scene reports for its own lifetime; the manager must outlive it. Without a
    // manager nothing is reported and every command is dropped.
    explicit ScenesManager(IScenesManager* scenesManager);

    const std::vector<QString>& currentScenes() const;
    PresetSceneSlot::Slot currentSceneSlot() const;
    bool baseSceneLoaded() const;

    // Does nothing when the base scene is already the current one.
    Q_INVOKABLE void loadBaseScene();
    Q_INVOKABLE void loadScene(PresetSceneSlot::Slot sceneSlot);
    // `index` is a position in the device's scene list; nothing is sent for a position outside it or for
    // the scene already loaded.
    Q_INVOKABLE void loadSceneByIndex(int index);
    Q_INVOKABLE void deleteScene(PresetSceneSlot::Slot sceneSlot);
    Q_INVOKABLE void renameScene(PresetSceneSlot::Slot sceneSlot, QString sceneName);
    Q_INVOKABLE void moveScene(PresetSceneSlot::Slot oldSlot, PresetSceneSlot::Slot newSlot);
    // A new scene after the last one, made from the preset as it is, or as a copy of the scene in
    // `source` (the base scene copies the preset itself). Nothing is sent for a blank name or while the
    // preset holds as many scenes as it can; the new scene shows once the device reports it made.
    Q_INVOKABLE void createScene(QString sceneName);
    Q_INVOKABLE void createSceneFrom(QString sceneName, PresetSceneSlot::Slot source);
    // A preset holds at most eight scenes.
    Q_INVOKABLE bool scenesLimitReached() const;

public slots:
    // A preset the application only selected has no scene loaded; a preset the device loaded is followed
    // by the device's own scene reports.
    void onPresetLoaded(LoadedPresetInfo preset);

signals:
    // Emitted after every scene load, also when the flag keeps its value.
    void baseSceneLoadedChanged(bool baseSceneLoaded);
    // The device sent the whole list (currentPresetScenesChanged follows).
    void currentPresetScenesReceived(std::vector<QString> scenes);
    void currentPresetScenesChanged(std::vector<QString> scenes);
    void currentSceneSlotChanged(PresetSceneSlot::Slot sceneSlot);
    void sceneLoaded(PresetSceneSlot::Slot sceneSlot);
    void sceneCreated(PresetSceneSlot::Slot sceneSlot, QString sceneName);
    void sceneNameChanged(PresetSceneSlot::Slot sceneSlot, QString sceneName);
    void sceneDeleted(PresetSceneSlot::Slot sceneSlot);
    // The names held here are reordered (currentPresetScenesChanged) right after it.
    void sceneMoved(PresetSceneSlot::Slot oldSlot, PresetSceneSlot::Slot newSlot);

private:
    void onSceneLoaded(zorv::SceneSlot slot);
    void onSceneCreated(zorv::SceneSlot slot, const QString& name);
    void onSceneNameChanged(zorv::SceneSlot slot, const QString& name);
    void onSceneDeleted(zorv::SceneSlot slot);
    void onSceneMoved(zorv::SceneSlot from, zorv::SceneSlot to);
    void onSceneListResponse(const std::vector<std::string>& names);

    void setCurrentSceneSlot(PresetSceneSlot::Slot slot);
    bool holds(zorv::SceneSlot slot) const;

    IScenesManager* mScenesManager;
    std::vector<QString> mCurrentScenes;
    PresetSceneSlot::Slot mCurrentSceneSlot = PresetSceneSlot::BaseScene;
    bool mBaseSceneLoaded = true;
};
