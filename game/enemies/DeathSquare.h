// A deadly cube sliding along a straight track on its tile. AUTO_MOVE patrols between its stops for ever;
// SENSOR chases the player in the tile's area as every area chaser does, turning its pupil to him.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "game/enemies/AreaChaser.h"
#include "game/enemies/DeathSquareType.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DeathSquare : public AreaChaser {
  public:
    static constexpr float ALERT_VOLUME = 0.6f;

    engine::Ref<engine::GameObject> eye;    // eye disc with a mesh renderer; spun by AUTO_MOVE
    engine::Ref<engine::GameObject> eyeOrb; // the pupil, a child of the eye
    engine::AudioClipRef clipAlert; // a sensor square sets off after the player; heard when on screen
    DeathSquareType deathSquareType = DeathSquareType::AUTO_MOVE;
    engine::Color colorAutoMoveEye;
    engine::Color colorSensorEye;
    engine::Vector3 eyeOrbRightLookPos{0.28f, 0.05f, -0.28f};
    engine::Vector3 eyeOrbLeftLookPos{-0.28f, 0.05f, -0.28f};
    engine::RoutineHandle corMoveOrb;

    static void Describe(engine::TypeBuilder<DeathSquare>& b);

    // The only entry point, called once by the host tile after placing the square.
    void SetDeathSquare(DeathSquareType type, engine::Vector3 rightPos, engine::Vector3 leftPos, float speed);
    engine::Routine AutoMove();
    engine::Routine EyeMove();
    engine::Routine MoveOrb(engine::Vector3 targetPos);
    engine::Routine RotateEye();

  protected:
    bool IsSensing() const override { return deathSquareType == DeathSquareType::SENSOR; }
    void OnDash(bool isRight) override { LookTo(isRight); }
    void OnSetOff() override;

  private:
    void LookTo(bool isRight);
    void SetEyeColor(const engine::Color& color);
};

} // namespace Game
