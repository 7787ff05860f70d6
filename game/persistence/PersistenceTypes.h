// Registers the persistence components with the registry, so content can place them.
#pragma once
#include "engine/core/ComponentRegistry.h"

namespace Tarn {
void RegisterPersistenceTypes(engine::ComponentRegistry& registry);
} // namespace Tarn
