// An engine service stepped by the runtime (physics, input, audio, ...), created on first use.
#pragma once

namespace engine {

class GameObject;

class System {
  public:
    virtual ~System() = default;
    // Before anything else in the frame: collect input, drain queues.
    virtual void FrameBegin() {}
    // One fixed step: after FixedUpdate; physics steps here and delivers contacts.
    virtual void FixedStep(float /*dt*/) {}
    // After LateUpdate, before destruction.
    virtual void FrameEnd() {}
};

} // namespace engine
