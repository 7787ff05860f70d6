// A beam emitter pointing along its body's negative up axis, optionally travelling to and fro between two
// points with a pause at each end. The beam, cast every frame except during a pause, kills a player it
// touches unless he hides in a corner or is invisible; one kill at a time, 0.5 s apart.
#pragma once
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/RaycastHit.h"
#include "game/enemies/Enemy.h"

namespace engine {
template <class T> class TypeBuilder;
class LineRenderer;
} // namespace engine

namespace Game {

class CornerHideControl;

class LaserHead : public Enemy {
  public:
    static constexpr float MISS_LENGTH = 100; // a beam that hits nothing is drawn this long
    static constexpr float KILL_BLOCK_TIME = 0.5f;
    static constexpr float EFFECT_LIFETIME = 1;
    static constexpr float SHAKE_POWER = 0.2f, SHAKE_DURATION = 0.1f;

    engine::TemplateRef prefabElectricEffect;
    engine::Ref<engine::GameObject> body; // the emitter
    engine::Ref<engine::LineRenderer> laserLine;
    engine::Ref<engine::GameObject> laserLineStartPoint;
    engine::Ref<engine::GameObject> endPointEffect;
    bool isMove = true;
    engine::Ref<engine::GameObject> pointA;
    engine::Ref<engine::GameObject> pointB;
    float moveSpeed = 10;        // units per second
    float waitTimeAtMoveEnd = 0; // seconds
    // What the beam stops at: the ground and the player's body, not the player's own sensors or the
    // level's trigger areas, which would otherwise hide him from it.
    engine::LayerMask targetLayers = engine::LayerMask::Everything();
    bool isShoting = false;
    engine::Vector3 rayOrigin{0, 0, 0};
    engine::Vector3 rayDirection{0, -1, 0};
    engine::RaycastHit hit;
    engine::Vector3 endPoint{0, 0, 0};
    engine::Ref<CornerHideControl> chc;

    static void Describe(engine::TypeBuilder<LaserHead>& b);

    void Start() override;
    void CreateLaserArea();

    engine::Routine Move();
    engine::Routine KillNorix(engine::GameObject* norix);

  private:
    engine::Vector3 TargetAfter(const engine::Vector3& target) const;
};

} // namespace Game
