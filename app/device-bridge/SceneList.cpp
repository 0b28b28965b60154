/*
 * Edits a vector of names by slot, with contains as the check that a slot passes before it becomes
 * an iterator or an index; a slot that fails it leaves the list alone or reads as an empty name.
 */
#include "device-bridge/SceneList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

// The device sends slots as unsigned numbers; a large one arrives here negative.
std::ptrdiff_t indexOf(zorv::SceneSlot slot)
{
    // Narrowed to 32 bits first, so 4294967295 becomes -1 and contains rejects it.
    return static_cast<std::ptrdiff_t>(static_cast<int32_t>(slot));
}

} // namespace

void SceneList::addScene(const QString& name)
{
    mScenes.push_back(name);
}

void SceneList::deleteScene(zorv::SceneSlot slot)
{
    if (contains(slot)) {
        mScenes.erase(mScenes.begin() + indexOf(slot));
    }
}

void SceneList::moveScene(zorv::SceneSlot from, zorv::SceneSlot to)
{
    if (!contains(from) || !contains(to)) {
        return;
    }
    const auto source = mScenes.begin() + indexOf(from);
    const auto target = mScenes.begin() + indexOf(to);
    // With A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (source < target) {
        std::rotate(source, std::next(source), std::next(target));
    } else if (target < source) {
        std::rotate(target, source, std::next(source));
    }
}

void SceneList::setSceneName(zorv::SceneSlot slot, const QString& name)
{
    if (contains(slot)) {
        mScenes[static_cast<std::size_t>(indexOf(slot))] = name;
    }
}

void SceneList::reset(const std::vector<std::string>& names)
{
    std::vector<QString> scenes;
    scenes.reserve(names.size());
    for (const std::string& name : names) {
        scenes.push_back(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    }
    // Replaced only once complete, so a failed allocation leaves the old names in place.
    mScenes = std::move(scenes);
}

QString SceneList::getSceneName(zorv::SceneSlot slot) const
{
    return contains(slot) ? mScenes[static_cast<std::size_t>(indexOf(slot))] : QString();
}

const std::vector<QString>& SceneList::getScenes() const
{
    // This refers to the live list, so a caller copies it before the next change.
    return mScenes;
}

bool SceneList::contains(zorv::SceneSlot slot) const
{
    const std::ptrdiff_t index = indexOf(slot);
    return index >= 0 && static_cast<std::size_t>(index) < mScenes.size();
}
