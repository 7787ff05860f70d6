/*
 * Works as a latch: a gob leaving the volume arms it, the next entry catches the gob, and
 * Saliva::Shot disarms it before each spit.
 */
#include "game/enemies/SalivaMouth.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/IDeath.h"
#include "game/enemies/BulletSaliva.h"
#include "game/enemies/Saliva.h"

namespace Game {

void SalivaMouth::Describe(engine::TypeBuilder<SalivaMouth>& b) {
    b.Field("saliva", &SalivaMouth::saliva);
}

void SalivaMouth::OnTriggerEnter(engine::Collider& other) {
    if (auto* target = other.gameObject().GetComponent<IDeath>()) target->Death();
    auto* gob = other.GetComponentInParent<BulletSaliva>();
    // A gob already queued for destruction is ignored, so a further contact cannot restart the
    // cycle twice.
    if (!gob || !IsMouthOpened || other.gameObject().isDestroyQueued()) return;
    gob->IsCreateBulletDestroyEffect = false;
    if (saliva) saliva->CloseMouth(true);
    gob->DestroyBullet();
}

void SalivaMouth::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponentInParent<BulletSaliva>()) IsMouthOpened = true;
}

} // namespace Game
