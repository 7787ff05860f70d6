/*
 * Starts one routine per trigger entry, which turns the body towards the entered object again each
 * frame. The routine ends when its target is gone, and an exit by any object stops them all.
 */
#include "game/traps/FollowEye.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/GameConstants.h"

#include <glm/geometric.hpp>

namespace Game {

void FollowEye::Describe(engine::TypeBuilder<FollowEye>& b) {
    b.Field("body", &FollowEye::body);
}

void FollowEye::OnTriggerEnter(engine::Collider& other) {
    StartRoutine(FollowNorix(&other.gameObject()));
}

void FollowEye::OnTriggerExit(engine::Collider&) {
    StopAllRoutines();
}

engine::Routine FollowEye::FollowNorix(engine::Ref<engine::GameObject> norix) {
    // A destroyed target ends the watch; a parked one only stops being followed.
    while (norix) {
        engine::Vector3 target = norix->transform().position();
        // The cast drops the fraction, so a target counts as parked while the whole part of its z
        // equals the constant.
        if (body && static_cast<int>(target.z) != Constants::GameConstants::NORIX_DEATH_POS_Z) {
            engine::Vector3 d = target - body->transform().position();
            float length = glm::length(d);
            // A target practically on top of the body gets a zero direction, since dividing by a
            // zero length would give NaN.
            engine::Vector3 dir = length < 0.00001f ? engine::Vector3(0) : d / length;
            body->transform().SetUp(-dir);
        }
        co_await engine::NextFrame();
    }
}

} // namespace Game
