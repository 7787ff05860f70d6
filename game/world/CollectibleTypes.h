// Registers the collectibles and the grass decoration.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {
void RegisterCollectibleTypes(engine::ComponentRegistry& registry);
} // namespace Game
