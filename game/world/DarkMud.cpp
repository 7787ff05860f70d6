/*
 * Spreads one width over the collider, the emitters and the visible volume of the mud, and starts
 * its sound when sound is on. Start does not apply mudWidth; resizing goes through SetMudWidth or
 * ChangeMudWidth.
 */
#include "game/world/DarkMud.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/persistence/DefaultDataControl.h"

namespace Game {

void DarkMud::Describe(engine::TypeBuilder<DarkMud>& b) {
    b.Field("mudWidth", &DarkMud::mudWidth).Field("mudVolume", &DarkMud::mudVolume);
}

void DarkMud::Start() {
    SetMudSound();
}

void DarkMud::SetMudSound() {
    if (!Tarn::DefaultDataControl::Instance()->IsSoundOn()) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void DarkMud::SetMudWidth(float width) {
    mudWidth = width;
    ChangeMudWidth();
}

// Width 4 gives a collider of (4, 1, 1), emitters spread over (4, 5, 1) and 4 * 3 = 12 particles
// per second from each, so the density stays the same at any width.
void DarkMud::ChangeMudWidth() {
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetSize({mudWidth, 1, 1});
    for (engine::ParticleSystem* ps : GetComponentsInChildren<engine::ParticleSystem>()) {
        if (ps->gameObject().name == AUTHORED_EMITTER) continue;
        ps->shape.scale = {mudWidth, EMITTER_HEIGHT, 1};
        ps->emissionRate = mudWidth * PARTICLES_PER_UNIT;
    }
    if (mudVolume) {
        // Only x follows the width; the volume keeps its own y and z.
        engine::Vector3 s = mudVolume->transform().localScale();
        mudVolume->transform().SetLocalScale({mudWidth, s.y, s.z});
    }
}

} // namespace Game
