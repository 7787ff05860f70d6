// Registers the UI toolkit's components with the component registry.
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterUITypes(ComponentRegistry& registry);

} // namespace engine
