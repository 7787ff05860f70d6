// The dash-and-return behaviour shared by the sensing death square and the robot thorn: it rests at its
// start, dashes to the stop on the player's side while he is in its tile's area, dashes again on arrival
// while he stays, and goes home 1 s after he has left. The stops lie one unit inside the end points, in x.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Game {

class Norix;

class AreaChaser : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> pointR; // end markers: used once at set-up, then destroyed
    engine::Ref<engine::GameObject> pointL;
    float moveSpeed = 10; // world units per second
    engine::Vector3 pointRPos{0, 0, 0};
    engine::Vector3 pointLPos{0, 0, 0};
    engine::Ref<Norix> norix; // the player that last entered the area
    engine::Vector3 moveTargetRight{0, 0, 0};
    engine::Vector3 moveTargetLeft{0, 0, 0};
    bool isMoving = false;
    bool isNorixInArea = false;
    bool isOnStartPos = true;
    engine::Vector3 startPos{0, 0, 0};
    engine::RoutineHandle corMove;

    // Places the markers at the end points, takes the stops one unit inside them and lets the markers go.
    void SetMoveTargets();
    // Ignored during a dash, and while the chaser does not sense the player at all.
    void SetNorixInArea(Norix* player);
    void SetNorixOutArea();
    void MoveToNorix(bool isMoveRight);

    // Travels to targetPos; on arrival dashes again while the player stays, else goes home after 1 s.
    engine::Routine Move(engine::Vector3 targetPos);

  protected:
    // One travel step at moveSpeed; true once the chaser stands on the target.
    bool StepTowards(const engine::Vector3& target);
    bool IsNorixOnRight() const;

    virtual bool IsSensing() const { return true; }
    // Told at every dash, with the side it goes to.
    virtual void OnDash(bool isRight) { (void)isRight; }
    // Told when the player's entry sets it off, before its first dash.
    virtual void OnSetOff() {}
    // Ends what runs before a dash starts: the travel routine by default.
    virtual void StopForDash();
};

} // namespace Game
