// Registers the component types of the engine core.
#pragma once

namespace engine {
class ComponentRegistry;
void RegisterCoreTypes(ComponentRegistry& registry);
} // namespace engine
