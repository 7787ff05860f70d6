// Registers the player's components.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {
void RegisterPlayerTypes(engine::ComponentRegistry& registry);
} // namespace Game
