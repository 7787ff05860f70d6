// Scene indices in the build; scenes are loaded by these numbers.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class Scenes : int32_t {
    SPLASH = 0,
    FIRST_SETTINGS = 1,
    STORY = 2,
    HELP = 3,
    MENU = 4,
    GAME = 5,
    DEMO_END = 6
};

} // namespace Constants

ENGINE_ENUM(Constants::Scenes, SPLASH, FIRST_SETTINGS, STORY, HELP, MENU, GAME, DEMO_END)
