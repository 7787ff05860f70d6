// The watcher: its body slides along a straight track between two points while its head (the box)
// sweeps to and fro. Its view cone tells it when it sees Norix: then it slides under him, turns its head
// onto him and fires at random intervals; when he leaves the cone it follows his last place for
// memoryDuration seconds, then patrols again towards a random end. pointA is the right end.
#pragma once
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Directions.h"
#include "game/enemies/Enemy.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Norix;

class Thing : public Enemy {
  public:
    static constexpr float SHOT_MIN_WAIT = 0.1f;   // seconds added to every random firing wait
    static constexpr float TRACK_RAY_LENGTH = 100; // from the player along the body's up axis
    static constexpr float HEAD_TURN_SPEED = 10;   // how fast the head's up axis turns onto the player

    engine::TemplateRef prefabBulletThing;
    engine::TemplateRef prefabThingPositionController;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> pointA;
    engine::Ref<engine::GameObject> pointB;
    float moveSpeed = 10;   // units per second
    float searchSpeed = 5;  // degrees per second
    float searchAngle = 20; // degrees to each side
    engine::LayerMask layerMovementPositionControl;
    Constants::Directions startDirection = Constants::Directions::NONE;
    bool isMove = true;
    bool isSearch = true;
    float memoryDuration = 2; // seconds
    float bulletSpeed = 40;
    float shotDuration = 2; // upper bound of the random part of the firing wait, seconds
    engine::Ref<engine::GameObject> thingPositionController;
    engine::Vector3 targetMovePos{0, 0, 0};
    engine::Ref<Norix> norix;
    bool isNorixInFOW = false;
    bool isNorixInvisible = false;
    bool isThingRemember = false;
    float elapsedTimeForMemeoryDuration = 0;
    engine::RoutineHandle corMove;
    engine::RoutineHandle corSearch;
    engine::RoutineHandle corShot;

    static void Describe(engine::TypeBuilder<Thing>& b);

    void Start() override;
    // From the view cone: norixObject is the player's tagged body (or null).
    void SetNorixInFOW(engine::GameObject* norixObject, bool isInFOW);
    void SetNorixInvisible(bool isInvisible);
    void SetThingSound();
    void CreateThingPositionController();

    engine::Routine Move();
    engine::Routine Search();
    engine::Routine Shot(engine::Ref<engine::GameObject> target);

  private:
    bool IsEngaged() const { return isNorixInFOW || isThingRemember; }
    engine::Vector3 RandomEnd() const;
    void StopShot();
    void ForgetNorix();
};

} // namespace Game
