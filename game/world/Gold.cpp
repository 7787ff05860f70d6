/*
 * Runs a collectable's whole cycle around the isCollected flag. Start writes the value on the
 * label and launches the Move routine, which repositions the piece each frame. The first accepted
 * touch in OnTriggerEnter sets the flag, pays the value into the gold counter, then stops the
 * routine and removes the piece. LoadObjectSelf is the way back: it restarts the bobbing and, if
 * the flag is set, pays the same value in negative and clears it.
 */
#include "game/world/Gold.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/audio/NorixSounds.h"
#include "game/core/ExtMethods.h"
#include "game/core/IGoldCounter.h"

#include <cmath>
#include <string>

namespace Game {

void Gold::Describe(engine::TypeBuilder<Gold>& b) {
    DescribeSaveable(b);
    b.Field("prefabGoldCollectEffect", &Gold::prefabGoldCollectEffect)
        .Field("clipCollect", &Gold::clipCollect)
        .Field("collectVolume", &Gold::collectVolume)
        .Field("TMPGoldValue", &Gold::TMPGoldValue)
        .Field("value", &Gold::value)
        .Field("moveSpeed", &Gold::moveSpeed)
        .Field("moveLenght", &Gold::moveLenght)
        .Field("isMove", &Gold::isMove);
}

// With length 0.15, x = 0.05 gives 0.15 - |0.05 - 0.15| = 0.05 on the way up, and x = 0.2 gives
// 0.15 - |0.2 - 0.15| = 0.1 on the way down. x must not be negative: fmod keeps its sign and the
// result would drop below 0.
float Gold::PingPong(float x, float length) {
    // A zero length would make fmod return NaN, which Move would then write into the position.
    if (length <= 0) return 0;
    return length - std::fabs(std::fmod(x, 2 * length) - length);
}

void Gold::Start() {
    SetGoldText();
    if (isMove) StartRoutine(Move());
}

void Gold::SetGoldText() {
    if (TMPGoldValue) TMPGoldValue->text = std::to_string(value);
}

engine::Routine Gold::Move() {
    // The rest position is read once and each frame is offset from it, so rounding never
    // accumulates; a position set from elsewhere while this runs is overwritten on the next frame.
    const engine::Vector3 p = transform().position();
    while (true) {
        float t = static_cast<float>(engine::Time::time);
        // With the default speed 0.2 and height 0.15 a full rise and fall takes 0.3 / 0.2 = 1.5
        // seconds.
        transform().SetPosition(p + engine::math::kUp * PingPong(t * moveSpeed, moveLenght));
        co_await engine::NextFrame();
    }
}

void Gold::OnTriggerEnter(engine::Collider& other) {
    // Two of Norix's colliders may enter in the same step: the piece pays once.
    if (isCollected || isHiding || !other.CompareTag("Norix")) return;
    isCollected = true;
    AddGolds();
    Sounds::NorixSounds::Instance()->PlaySound(clipCollect, collectVolume);
    CreateCollectEffect();
    StopAllRoutines();
    RemoveObject();
}

void Gold::AddGolds() {
    // SetGolds is given a change, not a new total: LoadObjectSelf undoes this call by passing
    // -value.
    IGoldCounter::With("SetGolds", [this](IGoldCounter& golds) { golds.SetGolds(value); });
}

void Gold::CreateCollectEffect() {
    ExtMethods::CreateEffect(prefabGoldCollectEffect, transform().position(), EFFECT_LIFETIME);
}

void Gold::LoadObjectSelf() {
    // The piece may have bobbed on through the restore: one bobbing at a time.
    StopAllRoutines();
    if (isMove) StartRoutine(Move());
    if (isCollected) {
        IGoldCounter::With("SetGolds", [this](IGoldCounter& golds) { golds.SetGolds(-value); });
        // Clearing the flag makes the piece collectable again and keeps a second load from
        // deducting the value twice.
        isCollected = false;
    }
}

} // namespace Game
