// The small deadly cube a boss spits out: thrown with spin, it tumbles under physics until it lies still,
// then surveys the ground towards the player on the level's one-unit grid once and crawls along it,
// rolling over its own edges to climb or drop where the ground changes height. It ends, with its effect,
// when its path or its life time is used up, when it rests with no ground below, or when there is no
// player. Its body is re-parented to a corner pivot for each roll.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Directions.h"
#include "game/enemies/WayPoint.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
class Rigidbody;
} // namespace engine

namespace Game {

class Norix;

class DeathSquareFollow : public engine::Behaviour {
  public:
    static constexpr float SETTLE_DELAY = 0.5f;   // seconds before it may come to rest
    static constexpr float CLIMB_TURN_RATE = 50;  // degrees per second per unit of moveSpeed
    static constexpr float FALL_TURN_SPEED = 500; // degrees per second
    static constexpr int SURVEY_CELLS = 1000;
    static constexpr float SURVEY_RAY_UP = 20; // rays start this far above the starting height
    static constexpr float SURVEY_RAY_LENGTH = 50;
    static constexpr float EFFECT_LIFETIME = 2;

    engine::TemplateRef prefabDeathSquareFollowDestroy;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> cornerRT;
    engine::Ref<engine::GameObject> cornerLT;
    engine::Ref<engine::GameObject> cornerRD;
    engine::Ref<engine::GameObject> cornerLD;
    engine::LayerMask layerGround;
    engine::AudioClipRef clipDestroy;
    engine::Ref<Norix> norix;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::GameObject> lastRayHitGround;
    float moveSpeed = 1;
    std::vector<WayPoint> wayPoints;
    Constants::Directions moveDirection = Constants::Directions::RIGHT;

    static void Describe(engine::TypeBuilder<DeathSquareFollow>& b);

    // A square from `prefab` at `at` with no rotation, launched at once; nothing, with a warning naming
    // `owner`, when the template makes no square.
    static DeathSquareFollow* Create(const engine::TemplateRef& prefab, engine::Vector3 at, float force,
                                     float moveSpeed, float lifeTime, const std::string& owner);

    void Awake() override;
    // The only entry point, right after the square is created: launches it and schedules its end.
    void SetDeathSquare(float force, float moveSpeed, float lifeTime);
    void DestroyDeathSquare();
    // The square's x rounded to the nearest whole unit; an exact half rounds down.
    float FindStartPosition() const;
    void SetWayPoints(engine::GameObject* currentGround, engine::Vector3 currentPos);
    bool IsVisible() const;

    engine::Routine SetFirstPosition();
    engine::Routine FindPath();
    engine::Routine Move();

  private:
    // Rolls the body about `pivot` by `degrees` at `speed`, then moves the root by `displacement`.
    engine::Routine Roll(engine::GameObject* pivot, float degrees, float speed, engine::Vector3 displacement);
    engine::Vector3 Forward() const;
    bool isEnding_ = false;
};

} // namespace Game
