#include "game/enemies/DeathSquareTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/DeathSquare.h"

namespace Game {

void DeathSquareTrigger::Describe(engine::TypeBuilder<DeathSquareTrigger>& b) {
    b.Field("groundDeathSquare", &DeathSquareTrigger::groundDeathSquare);
}

void DeathSquareTrigger::Awake() {
    AreaChaserTrigger::Awake();
    // Until the tile has created its real square, any square already under the tile is the one.
    if (groundDeathSquare) deathSquare = groundDeathSquare->GetComponentInChildren<DeathSquare>();
}

void DeathSquareTrigger::SetDeathSquare(DeathSquare* square) {
    deathSquare = square;
}

AreaChaser* DeathSquareTrigger::Chaser() const {
    return deathSquare.get();
}

} // namespace Game
