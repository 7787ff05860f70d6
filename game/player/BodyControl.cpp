/*
 * Animates the cube's roll over several frames and switches its colours and speed-up effect.
 * TurnBody sets the target and both flags, Turn steps towards that target and clears them, and
 * JumpOver may cut the roll short at any point. Both endings leave the cube at identity, which the
 * next roll relies on.
 */
#include "game/player/BodyControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/Norix.h"

namespace Game {

void BodyControl::Describe(engine::TypeBuilder<BodyControl>& b) {
    b.Field("moveEffect", &BodyControl::moveEffect)
        .Field("speedUpEffect", &BodyControl::speedUpEffect)
        .Op("Death", &BodyControl::Death)
        .Op("JumpOver", &BodyControl::JumpOver)
        .Op("SetInvisibleMaterials", &BodyControl::SetInvisibleMaterials)
        .Op("SetSpeedUpEffect", &BodyControl::SetSpeedUpEffect);
}

void BodyControl::Death() {
    // The body is a child of its own player, so the player found is the one that was touched.
    if (Norix* norix = GetComponentInParent<Norix>()) norix->Death();
}

void BodyControl::TurnBody(Constants::Directions direction) {
    if (isTurning) return;
    isTurning = true;
    IsMoving = true;
    float angle = direction == Constants::Directions::LEFT ? 90.0f : -90.0f;
    // An absolute rotation, not added to the current one.
    targetRotation = engine::math::Euler({0, 0, angle});
    StartRoutine(Turn());
}

void BodyControl::JumpOver() {
    // A stopped Turn never reaches its own clean-up, so it is repeated here; with isTurning left
    // true, TurnBody would refuse every later roll.
    StopAllRoutines();
    isTurning = false;
    IsMoving = false;
    transform().SetLocalRotation(engine::math::kIdentity);
}

void BodyControl::SetInvisibleMaterials(bool isInvisible) {
    engine::Color color = isInvisible ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{0, 0, 0, 1};
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->material.color = color;
    // The cube is already recoloured, so a missing effect skips only the particles.
    if (!moveEffect) return;
    if (auto* particles = moveEffect->GetComponent<engine::ParticleSystem>())
        particles->material.color = color;
}

void BodyControl::SetSpeedUpEffect(bool isEnable) {
    if (speedUpEffect) speedUpEffect->SetActive(isEnable);
}

engine::Routine BodyControl::Turn() {
    engine::Transform& body = transform();
    for (;;) {
        // Unscaled time keeps the roll independent of the time scale. At a turnSpeed of 450, a
        // 0.02 s frame gives 9 degrees, so about ten steps.
        float step = turnSpeed * engine::Time::unscaledDeltaTime;
        body.SetLocalRotation(engine::math::RotateTowards(body.localRotation(), targetRotation, step));
        // A cube rolled a quarter turn looks the same as one at rest.
        if (engine::math::SameRotation(body.localRotation(), targetRotation)) break;
        co_await engine::NextFrame();
    }
    // Without this reset, a second roll the same way would start at its target and end at once.
    body.SetLocalRotation(engine::math::kIdentity);
    isTurning = false;
    IsMoving = false;
}

} // namespace Game
