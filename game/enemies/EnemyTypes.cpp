#include "game/enemies/EnemyTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/DeathSquare.h"
#include "game/enemies/DeathSquareTrigger.h"
#include "game/enemies/RobotThorn.h"
#include "game/enemies/RobotThornTrigger.h"

namespace Game {

void RegisterEnemyTypes(engine::ComponentRegistry& registry) {
    registry.Register<DeathSquare>("DeathSquare");
    registry.Register<DeathSquareTrigger>("DeathSquareTrigger");
    registry.Register<RobotThorn>("RobotThorn");
    registry.Register<RobotThornTrigger>("RobotThornTrigger");
}

} // namespace Game
