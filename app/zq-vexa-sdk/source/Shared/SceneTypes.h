#pragma once

#include <cstdint>

namespace zorv {

// The address of a scene within a preset, as the device numbers it. The base scene is the preset itself
// with no scene applied.
enum class SceneSlot : int32_t
{
    scene1 = 0,
    scene2 = 1,
    scene3 = 2,
    scene4 = 3,
    scene5 = 4,
    scene6 = 5,
    scene7 = 6,
    scene8 = 7,
    baseScene = 8,
};

} // namespace zorv
