// Registers the enemies.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {
void RegisterEnemyTypes(engine::ComponentRegistry& registry);
} // namespace Game
