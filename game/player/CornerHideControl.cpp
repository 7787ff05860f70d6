/*
 * Counts the colliders touching the volume and hides the player once two or more are there. From
 * the second contact on, each entry starts FadeIn, which darkens the covers and sets IsHiding only
 * when it finishes. Falling back to one contact runs UnHide, which clears everything at once.
 */
#include "game/player/CornerHideControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

namespace {
const engine::Color kClear{0, 0, 0, 0};
}

void CornerHideControl::Describe(engine::TypeBuilder<CornerHideControl>& b) {
    b.Field("hideBox", &CornerHideControl::hideBox)
        .Field("spGrass", &CornerHideControl::spGrass)
        .Op("UnHide", &CornerHideControl::UnHide);
}

bool CornerHideControl::IsIgnored(const engine::Collider& other) const {
    return IsDisable || other.CompareTag("Ground Safe Area");
}

void CornerHideControl::OnTriggerEnter(engine::Collider& other) {
    if (IsIgnored(other)) return;
    // Every further contact starts one more fade; the first to finish hides the player.
    if (++contactCount > 1) StartRoutine(FadeIn());
}

void CornerHideControl::OnTriggerExit(engine::Collider& other) {
    if (IsIgnored(other)) return;
    // Going from three contacts to two keeps the player hidden; going from two to one reveals him.
    if (--contactCount <= 1) UnHide();
}

void CornerHideControl::UnHide() {
    // Comes first, since a fade left running would darken the covers again and set IsHiding after
    // the reset.
    StopAllRoutines();
    SetBoxColor(kClear);
    SetGrassColor(kClear);
    IsHiding = false;
}

engine::Routine CornerHideControl::FadeIn() {
    // Real time, so that hiding works the same in slow motion and while the game is paused.
    float elapsed = 0;
    while (elapsed < FADE_TIME) {
        // After 0.1 s the opacity is 0.1 / 0.25 = 0.4.
        float a = engine::math::Clamp01(elapsed / FADE_TIME);
        SetBoxColor({0, 0, 0, a});
        if (IsGrassEnable) SetGrassColor({a, a, a, a});
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime;
    }
    IsHiding = true;
    // The loop ends without drawing full opacity, so it is set here.
    SetBoxColor({0, 0, 0, 1});
    if (IsGrassEnable) SetGrassColor({1, 1, 1, 1});
}

void CornerHideControl::SetBoxColor(const engine::Color& color) {
    if (hideBox) hideBox->material.color = color;
}

void CornerHideControl::SetGrassColor(const engine::Color& color) {
    if (spGrass) spGrass->color = color;
}

} // namespace Game
