// The chasing wall: after `delay` it advances along its own right axis for ever, the visible wall
// riding 10 units behind the object and following the camera's height with a lag, and kills whatever
// mortal thing enters its volume. Norix stops it at his death and at the exit; a continue puts it back
// where the checkpoint saw it and starts it again, delay first.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/IChaser.h"
#include "game/core/Saveable.h"

namespace engine {
class Camera;
}

namespace Game {

class FollowDeath : public Saveable, public IChaser {
  public:
    static constexpr float WALL_BEHIND = 10; // world units from the object back to the wall

    engine::Ref<engine::GameObject> wall;
    float speed = 2; // units per second
    float delay = 0; // seconds

    static void Describe(engine::TypeBuilder<FollowDeath>& b);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine Move();
    engine::Routine HeightControl();
    void Pause();
    void Stop() override { Pause(); }
    // Starts both routines afresh; a running pair is stopped first.
    void Resume() override;

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override { Resume(); }

  private:
    engine::Ref<engine::Camera> cam;
    engine::RoutineHandle move_, height_;
};

} // namespace Game
