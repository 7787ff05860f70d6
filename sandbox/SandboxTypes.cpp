/*
 * Registers the three sandbox components by name, once per registry.
 */
#include "sandbox/SandboxTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "sandbox/DragMover.h"
#include "sandbox/SandboxRunner.h"
#include "sandbox/SliderValueText.h"

namespace Sandbox {

void RegisterSandboxTypes(engine::ComponentRegistry& registry) {
    // One name stands for all three, as they are registered together.
    if (registry.Has("SandboxRunner")) return; // every program start registers; once is enough
    registry.Register<SliderValueText>("SliderValueText");
    registry.Register<DragMover>("DragMover");
    registry.Register<SandboxRunner>("SandboxRunner");
}

} // namespace Sandbox
