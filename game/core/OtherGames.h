// The titles of the cross-promotion list; value 0 is this game. Store links are build configuration.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class OtherGames : int32_t {
    NORIX = 0,
    TITLE_1 = 1,
    TITLE_2 = 2,
    TITLE_3 = 3,
    TITLE_4 = 4,
    TITLE_5 = 5,
    TITLE_6 = 6,
    TITLE_7 = 7
};

} // namespace Constants

ENGINE_ENUM(Constants::OtherGames, NORIX, TITLE_1, TITLE_2, TITLE_3, TITLE_4, TITLE_5, TITLE_6, TITLE_7)
