// Registers the audio components with the component registry.
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterAudioTypes(ComponentRegistry& registry);

} // namespace engine
