#include "signal-chain/CurrentSceneInfo.h"

#include "device-bridge/IScenesManager.h"
#include "log/Logger.h"

#include <QString>

#include <algorithm>

#include <string>

namespace {

int number(zorv::SceneSlot slot)
{
    return static_cast<int>(slot);
}

// The scenes a preset can hold; the base scene (the preset itself) is not one of them.
bool isScene(zorv::SceneSlot slot)
{
    return number(slot) >= number(zorv::SceneSlot::scene1) && number(slot) <= number(zorv::SceneSlot::scene8);
}

void ignored(const std::string& what)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, "current scene: ignored " + what);
}

} // namespace

CurrentSceneInfo::CurrentSceneInfo(IScenesManager* scenesManager, QObject* parent) : QObject(parent)
{
    if (scenesManager == nullptr) {
        return;
    }
    scenesManager->callOnSceneLoaded(this,
                                     [this](zorv::SceneSlot slot, const QString&) { onSceneLoaded(slot); });
    scenesManager->callOnSceneMoved(
        this, [this](zorv::SceneSlot from, zorv::SceneSlot to) { onSceneMoved(from, to); });
}

bool CurrentSceneInfo::initialized() const
{
    return mCurrentScene.has_value();
}

zorv::SceneSlot CurrentSceneInfo::currentScene() const
{
    return mCurrentScene.value_or(zorv::SceneSlot::baseScene);
}

void CurrentSceneInfo::onSceneLoaded(zorv::SceneSlot slot)
{
    // The slot comes from the device unchecked; one that names no scene would mislead the footswitches.
    if (!isScene(slot) && slot != zorv::SceneSlot::baseScene) {
        ignored("load of scene slot " + std::to_string(number(slot)));
        return;
    }
    if (mCurrentScene == slot) {
        return;
    }
    mCurrentScene = slot;
    emit currentSceneChanged(slot);
}

void CurrentSceneInfo::onSceneMoved(zorv::SceneSlot from, zorv::SceneSlot to)
{
    if (!mCurrentScene) {
        return;
    }
    // The base scene has no place in the scene order: it never moves, and nothing moves onto it.
    if (!isScene(from) || !isScene(to)) {
        ignored("move of scene slot " + std::to_string(number(from)) + " to " + std::to_string(number(to)));
        return;
    }
    const int current = number(*mCurrentScene);
    if (*mCurrentScene == zorv::SceneSlot::baseScene) {
        return;
    }
    if (from == *mCurrentScene) {
        mCurrentScene = to;
        emit currentSceneChanged(to);
        return;
    }
    const int first = std::min(number(from), number(to));
    const int last = std::max(number(from), number(to));
    if (current < first || current > last) {
        return;
    }
    // The scenes between the two slots close the gap `from` left.
    const auto shifted = static_cast<zorv::SceneSlot>(number(from) < current ? current - 1 : current + 1);
    mCurrentScene = shifted;
    emit currentSceneChanged(shifted);
}
