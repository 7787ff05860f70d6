// A watcher's end, run by itself once its object first becomes active: a jolt, a zap, the watcher flung
// away on its own body, then shrunk to nothing over a second and removed.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
class Rigidbody;
} // namespace engine

namespace Game {

class ThingDeath : public engine::Behaviour {
  public:
    static constexpr float SHAKE_POWER = 0.2f;
    static constexpr float SHAKE_DURATION = 0.1f;
    static constexpr float EFFECT_LIFETIME = 3; // seconds
    static constexpr float SHRINK_TIME = 1;     // seconds

    engine::TemplateRef prefabThingDeathEffect;
    float force = 10; // launch speed
    engine::Ref<engine::Rigidbody> rb;

    static void Describe(engine::TypeBuilder<ThingDeath>& b);

    void Awake() override;
    void Start() override;
    engine::Routine Die();
};

} // namespace Game
