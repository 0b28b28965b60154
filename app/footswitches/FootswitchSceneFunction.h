#pragma once

#include "footswitches/AbstractFootswitchFunction.h"
#include "footswitches/SceneMIDIList.h"
#include "shell/PresetSceneSlot.h"

#include "Shared/SceneTypes.h"

#include <QMetaObject>
#include <QString>

#include <vector>

class CurrentSceneInfo;
class IScenesManager;

// Puts one scene of the current preset on a footswitch. Its name is the scene's name as the scenes manager
// knows it, and its label follows that name; it is active while its scene is the current scene, so
// setting it active from the views loads the scene (inactive: the base scene) instead of storing a flag.
// It also creates, deletes, loads and unloads its scene. Without a scenes manager it has no name and asks
// nothing; without a current-scene source it is never active.
//
// Once the scenes manager reports this function's scene deleted, the function falls silent (its signals
// are blocked) until a deletion of another scene is reported or a new scene is asked for.
class FootswitchSceneFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE writeName NOTIFY nameChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(bool ampControl1 READ ampControl1 WRITE writeAmpControl1 NOTIFY ampControl1Changed)
    Q_PROPERTY(bool ampControl2 READ ampControl2 WRITE writeAmpControl2 NOTIFY ampControl2Changed)
    Q_PROPERTY(bool spillover READ spillover WRITE writeSpillover NOTIFY spilloverChanged)
    Q_PROPERTY(SceneMIDIList* midiList READ midiList CONSTANT)

public:
    explicit FootswitchSceneFunction(QObject* parent = nullptr);
    explicit FootswitchSceneFunction(const zorv::FtswSceneFunction& function, QObject* parent = nullptr);

    QString name() const override;
    QString shortName() const override;
    bool active() const override;
    // The held value with the active state and the scene's name as they now are.
    std::optional<zorv::FootswitchFunction> data() const override;
    void update(const zorv::FootswitchFunction& value) override;
    using AbstractFootswitchFunction::update;
    // From the views: loads this scene, or the base scene to turn it off. From the device: refreshes the
    // active state from the current scene.
    void setActive(bool active, DataOrigin origin) override;

    zorv::SceneSlot sceneSlot() const;
    void setSceneSlot(zorv::SceneSlot slot);

    bool ampControl1() const;
    bool ampControl2() const;
    bool spillover() const;
    void setAmpControl1(bool enabled, DataOrigin origin);
    void setAmpControl2(bool enabled, DataOrigin origin);
    void setSpillover(bool enabled, DataOrigin origin);

    // From the views asks the scenes manager to rename the scene; the name follows its report.
    void setName(const QString& name, DataOrigin origin);

    SceneMIDIList* midiList() const;

    // Neither is owned; each must outlive this function or be replaced first.
    void setScenesManager(IScenesManager* manager);
    void setCurrentSceneInfoProvider(CurrentSceneInfo* source);

    void refreshName();
    void refreshActiveState();
    // Spelt as the footswitch executor and display updater call it.
    void rerfeshNameAndState();

    // The views choose the scene of a function they are about to assign; the base scene or a number
    // outside the eight scenes is refused with a warning, and the slot stays as it is.
    Q_INVOKABLE void selectScene(PresetSceneSlot::Slot slot);
    Q_INVOKABLE void createAssociatedScene(QString name, PresetSceneSlot::Slot sourceSceneSlot);
    Q_INVOKABLE void deleteAssociatedScene();
    Q_INVOKABLE void loadAssociatedScene();
    Q_INVOKABLE void unloadAssociatedScene();
    Q_INVOKABLE bool sceneIsLoaded() const;

signals:
    void nameChanged(QString name);
    void shortNameChanged(QString shortName);
    void ampControl1Changed(bool ampControl1);
    void ampControl2Changed(bool ampControl2);
    void spilloverChanged(bool spillover);
    void sceneCreated();
    void sceneDeleted();

private:
    void writeName(const QString& name) { setName(name, DataOrigin::User); }
    void writeAmpControl1(bool enabled) { setAmpControl1(enabled, DataOrigin::User); }
    void writeAmpControl2(bool enabled) { setAmpControl2(enabled, DataOrigin::User); }
    void writeSpillover(bool enabled) { setSpillover(enabled, DataOrigin::User); }

    // Stores the flag; a change is sent for an edit from the views and announced from the event loop.
    void setFlag(bool zorv::FtswSceneFunction::*field, bool enabled, DataOrigin origin,
                 void (FootswitchSceneFunction::*notify)(bool));
    bool isCurrentScene() const;
    void onMidiListChanged(const std::vector<zorv::OnLoadMidiMessageFunction>& messages);

    zorv::FtswSceneFunction& thisSceneFunction();
    const zorv::FtswSceneFunction& thisSceneFunction() const;

    IScenesManager* mScenesManager = nullptr;
    CurrentSceneInfo* mCurrentSceneInfo = nullptr;
    SceneMIDIList* mMidiList;
    // The name of the scene last asked to be created, to recognise its report.
    QString mPendingSceneName;
    std::vector<QMetaObject::Connection> mScenesConnections;
    QMetaObject::Connection mCurrentSceneConnection;
};
