// A sheet of dark mud that rises steadily after a delay while trailing the camera sideways; whatever it
// touches that can die, dies, and the mud halts where it is. Norix stops it when he dies or leaves; a
// continue puts it back where the checkpoint found it and starts it afresh, delay first.
//
// The object climbs along its own up axis; the sheet `darkMud` is placed each frame at the trailing x,
// 5 units below the object. The object's box collider is the deadly volume and moves sideways with the
// sheet.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/IChaser.h"
#include "game/core/Saveable.h"

namespace engine {
class BoxCollider;
class Camera;
template <class T> class TypeBuilder;
} // namespace engine

namespace Game {

class FollowDarkMud : public Saveable, public IChaser {
  public:
    static constexpr float SHEET_DROP = 5; // world units from the object down to the sheet's centre

    engine::Ref<engine::GameObject> darkMud; // the visible sheet
    float speed = 2;                         // units per second
    float delay = 0;                         // seconds before rising

    static void Describe(engine::TypeBuilder<FollowDarkMud>& b);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Stop() override { Pause(); }
    // Both routines afresh (the delay is waited again); never a second set.
    void Resume() override;
    void Pause();
    engine::Routine Move();
    engine::Routine HorizontalControl();

    bool IsRising() const { return isRising; }

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override { Resume(); }

  private:
    void PlaceSheet(float x);

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::BoxCollider> trigger;
    engine::RoutineHandle moveRoutine;
    engine::RoutineHandle horizontalRoutine;
    bool isRising = false; // past its delay and climbing
};

} // namespace Game
