#include "game/enemies/DeathSquareTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/DeathSquare.h"
#include "game/player/Norix.h"

namespace Game {

void DeathSquareTrigger::Describe(engine::TypeBuilder<DeathSquareTrigger>& b) {
    b.Field("groundDeathSquare", &DeathSquareTrigger::groundDeathSquare);
}

void DeathSquareTrigger::Awake() {
    boxCollider = GetComponent<engine::BoxCollider>();
    // Until the tile has created its real square, any square already under the tile is the one.
    if (groundDeathSquare) deathSquare = groundDeathSquare->GetComponentInChildren<DeathSquare>();
}

void DeathSquareTrigger::Start() {
    if (boxCollider) boxCollider->SetSize({0.95f, 1, 1});
}

void DeathSquareTrigger::OnTriggerEnter(engine::Collider& other) {
    Norix* norix = other.GetComponentInParent<Norix>();
    if (norix && deathSquare) deathSquare->SetNorixInArea(norix);
}

void DeathSquareTrigger::OnTriggerExit(engine::Collider&) {
    if (deathSquare) deathSquare->SetNorixOutArea();
}

void DeathSquareTrigger::SetDeathSquare(DeathSquare* square) {
    deathSquare = square;
}

} // namespace Game
