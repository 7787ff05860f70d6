/*
 * Awake collects the player's parts, and the other methods pass requests on to them. Start asks
 * the level flow whether this is a recreated player, who grows into view and takes the camera
 * over, and which way he faces. The level hands in its chasers through the setters, so that
 * StopSpecialEnemies can halt them. Death shuts down control, chasers and camera before it moves
 * the body away, then shows the death panel and destroys the object after a short delay.
 */
#include "game/player/Norix.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/NorixSounds.h"
#include "game/camera/CameraTracker.h"
#include "game/core/ExtMethods.h"
#include "game/core/GameConstants.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/ILevelPanels.h"
#include "game/core/INorixPanels.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/player/BodyControl.h"
#include "game/player/CornerHideControl.h"
#include "game/player/InputControl.h"
#include "game/player/Movement.h"
#include "game/player/SwipeControl.h"

namespace Game {

void Norix::Describe(engine::TypeBuilder<Norix>& b) {
    b.Field("prefabNorixCreateEffect", &Norix::prefabNorixCreateEffect)
        .Field("prefabNorixDeathEffect", &Norix::prefabNorixDeathEffect)
        .Op("SetSwipeControl", &Norix::SetSwipeControl)
        .Op("SwipeEnable", &Norix::SwipeEnable)
        .Op("SwipeDisable", &Norix::SwipeDisable)
        .Op("SetInvisible", &Norix::SetInvisible)
        .Op("SetMultiJump", &Norix::SetMultiJump)
        .Op("StopSpecialEnemies", &Norix::StopSpecialEnemies)
        .Op("Death", &Norix::Death);
}

void Norix::Awake() {
    // May find nothing; Start then treats the player as a first one facing right.
    gameControl = engine::FindObjectOfType<ILevelFlow>();
    inputControl = GetComponent<InputControl>();
    movement = GetComponent<Movement>();
    swipeControl = GetComponent<SwipeControl>();
    bodyControl = GetComponentInChildren<BodyControl>();
    cornerHideControl = GetComponentInChildren<CornerHideControl>();
}

void Norix::Start() {
    bool isRecreate = gameControl && gameControl->IsNorixRecreate();
    if (isRecreate) StartRoutine(CreateEffect());
    // Movement starts out facing right, so only left needs a turn.
    if (gameControl && gameControl->CreateDirection() == Constants::Directions::LEFT) movement->TurnLeft();
    // A first player gets its camera from the level creator; a recreated one takes it over at once.
    if (isRecreate) {
        auto* tracker = CameraControl::CameraTracker::Instance();
        tracker->SetTarget(gameObject());
        tracker->StartTracking(0);
    }
}

void Norix::SetGrassEnable(bool isGrassEnable) {
    cornerHideControl->IsGrassEnable = isGrassEnable;
}

void Norix::SetFollowDeath(IChaser* value) {
    followDeath = value;
}

void Norix::SetFollowDarkMud(IChaser* value) {
    followDarkMud = value;
}

void Norix::SetWaterBig(IChaser* value) {
    waterBig = value;
}

void Norix::SetBosses(const std::vector<IChaser*>& value) {
    // Replaces the earlier list and sets the bosses going again, unlike the other setters, which
    // only store their chaser.
    bosses.assign(value.begin(), value.end());
    for (auto& boss : bosses)
        if (boss) boss->Resume();
}

void Norix::SetMultiJump(bool isEnable) {
    movement->IsMultiJump = isEnable;
}

void Norix::SetSwipeControl() {
    if (Tarn::DefaultDataControl::Instance()->Control_Type() == Constants::ControlType::SWIPE)
        Invoke(&Norix::SwipeEnable, SWIPE_ENABLE_DELAY);
    else
        swipeControl->SetEnabled(false);
}

void Norix::SwipeEnable() {
    swipeControl->SetEnabled(true);
    // Read at each enabling, so a changed setting takes effect the next time swipes are switched
    // on.
    swipeControl->SWIPE_SENSITIVITY = Tarn::DefaultDataControl::Instance()->SwipeSensitivity();
}

void Norix::SwipeDisable() {
    swipeControl->SetEnabled(false);
}

void Norix::SetInvisible(bool isInvisible) {
    IsInvisible = isInvisible;
    // CornerHideControl holds its own copy of the flag; change it through this method so that the
    // two and the materials stay in step.
    cornerHideControl->IsInvisible = isInvisible;
    bodyControl->SetInvisibleMaterials(isInvisible);
}

void Norix::StopSpecialEnemies() {
    // A level may have none of these, so each is tested before it is stopped.
    for (IChaser* chaser : {followDeath.get(), followDarkMud.get(), waterBig.get()})
        if (chaser) chaser->Stop();
    for (auto& boss : bosses)
        if (boss) boss->Stop();
}

void Norix::Death() {
    // The object lives on for DESTROY_DELAY, during which another call could otherwise repeat the
    // event, the sound and the panel.
    if (IsDeath) return;
    int level = Tarn::PlayerDataControl::Instance()->SelectedLevel;
    IAnalyticsEvents::With("the death event", [level](IAnalyticsEvents& e) { e.Death(level); });
    // The gate closes before the stop; otherwise a run command from a held button could set the
    // player moving again.
    inputControl->IsDisableControl = true;
    movement->MoveStop();
    StopSpecialEnemies();
    IsDeath = true;
    INorixPanels::With("StopMessage", [](INorixPanels& p) { p.StopMessage(); });
    // Must come before the position changes below, or the camera would follow the body away.
    CameraControl::CameraTracker::Instance()->StopTracking();
    INorixPanels::With("the movement buttons' Death", [](INorixPanels& p) { p.ButtonsDeath(); });
    // Uses the current position, so it has to run while the body is still where the player died.
    CreateDeathEffect();
    Sounds::NorixSounds::Instance()->PlaySound(Constants::NorixSoundIndex::DEATH, DEATH_VOLUME);
    // Out along depth at once: the body leaves every trigger volume, and watchers take this depth as death.
    transform().SetPosition({0, 0, static_cast<float>(Constants::GameConstants::NORIX_DEATH_POS_Z)});
    ILevelPanels::With("ShowPanelButtons(false)", [](ILevelPanels& p) { p.ShowPanelButtons(false); });
    INorixPanels::With("ShowPanelDeath(true)", [](INorixPanels& p) { p.ShowPanelDeath(true); });
    // Delayed, so the moved body still exists for a moment and others can notice it at the death
    // depth.
    engine::Destroy(&gameObject(), DESTROY_DELAY);
}

void Norix::CreateDeathEffect() {
    ExtMethods::CreateEffect(prefabNorixDeathEffect, transform().position(), EFFECT_LIFETIME);
}

engine::Routine Norix::CreateEffect() {
    auto* rb = GetComponent<engine::Rigidbody>();
    // A kinematic body needs the speculative mode for continuous detection, so the mode changes
    // before the body turns kinematic and goes back after it is released.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    // Keeps gravity and run commands from moving the player while he is still growing.
    rb->SetKinematic(true);
    engine::Transform& self = transform();
    self.SetLocalScale({0, 0, 0});
    if (prefabNorixCreateEffect) {
        engine::GameObject* effect =
            engine::Instantiate(prefabNorixCreateEffect.Get(), self.position(), engine::math::kIdentity);
        if (effect) {
            // Parented in local terms: the player's zero scale must not leak into the effect's own.
            effect->transform().SetParent(&self, false);
            effect->transform().SetLocalPosition({0, -0.5f, 0});
            engine::Destroy(effect, EFFECT_LIFETIME);
        }
    }
    // Counted from the start of the effect, which plays alone while the player has no size.
    co_await engine::Seconds(APPEAR_DELAY);
    const engine::Vector3 full{1, 1, 1};
    while (!engine::math::SamePosition(self.localScale(), full)) {
        // Growth follows frame time: at 50 frames per second a step is 5 * 0.02 = 0.1 scale units.
        self.SetLocalScale(
            engine::math::MoveTowards(self.localScale(), full, APPEAR_GROW_SPEED * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
    // Physics takes over only at full size, so the player does not fall before he has fully
    // appeared.
    rb->SetKinematic(false);
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

} // namespace Game
