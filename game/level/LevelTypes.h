// Registers the level flow and checkpoint components.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {
void RegisterLevelTypes(engine::ComponentRegistry& registry);
} // namespace Game
