// The sensing volume of a chaser's tile: tells the tile's chaser when the player enters and leaves. Its
// box is narrowed to 0.95 of the tile before the first frame so neighbouring tiles' areas never overlap.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}

namespace Game {

class AreaChaser;

class AreaChaserTrigger : public engine::Behaviour {
  public:
    engine::Ref<engine::BoxCollider> boxCollider;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    // The chaser this volume reports to; may be empty.
    virtual AreaChaser* Chaser() const = 0;
};

} // namespace Game
