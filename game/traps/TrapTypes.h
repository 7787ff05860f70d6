// Registers the stake rows and touch hazards.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {
void RegisterTrapTypes(engine::ComponentRegistry& registry);
} // namespace Game
