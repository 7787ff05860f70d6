// A trigger volume a little larger than the cube: wedged against two or more surfaces at once, the player
// fades under a black box (and a grass tuft in grass levels) and enemies stop seeing him.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
class MeshRenderer;
class SpriteRenderer;
struct Color;
} // namespace engine

namespace Game {

class CornerHideControl : public engine::Behaviour {
  public:
    static constexpr float FADE_TIME = 0.25f; // real seconds until the player counts as hidden

    engine::Ref<engine::MeshRenderer> hideBox; // transparent black while not hiding
    engine::Ref<engine::SpriteRenderer> spGrass;
    int contactCount = 0;  // colliders inside the volume, ignored ones apart
    bool IsHiding = false; // read by enemies: a hidden player is not seen
    bool IsInvisible = false;
    bool IsDisable = false; // ignore every contact
    bool IsGrassEnable = false;

    static void Describe(engine::TypeBuilder<CornerHideControl>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void UnHide();

  private:
    bool IsIgnored(const engine::Collider& other) const;
    engine::Routine FadeIn();
    void SetBoxColor(const engine::Color& color);
    void SetGrassColor(const engine::Color& color);
};

} // namespace Game
