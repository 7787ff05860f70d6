/*
 * Carries one thrown box from spawn to destruction. ThrowCube stores the push and starts Create,
 * which grows the box, hands the push to cForce and sets the time limit. OnTriggerEnter can end
 * this at any stage: it kills what it can, then bursts the box once, using startPos and force to
 * place and turn the effect.
 */
#include "game/world/BoxYellow.h"

#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "game/core/IDeath.h"

#include <algorithm>

namespace Game {

using engine::Vector3;

void BoxYellow::Describe(engine::TypeBuilder<BoxYellow>& b) {
    b.Field("prefabBoxYellowDestroyEffect", &BoxYellow::prefabBoxYellowDestroyEffect)
        .Field("cForce", &BoxYellow::cForce);
}

void BoxYellow::Start() {
    startPos = transform().position();
}

// The force is stored before the routine starts because a contact during growth already reads it,
// though cForce gets it only at full size.
void BoxYellow::ThrowCube(const Vector3& newForce) {
    force = newForce;
    StartRoutine(Create());
}

engine::Routine BoxYellow::Create() {
    transform().SetLocalScale({0, 0, 0});
    float elapsed = 0;
    while (elapsed < GROW_TIME) {
        // At 0.1 s the scale is 0.1 / 0.5 = 0.2.
        float s = std::clamp(elapsed / GROW_TIME, 0.0f, 1.0f);
        transform().SetLocalScale({s, s, s});
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    // The loop ends with its last scale still below 1, so full size is set here.
    transform().SetLocalScale({1, 1, 1});
    if (cForce) cForce->force = force;
    // The limit counts from the push, after the half second of growth.
    co_await engine::Seconds(FLIGHT_LIMIT);
    engine::Destroy(&gameObject());
}

bool BoxYellow::IsVisible() const {
    // Without a main camera the box counts as unseen, and no effect is spawned. The test uses the
    // box's centre, so a box with just an edge on screen is unseen too.
    engine::Camera* cam = engine::Camera::main();
    return cam && cam->IsVisible(transform().position());
}

void BoxYellow::OnTriggerEnter(engine::Collider& other) {
    // Colliders with this tag are ignored entirely: they neither die nor burst the box.
    if (other.CompareTag("Ground Check")) return;
    // Norix's solid box and his body enter in the same step: whichever comes first, he is hit.
    if (auto* target = other.gameObject().GetComponent<IDeath>()) target->Death();
    if (isBurst) return;
    isBurst = true;
    if (IsVisible() && prefabBoxYellowDestroyEffect) {
        Vector3 impact = transform().position();
        // A zero force has no direction and cannot be normalized; the effect then stays at the
        // box's position with its default rotation.
        if (glm::dot(force, force) > 0) {
            // The first thing in the box's way but the box itself.
            for (const engine::RaycastHit& hit :
                 engine::Physics::RaycastAll(startPos, glm::normalize(force), engine::Physics::kInfinity,
                                             engine::LayerMask::Everything())) {
                if (hit.collider && &hit.collider->gameObject() == &gameObject()) continue;
                impact = hit.point;
                break;
            }
        }
        engine::GameObject* effect =
            engine::Instantiate(prefabBoxYellowDestroyEffect.Get(), impact, engine::math::kIdentity);
        if (effect) {
            // The effect's up axis points back against the push: a force of (0, -4, 0) gives up
            // (0, 1, 0).
            if (glm::dot(force, force) > 0) effect->transform().SetUp(-glm::normalize(force));
            engine::Destroy(effect, EFFECT_LIFETIME);
        }
    }
    engine::Destroy(&gameObject());
}

} // namespace Game
