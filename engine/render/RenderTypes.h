// Registers the presentation components with the registry.
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterRenderTypes(ComponentRegistry& registry);

} // namespace engine
