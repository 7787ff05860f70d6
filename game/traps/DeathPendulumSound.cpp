/*
 * Moves this object once, at Start, to the head's world position; without a head it stays where it
 * is.
 */
#include "game/traps/DeathPendulumSound.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void DeathPendulumSound::Describe(engine::TypeBuilder<DeathPendulumSound>& b) {
    b.Field("head", &DeathPendulumSound::head);
}

void DeathPendulumSound::Start() {
    if (head) transform().SetPosition(head->transform().position());
}

} // namespace Game
