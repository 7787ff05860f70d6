// Registers the camera rig's components.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Game {
void RegisterCameraTypes(engine::ComponentRegistry& registry);
} // namespace Game
