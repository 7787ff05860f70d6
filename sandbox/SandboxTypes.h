// The components only the sandbox scenes (content/scenes/sandbox/) use; registered by the programs
// that play those scenes, beside the engine's and the game's types. A second call does nothing.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Sandbox {

void RegisterSandboxTypes(engine::ComponentRegistry& registry);

} // namespace Sandbox
