// A collected stone flying from where it was picked up into its slot of the top bar, one unit in
// front of the slot, starting at 10 world units per second and speeding up by 20 per second. Once
// there it stays in the slot as its filled picture, following the slot as the view moves.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace UIs {

class CollectStoneEffect : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> psSparkTrail;
    float collectStoneEffectSpeed = 10; // world units per second
    float speedIncrease = 20;           // per second
    engine::Ref<engine::GameObject> targetIcon;

    static void Describe(engine::TypeBuilder<CollectStoneEffect>& b);

    void CreateEffect(const engine::Vector3& stonePos, engine::Image& imageStoneIcon);
    bool IsArrived() const { return isArrived; }
    // The world point one unit in front of the slot: the slot is screen UI, so its place in the
    // world is where the main camera shows it.
    engine::Vector3 TargetPosition() const;

  private:
    engine::Routine Move();
    engine::Routine StayInSlot();

    bool isArrived = false;
};

} // namespace UIs
