/*
 * Plays the flash as a coroutine on the image found in Awake; fade_ holds the running one so that
 * EMPEffect can replace it.
 */
#include "game/ui/PanelFade.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace UIs {

void PanelFade::Describe(engine::TypeBuilder<PanelFade>& b) {
    b.Op("EMPEffect", &PanelFade::EMPEffect);
}

void PanelFade::Awake() {
    if (!RegisterInstance(*this)) return;
    imagePanel = GetComponent<engine::Image>();
}

void PanelFade::EMPEffect() {
    // Without this, two fades would write the image colour in the same frames.
    StopRoutine(fade_);
    fade_ = StartRoutine(Fade({1, 1, 1, 1}, {0, 0, 0, 0}, EMP_FADE_TIME));
}

engine::Routine PanelFade::Fade(engine::Color start, engine::Color target, float duration) {
    if (imagePanel) imagePanel->color = {1, 1, 1, 1};
    co_await engine::Seconds(HOLD_TIME);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::unscaledDeltaTime;
        // Caps an overshooting last frame: 0.80 s of 0.75 s gives 1, not 1.07.
        float t = std::min(1.0f, elapsed / duration);
        if (imagePanel) imagePanel->color = engine::Color::Lerp(start, target, t);
        co_await engine::NextFrame();
    }
}

} // namespace UIs
