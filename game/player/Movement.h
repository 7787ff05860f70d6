// Runs the player's physics body left or right at a set speed, jumps by setting the vertical speed,
// keeps the facing and switches slow motion. Driven through InputControl; the foot sensor reports the
// ground.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Directions.h"
#include "game/core/GameConstants.h"

namespace engine {
template <class T> class TypeBuilder;
class Rigidbody;
} // namespace engine

namespace Game {

class BodyControl;

class Movement : public engine::Behaviour {
  public:
    static constexpr float JUMP_VOLUME = 0.5f;
    static constexpr float POWER_JUMP_VOLUME = 0.2f; // the power jump is brighter, so quieter
    static constexpr float POWER_JUMP_PITCH = 1.4f;
    static constexpr float LAND_SPEED = 4; // units per second downwards that make a landing heard
    static constexpr float LAND_VOLUME = 0.35f;

    // The eye object; its IEye component is turned to the facing.
    engine::Ref<engine::GameObject> eye;
    engine::Ref<engine::GameObject> moveEffect; // at the feet while grounded; hidden in slow motion
    engine::Ref<engine::GameObject> slowMoEffect;
    engine::AudioClipRef clipLand;                           // played through the player-sound object
    float moveSpeed = Constants::GameConstants::NORIX_SPEED; // signed units per second: its sign is the way
    float jumpForce = Constants::GameConstants::NORIX_JUMP_FORCE; // upward speed of a jump
    bool IsMultiJump = false;                                     // jumps in the air too
    float PowerJump = 1;                                          // jump multiplier, set by jump pads
    engine::Ref<BodyControl> bodyControl;
    engine::Ref<engine::Rigidbody> rb;
    bool isMove = false;
    bool isGrounded = false;
    bool isSpeedUp = false;
    bool isOnWater = false;
    Constants::Directions Direction = Constants::Directions::RIGHT;
    bool isSlowMoEnable = false;
    float slowMoForce = 120; // extra downward force per physics step in slow motion

    static void Describe(engine::TypeBuilder<Movement>& b);

    void Awake() override;
    void FixedUpdate() override;

    void MoveRight();
    void MoveLeft();
    void MoveStop();
    void TurnRight();
    void TurnLeft();
    void Jump();
    void OnGround(bool isGrounded);
    void SetOnWater(bool isOnWater);
    // The speed-up power-up: the fast run speed (unless on water) until switched off; keeps the way run.
    void SetSpeedUp(bool isEnable);
    // Waits until grounded, then switches slow motion on or off.
    void SetSlowMoSpeed(bool isEnable);

  private:
    void Turn(Constants::Directions direction);
    engine::Routine SlowMoEnable(bool isEnable);

    bool eyeMissingLogged_ = false;
};

} // namespace Game
