// A platform that breaks as soon as Norix, having stood on it, leaves it. A continue from an earlier
// checkpoint brings it back whole.
#pragma once
#include "engine/core/TemplateRef.h"
#include "game/core/Saveable.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class OneTouchPlatform : public Saveable {
  public:
    static constexpr float EFFECT_LIFETIME = 1; // seconds

    engine::TemplateRef prefabOneTouchPlatformDestroyEffect;
    bool isReadyToDestroy = false; // Norix's foot sensor has touched it

    static void Describe(engine::TypeBuilder<OneTouchPlatform>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void DestroyPlatform();

  protected:
    void SaveObjectSelf() override {}
    // A platform put back is whole again: only a new stand on it readies it.
    void LoadObjectSelf() override { isReadyToDestroy = false; }
};

} // namespace Game
