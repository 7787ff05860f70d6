// Which command an in-game movement button sends.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace UIs {

enum class ButtonType : int32_t { LEFT = 0, RIGHT = 1, JUMP = 2 };

} // namespace UIs

ENGINE_ENUM(UIs::ButtonType, LEFT, RIGHT, JUMP)
