// The sensing volume of a death-square tile: tells the tile's square when the player enters and leaves.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class BoxCollider;
} // namespace engine

namespace Game {

class DeathSquare;

class DeathSquareTrigger : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> groundDeathSquare; // the host tile, whose children hold the square
    engine::Ref<DeathSquare> deathSquare;
    engine::Ref<engine::BoxCollider> boxCollider;

    static void Describe(engine::TypeBuilder<DeathSquareTrigger>& b);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetDeathSquare(DeathSquare* square);
};

} // namespace Game
