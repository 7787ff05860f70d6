// A white flash over the whole screen that fades to clear in real time (pauses do not hold it).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace engine {
class Image;
}

namespace UIs {

class PanelFade : public engine::Behaviour, public Game::SceneInstance<PanelFade> {
  public:
    static constexpr float HOLD_TIME = 0.05f; // seconds of game time at full white
    static constexpr float EMP_FADE_TIME = 0.75f;

    engine::Ref<engine::Image> imagePanel; // on the same object

    static void Describe(engine::TypeBuilder<PanelFade>& b);

    void Awake() override;

    // Opaque white to transparent black over 0.75 s; a new flash replaces a running one.
    void EMPEffect();

  private:
    engine::Routine Fade(engine::Color start, engine::Color target, float duration);
    engine::RoutineHandle fade_;
};

} // namespace UIs
