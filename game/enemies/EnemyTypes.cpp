#include "game/enemies/EnemyTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/DeathSquare.h"
#include "game/enemies/DeathSquareTrigger.h"

namespace Game {

void RegisterEnemyTypes(engine::ComponentRegistry& registry) {
    registry.Register<DeathSquare>("DeathSquare");
    registry.Register<DeathSquareTrigger>("DeathSquareTrigger");
}

} // namespace Game
