// Registers the services components with the registry, so content can place them.
#pragma once
#include "engine/core/ComponentRegistry.h"

namespace ADS {
void RegisterServicesTypes(engine::ComponentRegistry& registry);
} // namespace ADS
