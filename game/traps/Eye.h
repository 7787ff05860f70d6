// Norix's own eye: blinks after whole-second waits drawn from 1 to 5, and sits on the half of his face
// he looks towards (Movement turns it).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/IEye.h"

namespace engine {
class Animator;
}

namespace Game {

class Eye : public engine::Behaviour, public IEye {
  public:
    static constexpr const char* ParamBlink = "Blink"; // the animator trigger
    static constexpr int BLINK_WAIT_MIN = 1;           // seconds
    static constexpr int BLINK_WAIT_MAX = 5;

    ~Eye() override = 0;

    void Awake() override;
    void Start() override;

    engine::Routine Blink();
    // RIGHT puts the eye on the right half of the face; anything else on the left.
    void Turn(Constants::Directions direction) override;

    const engine::Vector3& PosRight() const { return posRight; }
    const engine::Vector3& PosLeft() const { return posLeft; }

  private:
    engine::Ref<engine::Animator> anim;
    engine::Vector3 posRight{0, 0, 0};
    engine::Vector3 posLeft{0, 0, 0};
};

} // namespace Game
