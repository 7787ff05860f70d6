// Registers the panels of the game scene and the menus.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace UIs {
void RegisterGameUITypes(engine::ComponentRegistry& registry);
} // namespace UIs
