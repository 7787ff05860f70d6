// A large body of water that can rise at a steady speed after a delay. Norix stops it when he dies or
// reaches the exit (it also stops being buoyant then); a continue puts it back where the checkpoint found
// it, buoyant again, and it stays still from then on.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/IChaser.h"
#include "game/core/Saveable.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Water;

class WaterBig : public Saveable, public IChaser {
  public:
    static constexpr float HEIGHT = 3; // world units of the water volume

    engine::Ref<Water> water;
    engine::Ref<engine::GameObject> darkArea; // the deep water below, widened with it
    int lenght = 1;                           // width in world units
    float upwardForce = 52;                   // buoyancy given to its water
    bool isMove = false;                      // the water rises
    float riseSpeed = 0;                      // units per second
    float delay = 0;                          // seconds before rising

    static void Describe(engine::TypeBuilder<WaterBig>& b);

    void Start() override;

    void Stop() override;
    // Buoyant again; the water does not rise again after it was stopped.
    void Resume() override;
    void SetWater();
    void SetWaterUpForce();
    engine::Routine Move();

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override { Resume(); }
};

} // namespace Game
