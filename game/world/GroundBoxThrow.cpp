/*
 * Binds the box thrower tile's fields to their level-file keys; the tile adds no other code of its
 * own.
 */
#include "game/world/GroundBoxThrow.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundBoxThrow::Describe(engine::TypeBuilder<GroundBoxThrow>& b) {
    // The mask CORE is 1, so the tests against HEIGHT (2) and LENGTH (4) fail and neither
    // groundHeight nor groundLenght gets a key here.
    DescribeGround(b, CORE);
    // boxThrows, heights, durations and speeds are bound as separate lists, so a change in the
    // number of throwers has to be made in all four.
    b.Field("prefabBoxThrow", &GroundBoxThrow::prefabBoxThrow)
        .Field("boxThrowCount", &GroundBoxThrow::boxThrowCount)
        .Field("parentBoxThrows", &GroundBoxThrow::parentBoxThrows)
        .Field("boxThrows", &GroundBoxThrow::boxThrows)
        .Field("heights", &GroundBoxThrow::heights)
        .Field("durations", &GroundBoxThrow::durations)
        .Field("speeds", &GroundBoxThrow::speeds)
        .Field("boxThrowDurationMin", &GroundBoxThrow::boxThrowDurationMin)
        .Field("boxThrowDurationMax", &GroundBoxThrow::boxThrowDurationMax)
        .Field("boxThrowSpeedMin", &GroundBoxThrow::boxThrowSpeedMin)
        .Field("boxThrowSpeedMax", &GroundBoxThrow::boxThrowSpeedMax)
        .Field("createHeightMin", &GroundBoxThrow::createHeightMin)
        .Field("createHeightMax", &GroundBoxThrow::createHeightMax);
}

} // namespace Game
