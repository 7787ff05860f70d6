// Level layout constants.
#pragma once
#include "engine/core/MathTypes.h"

namespace Constants {

class LevelConstants {
  public:
    // Where the player appears when a level has no designated start point.
    static inline const engine::Vector3 NORIX_CREATE_POSITION{0, 0.5f, 0};
    // Width of a grass strip per unit of its tile's horizontal scale.
    static constexpr float GRASS_SCALE_MULTIPLER_X = 0.125f;
};

} // namespace Constants
