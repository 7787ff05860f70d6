// A spiked robot on a straight track on its tile: chases the player in the tile's area as every area
// chaser does (without the death square's eye), electrocutes what it touches and then goes home. The end
// points are stored when the level is built; it sets itself up before the first frame.
#pragma once
#include "engine/core/TemplateRef.h"
#include "game/enemies/AreaChaser.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class RobotThorn : public AreaChaser {
  public:
    static constexpr float SHAKE_POWER = 0.2f;
    static constexpr float SHAKE_DURATION = 0.1f;  // seconds
    static constexpr float EFFECT_LIFETIME = 1.0f; // seconds

    engine::TemplateRef prefabThornElectricEffect;

    static void Describe(engine::TypeBuilder<RobotThorn>& b);

    // Level building: the world positions of the track's right and left ends, and the speed.
    void SetRobotThorn(engine::Vector3 rightPos, engine::Vector3 leftPos, float speed);
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void CreateElectricEffect();

  protected:
    // A dash ends everything the thorn was doing, its way home included.
    void StopForDash() override { StopAllRoutines(); }
};

} // namespace Game
