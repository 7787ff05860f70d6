/*
 * Binds the saliva tile's fields to their level-file keys; the tile adds no other code of its own.
 */
#include "game/world/GroundSaliva.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundSaliva::Describe(engine::TypeBuilder<GroundSaliva>& b) {
    // Only groundCore is bound from the shared fields; height and length get no key here.
    DescribeGround(b, CORE);
    // bulletForces, upForces, waitTimes and delays default to four entries each; a tile with more
    // mouths needs all four lists extended together.
    b.Field("prefabSaliva", &GroundSaliva::prefabSaliva)
        .Field("salivaCount", &GroundSaliva::salivaCount)
        .Field("parentSaliva", &GroundSaliva::parentSaliva)
        .Field("salivas", &GroundSaliva::salivas)
        .Field("bulletForces", &GroundSaliva::bulletForces)
        .Field("upForces", &GroundSaliva::upForces)
        .Field("waitTimes", &GroundSaliva::waitTimes)
        .Field("delays", &GroundSaliva::delays)
        .Field("bulletForceMin", &GroundSaliva::bulletForceMin)
        .Field("bulletForceMax", &GroundSaliva::bulletForceMax)
        .Field("upForceMin", &GroundSaliva::upForceMin)
        .Field("upForceMax", &GroundSaliva::upForceMax)
        .Field("waitTimeMin", &GroundSaliva::waitTimeMin)
        .Field("waitTimeMax", &GroundSaliva::waitTimeMax)
        .Field("delayMax", &GroundSaliva::delayMax);
}

} // namespace Game
