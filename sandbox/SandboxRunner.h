// Drives the body on its object in sandbox scenes: runs along x at `runSpeed` (`direction` +1 or -1) and,
// while standing on something, jumps with `jumpSpeed` when an obstacle is within `lookAhead` in front of
// its feet. Both probes are rays against `obstacles`, from the object's position.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LayerMask.h"

namespace Sandbox {

class SandboxRunner : public engine::Behaviour {
  public:
    float runSpeed = 6;
    float jumpSpeed = 16;
    float direction = 1;
    float lookAhead = 1.5f;
    float footDepth = 0.4f;      // how far below the position the obstacle probe runs
    float groundDistance = 0.6f; // length of the downward probe
    engine::LayerMask obstacles = engine::LayerMask::Everything();

    static void Describe(engine::TypeBuilder<SandboxRunner>& b) {
        b.Field("runSpeed", &SandboxRunner::runSpeed)
            .Field("jumpSpeed", &SandboxRunner::jumpSpeed)
            .Field("direction", &SandboxRunner::direction)
            .Field("lookAhead", &SandboxRunner::lookAhead)
            .Field("footDepth", &SandboxRunner::footDepth)
            .Field("groundDistance", &SandboxRunner::groundDistance)
            .Field("obstacles", &SandboxRunner::obstacles);
    }

    void FixedUpdate() override;
};

} // namespace Sandbox
