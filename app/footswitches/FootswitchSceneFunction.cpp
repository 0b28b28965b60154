/*
 * Links a held scene function to a scenes manager, which supplies names and carries out requests,
 * and to a current-scene source, which decides whether the function is active. User actions become
 * requests to the manager, and their outcome returns through the callbacks connected in
 * setScenesManager() and setCurrentSceneInfoProvider(). Those callbacks end in
 * rerfeshNameAndState(), which looks up name and active state again and emits the signals; the
 * label follows from nameChanged. Slot, flags and MIDI messages live in the held value, whereas
 * its active flag is only a copy of what the current scene implies.
 */
#include "footswitches/FootswitchSceneFunction.h"

#include "device-bridge/IScenesManager.h"
#include "log/Logger.h"
#include "signal-chain/CurrentSceneInfo.h"

#include <QQmlEngine>
#include <QTimer>

#include <string>

FootswitchSceneFunction::FootswitchSceneFunction(QObject* parent)
    : FootswitchSceneFunction(zorv::FtswSceneFunction{}, parent)
{
}

FootswitchSceneFunction::FootswitchSceneFunction(const zorv::FtswSceneFunction& function, QObject* parent)
    : AbstractFootswitchFunction(function, parent), mMidiList(new SceneMIDIList(this))
{
    // Tells the QML engine never to garbage-collect the list; it is deleted with this function,
    // its parent.
    QQmlEngine::setObjectOwnership(mMidiList, QQmlEngine::CppOwnership);
    // The list is filled before it is connected, so the initial messages do not come back through
    // onMidiListChanged() as an edit.
    mMidiList->update(function.midiData);
    connect(mMidiList, &SceneMIDIList::listChanged, this, &FootswitchSceneFunction::onMidiListChanged);
    // The label follows the scene's name and is never sent from here.
    connect(this, &FootswitchSceneFunction::nameChanged, this,
            [this](const QString& name) { setLabel(name, DataOrigin::Device); });

    // Written straight into storage and announced by hand, so a held label "Lead" becomes "LEAD"
    // without passing through setLabel(). The detour through QString upper-cases whole characters,
    // which cannot be done byte by byte in UTF-8.
    std::string& label = storedLabel();
    label = QString::fromStdString(label).toUpper().toStdString();
    emit labelChanged(this->label());
}

// Looked up by slot on each call and never cached, so a new slot or a renamed scene shows at the
// next read.
QString FootswitchSceneFunction::name() const
{
    return mScenesManager != nullptr ? mScenesManager->getSceneName(sceneSlot()) : QString();
}

QString FootswitchSceneFunction::shortName() const
{
    return name();
}

bool FootswitchSceneFunction::active() const
{
    return isCurrentScene();
}

std::optional<zorv::FootswitchFunction> FootswitchSceneFunction::data() const
{
    // A copy is filled in, so reading the data leaves the held active flag and label untouched.
    zorv::FtswSceneFunction function = thisSceneFunction();
    function.isActive = active();
    function.customLabel = name().toStdString();
    return function;
}

void FootswitchSceneFunction::update(const zorv::FootswitchFunction& value)
{
    AbstractFootswitchFunction::update(value);
    const auto* reported = std::get_if<zorv::FtswSceneFunction>(&value);
    if (reported == nullptr) {
        return;
    }
    setSceneSlot(reported->sceneSlot);
    setAmpControl1(reported->ampControl1, DataOrigin::Device);
    setAmpControl2(reported->ampControl2, DataOrigin::Device);
    setSpillover(reported->spillover, DataOrigin::Device);
    // The held messages are replaced before the list is updated, so a listChanged raised during
    // that update finds them already in step.
    thisSceneFunction().midiData = reported->midiData;
    mMidiList->update(reported->midiData);
    // setSceneSlot() refreshes only when the slot is new; this call covers reports that keep the
    // slot.
    rerfeshNameAndState();
}

void FootswitchSceneFunction::setActive(bool active, DataOrigin origin)
{
    if (origin != DataOrigin::User) {
        refreshActiveState();
        return;
    }
    if (mScenesManager == nullptr) {
        return;
    }
    // For a function on scene 3: while scene 3 is current, false loads the base scene and true
    // does nothing; while another scene is current, true loads scene 3 and false does nothing, so
    // switching this function off cannot unload another function's scene. The active state itself
    // changes only when the current-scene source reports.
    const bool current = isCurrentScene();
    if (current && !active) {
        mScenesManager->loadScene(zorv::SceneSlot::baseScene);
    } else if (active && !current) {
        mScenesManager->loadScene(sceneSlot());
    }
}

zorv::SceneSlot FootswitchSceneFunction::sceneSlot() const
{
    return thisSceneFunction().sceneSlot;
}

void FootswitchSceneFunction::setSceneSlot(zorv::SceneSlot slot)
{
    auto& stored = thisSceneFunction().sceneSlot;
    if (stored == slot) {
        return;
    }
    stored = slot;
    // Both the name and the active state depend on the slot, so both are looked up again.
    rerfeshNameAndState();
}

void FootswitchSceneFunction::selectScene(PresetSceneSlot::Slot slot)
{
    if (slot < PresetSceneSlot::Scene1 || slot > PresetSceneSlot::Scene8) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Footswitch scene function: refused scene slot " +
                                std::to_string(static_cast<int>(slot)));
        return;
    }
    // The cast keeps the number, so the two enumerations must number the scenes alike;
    // createAssociatedScene() relies on the same.
    setSceneSlot(static_cast<zorv::SceneSlot>(slot));
}

bool FootswitchSceneFunction::ampControl1() const
{
    return thisSceneFunction().ampControl1;
}

bool FootswitchSceneFunction::ampControl2() const
{
    return thisSceneFunction().ampControl2;
}

bool FootswitchSceneFunction::spillover() const
{
    return thisSceneFunction().spillover;
}

void FootswitchSceneFunction::setAmpControl1(bool enabled, DataOrigin origin)
{
    setFlag(&zorv::FtswSceneFunction::ampControl1, enabled, origin,
            &FootswitchSceneFunction::ampControl1Changed);
}

void FootswitchSceneFunction::setAmpControl2(bool enabled, DataOrigin origin)
{
    setFlag(&zorv::FtswSceneFunction::ampControl2, enabled, origin,
            &FootswitchSceneFunction::ampControl2Changed);
}

void FootswitchSceneFunction::setSpillover(bool enabled, DataOrigin origin)
{
    setFlag(&zorv::FtswSceneFunction::spillover, enabled, origin, &FootswitchSceneFunction::spilloverChanged);
}

void FootswitchSceneFunction::setName(const QString& name, DataOrigin origin)
{
    if (origin == DataOrigin::User && mScenesManager != nullptr) {
        mScenesManager->setSceneName(sceneSlot(), name);
    }
}

SceneMIDIList* FootswitchSceneFunction::midiList() const
{
    return mMidiList;
}

// Connections to the previous manager are cut first, or its reports would still reach this
// function. Nothing is announced here: the new manager's name for the scene is signalled at the
// next refresh.
void FootswitchSceneFunction::setScenesManager(IScenesManager* manager)
{
    for (const QMetaObject::Connection& connection : mScenesConnections) {
        disconnect(connection);
    }
    mScenesConnections.clear();
    mScenesManager = manager;
    if (manager == nullptr) {
        return;
    }
    mScenesConnections.push_back(
        manager->callOnSceneCreated(this, [this](zorv::SceneSlot slot, const QString& name) {
            // The new scene's slot is known only from this report, so the requested name
            // identifies it. The slot is taken over before sceneCreated goes out, so listeners
            // already read the new one.
            if (mPendingSceneName == name) {
                setSceneSlot(slot);
                emit sceneCreated();
            }
            rerfeshNameAndState();
        }));
    mScenesConnections.push_back(manager->callOnSceneDeleted(this, [this](zorv::SceneSlot slot) {
        // Blocking comes before the refresh: after the deletion of its own scene the stored active
        // flag is still updated, but no signal goes out, and the label, which follows nameChanged,
        // keeps its text.
        blockSignals(slot == sceneSlot());
        rerfeshNameAndState();
    }));
    mScenesConnections.push_back(manager->callOnSceneNameChanged(
        this, [this](zorv::SceneSlot, const QString&) { rerfeshNameAndState(); }));
    // The slots in the report are not used: the function keeps its slot number and takes the name
    // of whichever scene now has it.
    mScenesConnections.push_back(
        manager->callOnSceneMoved(this, [this](zorv::SceneSlot, zorv::SceneSlot) { rerfeshNameAndState(); }));
}

void FootswitchSceneFunction::setCurrentSceneInfoProvider(CurrentSceneInfo* source)
{
    // On the first call the connection is still empty, and disconnecting it merely returns false,
    // so no check is needed.
    disconnect(mCurrentSceneConnection);
    mCurrentSceneInfo = source;
    if (source != nullptr) {
        mCurrentSceneConnection = connect(source, &CurrentSceneInfo::currentSceneChanged, this,
                                          &FootswitchSceneFunction::rerfeshNameAndState);
    }
}

void FootswitchSceneFunction::refreshName()
{
    const QString name = this->name();
    // Against the label, which is upper case: a name with lower-case letters is announced every time.
    if (name != label()) {
        emit nameChanged(name);
        emit shortNameChanged(name);
    }
}

// Emits without comparing with the old state, so listeners hear activeChanged at every refresh,
// changed or not.
void FootswitchSceneFunction::refreshActiveState()
{
    const bool active = this->active();
    storedActive() = active;
    emit activeChanged(active);
}

void FootswitchSceneFunction::rerfeshNameAndState()
{
    refreshName();
    refreshActiveState();
}

void FootswitchSceneFunction::createAssociatedScene(QString name, PresetSceneSlot::Slot sourceSceneSlot)
{
    if (name.isEmpty()) {
        return;
    }
    // Lifts the silence left by a deleted scene, since sceneCreated would otherwise be lost. The
    // name is stored before the request so that a report arriving while createScene() still runs
    // is recognised.
    blockSignals(false);
    mPendingSceneName = name;
    if (mScenesManager != nullptr) {
        mScenesManager->createScene(name, static_cast<zorv::SceneSlot>(sourceSceneSlot));
    }
}

void FootswitchSceneFunction::deleteAssociatedScene()
{
    if (mScenesManager != nullptr) {
        mScenesManager->deleteScene(sceneSlot());
    }
}

// Asks for the scene even when it is already current, whereas setActive() asks only when the
// current scene has to change.
void FootswitchSceneFunction::loadAssociatedScene()
{
    if (mScenesManager != nullptr) {
        mScenesManager->loadScene(sceneSlot());
    }
}

void FootswitchSceneFunction::unloadAssociatedScene()
{
    if (mScenesManager != nullptr) {
        mScenesManager->loadScene(zorv::SceneSlot::baseScene);
    }
}

// Differs from active() while no initialised source is present: this falls back on the stored
// flag, where active() answers false.
bool FootswitchSceneFunction::sceneIsLoaded() const
{
    if (mCurrentSceneInfo != nullptr && mCurrentSceneInfo->initialized()) {
        return mCurrentSceneInfo->currentScene() == sceneSlot();
    }
    return thisSceneFunction().isActive;
}

// The member pointers name the flag and its signal, so the three flags share one path. An
// unchanged flag ends at storeField(), and a pending signal is dropped if the object is destroyed
// first.
void FootswitchSceneFunction::setFlag(bool zorv::FtswSceneFunction::*field, bool enabled, DataOrigin origin,
                                      void (FootswitchSceneFunction::*notify)(bool))
{
    if (!storeField(thisSceneFunction().*field, enabled, origin)) {
        return;
    }
    QTimer::singleShot(0, this, [this, notify, enabled] { emit(this->*notify)(enabled); });
}

bool FootswitchSceneFunction::isCurrentScene() const
{
    // The order matters: the pointer is tested before it is used, and the source must be
    // initialised before its scene counts.
    return mCurrentSceneInfo != nullptr && mCurrentSceneInfo->initialized() &&
           mCurrentSceneInfo->currentScene() == sceneSlot();
}

void FootswitchSceneFunction::onMidiListChanged(const std::vector<zorv::OnLoadMidiMessageFunction>& messages)
{
    // The messages enter the held value first, because dataChanged carries that value as it
    // stands.
    thisSceneFunction().midiData = messages;
    emit dataChanged(value());
}

// Throws std::bad_variant_access unless the held value is a scene function, which both
// constructors ensure at the start.
zorv::FtswSceneFunction& FootswitchSceneFunction::thisSceneFunction()
{
    return std::get<zorv::FtswSceneFunction>(value());
}

const zorv::FtswSceneFunction& FootswitchSceneFunction::thisSceneFunction() const
{
    return std::get<zorv::FtswSceneFunction>(value());
}
