/*
 * Ties the Animator class to the name "Animator" in the given registry.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAnimTypes(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
}

} // namespace engine
