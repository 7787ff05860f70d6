/*
 * Binds the robot thorn tile's fields to their level-file keys and does nothing else.
 */
#include "game/world/GroundRobotThorn.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundRobotThorn::Describe(engine::TypeBuilder<GroundRobotThorn>& b) {
    // CORE | LENGTH is 5, and 5 & HEIGHT (2) is 0: the length can be loaded, the height gets no
    // key here.
    DescribeGround(b, CORE | LENGTH);
    b.Field("prefabRobotThorn", &GroundRobotThorn::prefabRobotThorn)
        .Field("robotThorn", &GroundRobotThorn::robotThorn)
        .Field("lenghtMin", &GroundRobotThorn::lenghtMin)
        .Field("lenghtMax", &GroundRobotThorn::lenghtMax)
        .Field("robotThornDistanceFromEnd", &GroundRobotThorn::robotThornDistanceFromEnd)
        .Field("speed", &GroundRobotThorn::speed)
        .Field("speedMin", &GroundRobotThorn::speedMin)
        .Field("speedMax", &GroundRobotThorn::speedMax);
}

} // namespace Game
