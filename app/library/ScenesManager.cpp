#include "library/ScenesManager.h"

#include "device-bridge/IScenesManager.h"
#include "library/LibraryQmlTypes.h"
#include "log/Logger.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr std::size_t kMaxScenes = 8;

int number(zorv::SceneSlot slot)
{
    return static_cast<int>(slot);
}

// The application's slots number the scenes as the device does.
PresetSceneSlot::Slot toPresetSlot(zorv::SceneSlot slot)
{
    return static_cast<PresetSceneSlot::Slot>(number(slot));
}

zorv::SceneSlot toSceneSlot(PresetSceneSlot::Slot slot)
{
    return static_cast<zorv::SceneSlot>(static_cast<int>(slot));
}

// The slots that hold scenes; the base scene (the preset itself) is not among them.
bool isScene(zorv::SceneSlot slot)
{
    return number(slot) >= number(zorv::SceneSlot::scene1) && number(slot) <= number(zorv::SceneSlot::scene8);
}

// What a command may name: a scene or the base scene.
bool isSlot(PresetSceneSlot::Slot slot)
{
    return slot >= PresetSceneSlot::Scene1 && slot <= PresetSceneSlot::BaseScene;
}

// The views may pass any number; one that names no slot is not sent.
bool accepted(const char* command, std::initializer_list<PresetSceneSlot::Slot> sceneSlots)
{
    for (PresetSceneSlot::Slot slot : sceneSlots) {
        if (!isSlot(slot)) {
            Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                                std::string("scenes: dropped ") + command + " of scene slot " +
                                    std::to_string(static_cast<int>(slot)));
            return false;
        }
    }
    return true;
}

void ignored(const std::string& what)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "scenes: ignored " + what);
}

} // namespace

ScenesManager::ScenesManager(IScenesManager* scenesManager) : QObject(nullptr), mScenesManager(scenesManager)
{
    registerLibraryMetaTypes();
    if (mScenesManager == nullptr) {
        return;
    }
    mScenesManager->callOnSceneLoaded(this,
                                      [this](zorv::SceneSlot slot, const QString&) { onSceneLoaded(slot); });
    mScenesManager->callOnSceneCreated(
        this, [this](zorv::SceneSlot slot, const QString& name) { onSceneCreated(slot, name); });
    mScenesManager->callOnSceneNameChanged(
        this, [this](zorv::SceneSlot slot, const QString& name) { onSceneNameChanged(slot, name); });
    mScenesManager->callOnSceneDeleted(this, [this](zorv::SceneSlot slot) { onSceneDeleted(slot); });
    mScenesManager->callOnSceneMoved(
        this, [this](zorv::SceneSlot from, zorv::SceneSlot to) { onSceneMoved(from, to); });
    mScenesManager->callOnSceneListResponse(
        this, [this](const std::vector<std::string>& names) { onSceneListResponse(names); });
}

const std::vector<QString>& ScenesManager::currentScenes() const
{
    return mCurrentScenes;
}

PresetSceneSlot::Slot ScenesManager::currentSceneSlot() const
{
    return mCurrentSceneSlot;
}

bool ScenesManager::baseSceneLoaded() const
{
    return mBaseSceneLoaded;
}

void ScenesManager::loadBaseScene()
{
    if (mCurrentSceneSlot == PresetSceneSlot::BaseScene) {
        return;
    }
    loadScene(PresetSceneSlot::BaseScene);
}

void ScenesManager::loadScene(PresetSceneSlot::Slot sceneSlot)
{
    if (mScenesManager != nullptr && accepted("load", {sceneSlot})) {
        mScenesManager->loadScene(toSceneSlot(sceneSlot));
    }
}

void ScenesManager::loadSceneByIndex(int index)
{
    if (mScenesManager == nullptr || index < 0) {
        return;
    }
    // The device's own list, not the names held here: it is the one the device will load from.
    const std::size_t available = mScenesManager->getSceneList().size();
    if (static_cast<std::size_t>(index) >= available || index == static_cast<int>(mCurrentSceneSlot)) {
        return;
    }
    mScenesManager->loadScene(static_cast<zorv::SceneSlot>(index));
}

void ScenesManager::deleteScene(PresetSceneSlot::Slot sceneSlot)
{
    if (mScenesManager != nullptr && accepted("delete", {sceneSlot})) {
        mScenesManager->deleteScene(toSceneSlot(sceneSlot));
    }
}

void ScenesManager::renameScene(PresetSceneSlot::Slot sceneSlot, QString sceneName)
{
    if (mScenesManager != nullptr && accepted("rename", {sceneSlot})) {
        mScenesManager->setSceneName(toSceneSlot(sceneSlot), sceneName);
    }
}

void ScenesManager::moveScene(PresetSceneSlot::Slot oldSlot, PresetSceneSlot::Slot newSlot)
{
    if (mScenesManager != nullptr && accepted("move", {oldSlot, newSlot})) {
        mScenesManager->moveScene(toSceneSlot(oldSlot), toSceneSlot(newSlot));
    }
}

void ScenesManager::createScene(QString sceneName)
{
    createSceneFrom(std::move(sceneName), PresetSceneSlot::BaseScene);
}

void ScenesManager::createSceneFrom(QString sceneName, PresetSceneSlot::Slot source)
{
    if (mScenesManager == nullptr || !accepted("create", {source})) {
        return;
    }
    const QString name = sceneName.trimmed();
    if (name.isEmpty()) {
        ignored("creation of a scene without a name");
        return;
    }
    // The device would refuse a ninth scene; the views say so before anything is asked.
    if (scenesLimitReached()) {
        ignored("creation of scene " + name.toStdString() + " beyond the limit");
        return;
    }
    mScenesManager->createScene(name, toSceneSlot(source));
}

bool ScenesManager::scenesLimitReached() const
{
    return mCurrentScenes.size() >= kMaxScenes;
}

void ScenesManager::onPresetLoaded(LoadedPresetInfo preset)
{
    if (preset.partially && mCurrentSceneSlot != PresetSceneSlot::BaseScene) {
        setCurrentSceneSlot(PresetSceneSlot::BaseScene);
    }
}

void ScenesManager::onSceneLoaded(zorv::SceneSlot slot)
{
    // The slot comes from the device unchecked; one that names neither a scene nor the base scene would
    // leave the views and the footswitches pointing at nothing.
    if (!isScene(slot) && slot != zorv::SceneSlot::baseScene) {
        ignored("load of scene slot " + std::to_string(number(slot)));
        return;
    }
    const PresetSceneSlot::Slot loaded = toPresetSlot(slot);
    mBaseSceneLoaded = loaded == PresetSceneSlot::BaseScene;
    if (loaded != mCurrentSceneSlot) {
        setCurrentSceneSlot(loaded);
    }
    emit sceneLoaded(loaded);
    emit baseSceneLoadedChanged(mBaseSceneLoaded);
}

void ScenesManager::onSceneCreated(zorv::SceneSlot slot, const QString& name)
{
    // A new scene always takes the next free slot; the reported slot is passed on as it came.
    mCurrentScenes.push_back(name);
    emit sceneCreated(toPresetSlot(slot), name);
    emit currentPresetScenesChanged(mCurrentScenes);
}

void ScenesManager::onSceneNameChanged(zorv::SceneSlot slot, const QString& name)
{
    emit sceneNameChanged(toPresetSlot(slot), name);
    if (!holds(slot)) {
        return;
    }
    mCurrentScenes[static_cast<std::size_t>(slot)] = name;
    emit currentPresetScenesChanged(mCurrentScenes);
}

void ScenesManager::onSceneDeleted(zorv::SceneSlot slot)
{
    emit sceneDeleted(toPresetSlot(slot));
    if (!holds(slot)) {
        return;
    }
    mCurrentScenes.erase(mCurrentScenes.begin() + number(slot));
    emit currentPresetScenesChanged(mCurrentScenes);
}

void ScenesManager::onSceneMoved(zorv::SceneSlot from, zorv::SceneSlot to)
{
    emit sceneMoved(toPresetSlot(from), toPresetSlot(to));
    // The names follow the move as the device's own list does; the device sends no new list after a move,
    // and later reports by slot (a rename, a deletion) would otherwise hit the wrong names.
    if (holds(from) && holds(to) && from != to) {
        const auto source = mCurrentScenes.begin() + number(from);
        const auto target = mCurrentScenes.begin() + number(to);
        if (source < target) {
            std::rotate(source, std::next(source), std::next(target));
        } else {
            std::rotate(target, source, std::next(source));
        }
        emit currentPresetScenesChanged(mCurrentScenes);
    }
    // The base scene has no place in the scene order: it never moves and nothing moves onto it. Such a
    // report would otherwise carry the current slot off to a slot that holds no scene.
    if (!isScene(from) || !isScene(to)) {
        ignored("move of scene slot " + std::to_string(number(from)) + " to " + std::to_string(number(to)));
        return;
    }
    const int current = static_cast<int>(mCurrentSceneSlot);
    const int a = number(from);
    const int b = number(to);
    if (a == current) {
        setCurrentSceneSlot(toPresetSlot(to));
        return;
    }
    if ((current < a && current < b) || (current > a && current > b)) {
        return;
    }
    // The scenes between the two slots close the gap the moved scene left and open the one it takes.
    setCurrentSceneSlot(static_cast<PresetSceneSlot::Slot>(a < current ? current - 1 : current + 1));
}

void ScenesManager::onSceneListResponse(const std::vector<std::string>& names)
{
    mCurrentScenes.clear();
    mCurrentScenes.reserve(names.size());
    for (const std::string& name : names) {
        mCurrentScenes.push_back(QString::fromStdString(name));
    }
    emit currentPresetScenesReceived(mCurrentScenes);
    emit currentPresetScenesChanged(mCurrentScenes);
}

void ScenesManager::setCurrentSceneSlot(PresetSceneSlot::Slot slot)
{
    mCurrentSceneSlot = slot;
    emit currentSceneSlotChanged(slot);
}

bool ScenesManager::holds(zorv::SceneSlot slot) const
{
    return number(slot) >= 0 && static_cast<std::size_t>(number(slot)) < mCurrentScenes.size();
}
