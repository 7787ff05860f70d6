// Registers the animator with the component registry.
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterAnimTypes(ComponentRegistry& registry);

} // namespace engine
