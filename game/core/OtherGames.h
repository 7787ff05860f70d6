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

ENGINE_ENUM(Constants::OtherGames, {Constants::OtherGames::NORIX, "NORIX"},
            {Constants::OtherGames::TITLE_1, "TITLE_1"}, {Constants::OtherGames::TITLE_2, "TITLE_2"},
            {Constants::OtherGames::TITLE_3, "TITLE_3"}, {Constants::OtherGames::TITLE_4, "TITLE_4"},
            {Constants::OtherGames::TITLE_5, "TITLE_5"}, {Constants::OtherGames::TITLE_6, "TITLE_6"},
            {Constants::OtherGames::TITLE_7, "TITLE_7"})
