/*
 * Registers Camera by name; the Has check matters because a second Register would throw.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterCoreTypes(ComponentRegistry& registry) {
    if (registry.Has("Camera")) return;
    registry.Register<Camera>("Camera");
}

} // namespace engine
