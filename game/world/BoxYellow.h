// The box a launcher throws: it grows into place in half a second, is then pushed along the launcher's
// down axis by a constant force, and bursts on the first thing it touches, killing it if it can die.
// Off screen it bursts unseen and unheard.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class ConstantForce;
template <class T> class TypeBuilder;
} // namespace engine

namespace Game {

class BoxYellow : public engine::Behaviour {
  public:
    static constexpr float GROW_TIME = 0.5f;    // seconds
    static constexpr float EFFECT_LIFETIME = 2; // seconds
    // A box pushed where nothing can stop it (off the level's end, past a layer it ignores) goes unseen.
    static constexpr float FLIGHT_LIMIT = 10; // seconds

    engine::TemplateRef prefabBoxYellowDestroyEffect;
    engine::Ref<engine::ConstantForce> cForce;
    engine::Vector3 startPos{0, 0, 0};
    engine::Vector3 force{0, 0, 0};

    static void Describe(engine::TypeBuilder<BoxYellow>& b);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine Create();
    void ThrowCube(const engine::Vector3& newForce);
    bool IsVisible() const;

  private:
    bool isBurst = false; // several colliders may touch it in one step: it bursts once
};

} // namespace Game
