/*
 * Finds the thorn once, among the children of the host tile, and passes it to the base class
 * through Chaser; without a tile robotThorn stays as it was.
 */
#include "game/enemies/RobotThornTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/RobotThorn.h"

namespace Game {

void RobotThornTrigger::Describe(engine::TypeBuilder<RobotThornTrigger>& b) {
    b.Field("groundRobotThorn", &RobotThornTrigger::groundRobotThorn);
}

void RobotThornTrigger::Awake() {
    AreaChaserTrigger::Awake();
    if (groundRobotThorn) robotThorn = groundRobotThorn->GetComponentInChildren<RobotThorn>();
}

AreaChaser* RobotThornTrigger::Chaser() const {
    return robotThorn.get();
}

} // namespace Game
