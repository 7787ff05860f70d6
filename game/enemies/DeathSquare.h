// A deadly cube sliding along a straight track on its tile. AUTO_MOVE patrols between its stops for ever;
// SENSOR rests at its start, dashes at the player while he is in the tile's area and goes home 1 s after
// he has left. The stops lie one unit inside the end points, along x only.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/enemies/DeathSquareType.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Norix;

class DeathSquare : public engine::Behaviour {
  public:
    static constexpr float ALERT_VOLUME = 0.6f;

    engine::Ref<engine::GameObject> eye;    // eye disc with a mesh renderer; spun by AUTO_MOVE
    engine::Ref<engine::GameObject> eyeOrb; // the pupil, a child of the eye
    engine::Ref<engine::GameObject> pointR; // end markers: used once at set-up, then destroyed
    engine::Ref<engine::GameObject> pointL;
    float moveSpeed = 10;           // world units per second
    engine::AudioClipRef clipAlert; // a sensor square sets off after the player; heard when on screen
    engine::Vector3 pointRPos{0, 0, 0};
    engine::Vector3 pointLPos{0, 0, 0};
    DeathSquareType deathSquareType = DeathSquareType::AUTO_MOVE;
    engine::Color colorAutoMoveEye;
    engine::Color colorSensorEye;
    engine::Ref<Norix> norix; // the player that last entered the area
    engine::Vector3 moveTargetRight{0, 0, 0};
    engine::Vector3 moveTargetLeft{0, 0, 0};
    engine::Vector3 eyeOrbRightLookPos{0.28f, 0.05f, -0.28f};
    engine::Vector3 eyeOrbLeftLookPos{-0.28f, 0.05f, -0.28f};
    bool isMoving = false;
    bool isNorixInArea = false;
    bool isOnStartPos = true;
    engine::Vector3 startPos{0, 0, 0};
    engine::RoutineHandle corMove;
    engine::RoutineHandle corMoveOrb;

    static void Describe(engine::TypeBuilder<DeathSquare>& b);

    // The only entry point, called once by the host tile after placing the square.
    void SetDeathSquare(DeathSquareType type, engine::Vector3 rightPos, engine::Vector3 leftPos, float speed);
    void SetMoveTargets();
    void SetNorixInArea(Norix* player);
    void SetNorixOutArea();
    void MoveToNorix(bool isMoveRight);

    engine::Routine Move(engine::Vector3 targetPos);
    engine::Routine AutoMove();
    engine::Routine EyeMove();
    engine::Routine MoveOrb(engine::Vector3 targetPos);
    engine::Routine RotateEye();

  private:
    // One travel step at moveSpeed; true once the square stands on the target.
    bool StepTowards(const engine::Vector3& target);
    bool IsNorixOnRight() const;
    void LookTo(bool isRight);
    void SetEyeColor(const engine::Color& color);
};

} // namespace Game
