/*
 * Registers three component types under their class names; finding "Gold" stands for all three, so
 * a repeated call does nothing.
 */
#include "game/world/CollectibleTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/Gold.h"
#include "game/world/GrassControl.h"
#include "game/world/Stone.h"

namespace Game {

void RegisterCollectibleTypes(engine::ComponentRegistry& registry) {
    if (registry.Has("Gold")) return;
    registry.Register<Gold>("Gold");
    registry.Register<Stone>("Stone");
    registry.Register<GrassControl>("GrassControl");
}

} // namespace Game
