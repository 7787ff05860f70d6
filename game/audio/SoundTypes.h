// Registers the sound and music players with the component registry.
#pragma once
#include "engine/core/ComponentRegistry.h"

namespace Sounds {

void RegisterSoundTypes(engine::ComponentRegistry& registry);

} // namespace Sounds
