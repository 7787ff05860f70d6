// A piston hanging at a fixed height over the ground: on a timer its head (a stake row) slams down to
// the target point, strikes with a burst, a sound and a shake of the camera when on screen, rests
// 0.1 s and pulls back up, the column body stretching behind it. Takes no part in a continue: it runs
// its cycle for as long as the level lives. The killing contact comes from the head's touch hazards.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
} // namespace engine

namespace Game {

class StakeGenerator;

class DeathCoulumn : public engine::Behaviour {
  public:
    static constexpr float STRIKE_REST = 0.1f;    // seconds at the bottom
    static constexpr float EFFECT_LIFETIME = 2;   // seconds
    static constexpr float SHAKE_POWER = 0.2f;    // world units
    static constexpr float SHAKE_DURATION = 0.1f; // seconds

    engine::TemplateRef prefabDeathCoulumnHitEffect;
    engine::Ref<engine::GameObject> body;
    engine::Ref<StakeGenerator> stakeGenerator; // the head
    engine::Ref<engine::GameObject> targetPoint;
    float lenght = 1;                              // world units across
    float waitTime = 1;                            // seconds before each strike
    float deathSpeed = 20;                         // units per second down
    float backSpeed = 20;                          // units per second up
    engine::Vector3 pistonHeadStartPoint{0, 0, 0}; // world; stored with the level
    engine::Vector3 bodyStartScale{1, 1, 1};

    static void Describe(engine::TypeBuilder<DeathCoulumn>& b);

    void Awake() override;
    void Start() override;

    // Lays the column out over the ground at groundPos.y, `height` units up; for level building.
    void SetDeathCoulumn(const engine::Vector3& groundPos, float lenght, int height, float waitTime,
                         float deathSpeed, float backSpeed);
    void SetEffect();
    engine::Routine AutoMove();
    engine::Routine Move();
    void CreateDeathPistonEffect();
    bool IsVisible() const;

  private:
    // One frame of travel of the head towards `target`; true once it is there.
    bool StepHead(const engine::Vector3& target, float speed);

    engine::Ref<engine::AudioSource> audio;
    bool isSoundOn = false;
};

} // namespace Game
