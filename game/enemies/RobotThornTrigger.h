// The sensing volume of a robot-thorn tile: tells the tile's thorn when the player enters and leaves.
#pragma once
#include "engine/core/Ref.h"
#include "game/enemies/AreaChaserTrigger.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class RobotThorn;

class RobotThornTrigger : public AreaChaserTrigger {
  public:
    engine::Ref<engine::GameObject> groundRobotThorn; // the host tile, whose children hold the thorn
    engine::Ref<RobotThorn> robotThorn;

    static void Describe(engine::TypeBuilder<RobotThornTrigger>& b);

    void Awake() override;

  protected:
    AreaChaser* Chaser() const override;
};

} // namespace Game
