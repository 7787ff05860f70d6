/*
 * Keeps a list of the bodies inside the pool and makes them float. Trigger contacts go through
 * BodyOf, which finds the body and also tells Movement about the water; enter then lists it and
 * sets its drag, exit clears the drag and removes it. FixedUpdate pushes the listed bodies up,
 * while Update only rolls the surface band. SetWaterWidth stores the size that the parts, the wave
 * and the splash height use.
 */
#include "game/world/Water.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/NorixSounds.h"
#include "game/core/ExtMethods.h"
#include "game/player/Movement.h"

#include <algorithm>
#include <cmath>

namespace Game {

using engine::Vector3;

void Water::Describe(engine::TypeBuilder<Water>& b) {
    b.Field("prefabWaterSplashEffect", &Water::prefabWaterSplashEffect)
        .Field("clip", &Water::clip)
        .Field("waterCube", &Water::waterCube)
        .Field("boxColliderWater", &Water::boxColliderWater)
        .Field("psUnderwaterEffect", &Water::psUnderwaterEffect)
        .Field("surface", &Water::surface)
        .Field("dragOnWater", &Water::dragOnWater)
        .Field("upwardForce", &Water::upwardForce);
}

engine::Rigidbody* Water::BodyOf(engine::Collider& other, bool isEnter) {
    if (other.CompareTag("Norix")) {
        // Sent before the body lookup and the duplicate check, so each Norix collider that enters
        // or leaves reports it.
        if (auto* movement = other.gameObject().GetComponentInParent<Movement>())
            movement->SetOnWater(isEnter);
        engine::Transform* parent = other.transform().parent();
        return parent ? parent->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    }
    return other.gameObject().GetComponent<engine::Rigidbody>();
}

void Water::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = BodyOf(other, true);
    if (!body) return;
    // Two colliders of one body enter together: it is taken in, and splashes, once.
    if (std::find(rbList.begin(), rbList.end(), body) != rbList.end()) return;
    rbList.push_back(body);
    Vector3 v = body->velocity();
    // Compares squares, which needs no root: 16 units per second gives 256 and splashes, 15 gives
    // 225 and does not.
    if (glm::dot(v, v) > SPLASH_SQR_SPEED) CreateSplashEffect(other.transform().position());
    body->SetDrag(dragOnWater);
}

void Water::OnTriggerExit(engine::Collider& other) {
    engine::Rigidbody* body = BodyOf(other, false);
    if (!body) return;
    auto it = std::find(rbList.begin(), rbList.end(), body);
    if (it == rbList.end()) return;
    body->SetDrag(0);
    rbList.erase(it);
}

void Water::FixedUpdate() {
    // Only the push stops; drag and the list are still kept, so bodies already inside are pushed
    // again once this is cleared.
    if (isDisable) return;
    for (auto it = rbList.begin(); it != rbList.end(); ++it) {
        if (!*it) {
            // A body destroyed in the water: dropped, and the rest wait for the next step.
            rbList.erase(it);
            // The erase invalidated the iterator, so the loop cannot go on from here.
            return;
        }
        (*it)->AddForce(engine::math::kUp * upwardForce, engine::ForceMode::Acceleration);
    }
}

void Water::Update() {
    if (!surface) return;
    float wave = SURFACE_WAVE * std::sin(static_cast<float>(engine::Time::time) * SURFACE_WAVE_SPEED);
    engine::Transform& s = surface->transform();
    Vector3 p = s.localPosition();
    s.SetLocalPosition({p.x, height - 0.1f + wave, p.z});
}

void Water::SetWaterWidth(float waterWidth, float waterHeight) {
    width = waterWidth;
    height = waterHeight;
    ChangeWaterSize();
}

void Water::ChangeWaterSize() {
    if (waterCube) waterCube->transform().SetLocalScale({width, height, 2});
    if (boxColliderWater) {
        // From the bottom to 0.4 below the surface, so a floating body bobs with its top out.
        boxColliderWater->SetSize({width, height - 0.4f, 2});
        // At height 3 the size is 2.6 and the centre 1.3, so the box spans 0 to 2.6.
        boxColliderWater->SetCenter({0, height * 0.5f - 0.2f, 0});
    }
    if (psUnderwaterEffect) {
        psUnderwaterEffect->shape.scale = {width - 0.5f, height - 0.5f, 1};
        psUnderwaterEffect->shape.position = engine::math::kUp * (height * 0.5f - 0.5f);
    }
    if (surface) {
        // The centre sits half the band's 0.2 thickness below the top. With depth 2.02, the -0.01
        // offset puts a unit mesh's faces at -1.02 and 1, so one side stands just proud of a cube
        // 2 deep.
        surface->transform().SetLocalPosition({0, height - 0.1f, -0.01f});
        surface->transform().SetLocalScale({width, 0.2f, 2.02f});
    }
}

void Water::CreateSplashEffect(const Vector3& createPos) {
    Sounds::NorixSounds::Instance()->PlaySound(clip, 1, SPLASH_PITCH);
    if (!prefabWaterSplashEffect) return;
    // The splash keeps the contact's x and z but is placed at the surface, wherever the collider
    // was touched.
    Vector3 at{createPos.x, transform().position().y + height, createPos.z};
    ExtMethods::CreateEffect(prefabWaterSplashEffect, at, SPLASH_LIFETIME);
}

} // namespace Game
