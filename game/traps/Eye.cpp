/*
 * Triggers a blink after each random wait, for ever, and flips the eye between two local positions
 * mirrored in x. Awake has to fill those positions before Turn is used, or the eye lands on its
 * parent's origin.
 */
#include "game/traps/Eye.h"

#include "engine/anim/Animator.h"
#include "game/core/RND.h"

namespace Game {

Eye::~Eye() = default;

void Eye::Awake() {
    posRight = {0.25f, 0.25f, -0.51f};
    posLeft = {-0.25f, 0.25f, -0.51f};
    anim = GetComponent<engine::Animator>();
}

void Eye::Start() {
    StartRoutine(Blink());
}

engine::Routine Eye::Blink() {
    for (;;) {
        co_await engine::Seconds(static_cast<float>(RND::GetInt(BLINK_WAIT_MIN, BLINK_WAIT_MAX)));
        if (anim) anim->SetTrigger(ParamBlink);
    }
}

void Eye::Turn(Constants::Directions direction) {
    transform().SetLocalPosition(direction == Constants::Directions::RIGHT ? posRight : posLeft);
}

} // namespace Game
