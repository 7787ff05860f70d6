// The player's visible cube: rolls a quarter turn in the air, shows invisibility by turning grey, and is
// the part hazards kill (the player's only IDeath).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Directions.h"
#include "game/core/GameConstants.h"
#include "game/core/IDeath.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class BodyControl : public engine::Behaviour, public IDeath {
  public:
    engine::Ref<engine::GameObject> moveEffect; // its particle colour follows the invisibility colour
    engine::Ref<engine::GameObject> speedUpEffect;
    float turnSpeed = Constants::GameConstants::NORIX_BODY_ROTATE_SPEED; // degrees per real second
    bool isTurning = false;
    engine::Quaternion targetRotation = engine::math::kIdentity;
    bool IsMoving = false;

    static void Describe(engine::TypeBuilder<BodyControl>& b);

    // Forwards to the player's death.
    void Death() override;
    // Starts a quarter roll to the right (or left) unless one is running.
    void TurnBody(Constants::Directions direction);
    // Cancels a running roll and squares the cube again; every ground report calls it.
    void JumpOver();
    void SetInvisibleMaterials(bool isInvisible);
    void SetSpeedUpEffect(bool isEnable);

  private:
    engine::Routine Turn();
};

} // namespace Game
