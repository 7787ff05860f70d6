// The sensing volume of a death-square tile: tells the tile's square when the player enters and leaves.
#pragma once
#include "engine/core/Ref.h"
#include "game/enemies/AreaChaserTrigger.h"

namespace engine {
template <class T> class TypeBuilder;
} // namespace engine

namespace Game {

class DeathSquare;

class DeathSquareTrigger : public AreaChaserTrigger {
  public:
    engine::Ref<engine::GameObject> groundDeathSquare; // the host tile, whose children hold the square
    engine::Ref<DeathSquare> deathSquare;

    static void Describe(engine::TypeBuilder<DeathSquareTrigger>& b);

    void Awake() override;
    void SetDeathSquare(DeathSquare* square);

  protected:
    AreaChaser* Chaser() const override;
};

} // namespace Game
