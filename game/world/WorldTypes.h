// Registers the ground tiles.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {
void RegisterWorldTypes(engine::ComponentRegistry& registry);
} // namespace Game
