// Registers the component types of the physics module.
#pragma once

namespace engine {
class ComponentRegistry;
void RegisterPhysicsTypes(ComponentRegistry& registry);
} // namespace engine
