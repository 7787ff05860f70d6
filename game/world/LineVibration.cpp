/*
 * Runs one endless routine per enabling that redraws the line's width around a fixed base.
 */
#include "game/world/LineVibration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/LineRenderer.h"
#include "game/core/RND.h"

namespace Game {

void LineVibration::Describe(engine::TypeBuilder<LineVibration>& b) {
    b.Field("vibrateAmount", &LineVibration::vibrateAmount);
}

void LineVibration::OnEnable() {
    StopAllRoutines();
    StartRoutine(Vibrate());
}

engine::Routine LineVibration::Vibrate() {
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line) co_return;
    // Read once before the loop, so the random offsets never add up: 0.5 with an amount of 0.1
    // stays within 0.4 to 0.6.
    const float width = line->startWidth;
    for (;;) {
        co_await engine::EndOfFrame();
        float w = width + RND::GetFloat(-vibrateAmount, vibrateAmount);
        line->SetWidth(w, w);
    }
}

} // namespace Game
