// An eye in the scenery: whatever enters its volume is watched (the body's down axis points at it)
// until something leaves. A target parked at the death depth is no longer followed; the eye keeps
// its last look.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class FollowEye : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> body; // the part that turns

    static void Describe(engine::TypeBuilder<FollowEye>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine FollowNorix(engine::Ref<engine::GameObject> norix);
};

} // namespace Game
