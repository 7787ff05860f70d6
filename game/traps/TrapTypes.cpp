#include "game/traps/TrapTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/traps/DeathTouch.h"
#include "game/traps/DestructTouch.h"
#include "game/traps/FireTouch.h"
#include "game/traps/StakeGenerator.h"

namespace Game {

void RegisterTrapTypes(engine::ComponentRegistry& registry) {
    registry.Register<StakeGenerator>("StakeGenerator");
    registry.Register<DeathTouch>("DeathTouch");
    registry.Register<DestructTouch>("DestructTouch");
    registry.Register<FireTouch>("FireTouch");
}

} // namespace Game
