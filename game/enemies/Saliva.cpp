/*
 * Runs the spitting cycle without a loop. Shot waits, opens the mouth, has CreateSalviaBullet
 * launch one gob and ends. The next Shot is started by CloseMouth when the gob's flight is over,
 * or by CreateSalviaBullet itself when no gob could be made.
 */
#include "game/enemies/Saliva.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/audio/NorixSounds.h"
#include "game/enemies/BulletSaliva.h"
#include "game/enemies/SalivaMouth.h"

namespace Game {

void Saliva::Describe(engine::TypeBuilder<Saliva>& b) {
    b.Field("prefabSalviaBullet", &Saliva::prefabSalviaBullet)
        .Field("bulletCreatePoint", &Saliva::bulletCreatePoint)
        .Field("bulletForce", &Saliva::bulletForce)
        .Field("upForce", &Saliva::upForce)
        .Field("waitTime", &Saliva::waitTime)
        .Field("delay", &Saliva::delay)
        .Field("clipSalivaBulletCreate", &Saliva::clipSalivaBulletCreate)
        .Field("clipSalivaBulletEat", &Saliva::clipSalivaBulletEat)
        .Field("clipSalivaBulletDestroy", &Saliva::clipSalivaBulletDestroy);
}

void Saliva::SetSaliva(float force, float up, float wait, float firstDelay) {
    bulletForce = force;
    upForce = up;
    waitTime = wait;
    delay = firstDelay;
}

void Saliva::Awake() {
    anim = GetComponent<engine::Animator>();
    salivaMouth = gameObject().GetComponentInChildren<SalivaMouth>();
}

void Saliva::Start() {
    // Nothing has been spat yet, so there is no open mouth to close.
    StartRoutine(Shot(false));
}

engine::Routine Saliva::Shot(bool isCloseMouth) {
    co_await engine::Seconds(delay);
    // Cleared so that later cycles skip it. With a delay of 1 and a waitTime of 2, the first spit
    // comes after 3.15 s and later ones 2.15 s after the mouth is told to close.
    delay = 0;
    if (isCloseMouth && anim) anim->SetBool("IsOpen", false);
    co_await engine::Seconds(waitTime);
    // Reset before the gob appears, so that it is not caught on its way out; SalivaMouth sets the
    // flag when the gob leaves.
    if (salivaMouth) salivaMouth->IsMouthOpened = false;
    if (anim) anim->SetBool("IsOpen", true);
    co_await engine::Seconds(OPEN_TIME);
    CreateSalviaBullet();
}

void Saliva::CreateSalviaBullet() {
    Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipSalivaBulletCreate, 1, 1.1f);
    engine::Vector3 at =
        bulletCreatePoint ? bulletCreatePoint->transform().position() : transform().position();
    engine::GameObject* gob = engine::Instantiate(prefabSalviaBullet.Get(), at, engine::math::kIdentity);
    BulletSaliva* bullet = gob ? gob->GetComponent<BulletSaliva>() : nullptr;
    if (!bullet) {
        // Without a gob the creature would wait for it for ever; it tries again after its pause.
        engine::Log::Error("\"{}\": saliva gob template \"{}\" has no BulletSaliva", gameObject().name,
                           prefabSalviaBullet.path);
        if (gob) engine::Destroy(gob);
        StartRoutine(Shot(true));
        return;
    }
    // The gob receives this creature along with its launch values.
    bullet->SetBullet(this, bulletForce, upForce);
}

void Saliva::CloseMouth(bool isPlayEatSound) {
    auto* sounds = Sounds::NorixSounds::Instance();
    if (isPlayEatSound)
        sounds->PlaySound3D(transform().position(), clipSalivaBulletEat, 1, 1);
    else
        sounds->PlaySound3D(transform().position(), clipSalivaBulletDestroy, 0.6f, 1.3f);
    // Any Shot still waiting is dropped first, since two running at once would spit two gobs.
    StopAllRoutines();
    StartRoutine(Shot(true));
}

} // namespace Game
