/*
 * Splits homing between two loops: a routine turns the missile's up axis once per frame, and the
 * physics step turns that axis into velocity. Nothing moves until SetBullet has supplied the
 * target and both speeds. A contact, the loss of the player and the end of the life time all lead
 * to DestroyBullet, where the explosion happens.
 */
#include "game/enemies/BulletMissile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/NorixSounds.h"
#include "game/camera/CameraShake.h"
#include "game/player/CornerHideControl.h"
#include "game/player/Norix.h"

namespace Game {

using engine::Vector3;

void BulletMissile::Describe(engine::TypeBuilder<BulletMissile>& b) {
    b.Field("prefabBulletMissileDestroyEffect", &BulletMissile::prefabBulletImpactEffect)
        .Field("mrInside", &BulletMissile::mrInside)
        .Field("colorAttack", &BulletMissile::colorAttack)
        .Field("colorNormal", &BulletMissile::colorNormal)
        .Field("audio", &BulletMissile::audio)
        .Field("clipBulletMissileDestroy", &BulletMissile::clipBulletMissileDestroy);
}

void BulletMissile::SetBullet(Norix* target, float speed, float turnRate) {
    norix = target;
    moveSpeed = speed;
    rotateSpeed = turnRate;
    // Looked up once and kept for the whole flight. A null target leaves it empty and makes Steer
    // explode the missile on its first pass.
    cornerHideControl = target ? target->GetComponentInChildren<CornerHideControl>() : nullptr;
    StartRoutine(Steer());
    isMove = true;
}

void BulletMissile::FixedUpdate() {
    // Rewritten each physics step, so the missile keeps its speed and follows its nose whatever
    // forces act on it.
    if (isMove && rb) rb->SetVelocity(transform().up() * moveSpeed);
}

engine::Routine BulletMissile::Steer() {
    for (;;) {
        // The reference turns empty once the player has been destroyed.
        if (!norix) {
            DestroyBullet({0, 1, 0});
            co_return;
        }
        Vector3 d = norix->transform().position() - transform().position();
        float length = glm::length(d);
        // Avoids dividing by zero when the missile sits exactly on the player.
        d = length < 1e-5f ? Vector3(0, 0, 0) : d / length;
        if (cornerHideControl && cornerHideControl->IsHiding) {
            SetInsideColor(colorNormal);
        } else {
            Vector3 u = transform().up();
            // With a 0.02 s frame and rotateSpeed 5, t is 0.1: an up of (0, 1, 0) and a player to
            // the right give (0.1, 0.9, 0), a turn of about 6 degrees. The clamp stops a long
            // frame from swinging past the player.
            float t = std::clamp(engine::Time::deltaTime * rotateSpeed, 0.0f, 1.0f);
            transform().SetUp(u + (d - u) * t);
            SetInsideColor(colorAttack);
        }
        co_await engine::NextFrame();
    }
}

void BulletMissile::OnCollisionEnter(const engine::Collision& collision) {
    if (IsEnded()) return;
    if (collision.gameObject) Kill(*collision.gameObject);
    // Falls back to straight up when the collision reports no contact.
    DestroyBullet(collision.contactCount() > 0 ? collision.GetContact(0).normal : Vector3(0, 1, 0));
}

void BulletMissile::DestroyBullet(const Vector3& effectDirection) {
    // A contact and the end of the life time can fall in one frame; the missile explodes once.
    if (isExploded_) return;
    isExploded_ = true;
    Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipBulletMissileDestroy, 1, 1);
    CreateEffect(prefabBulletImpactEffect, transform().position(), effectDirection, EFFECT_LIFETIME);
    // The sound and effect above play regardless; only the shake depends on visibility.
    if (IsVisible()) CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    engine::Destroy(&gameObject());
}

void BulletMissile::SetInsideColor(const engine::Color& color) {
    if (mrInside) mrInside->material.color = color;
}

} // namespace Game
