/*
 * Scales its object from scaleMin to scaleMax after a delay, once or back and forth. SetAnimate
 * stores the settings and restarts the routine, which reads them as it runs.
 */
#include "game/ui/ScaleAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

namespace UIs {

void ScaleAnimation::Describe(engine::TypeBuilder<ScaleAnimation>& b) {
    b.Field("scaleMin", &ScaleAnimation::scaleMin)
        .Field("scaleMax", &ScaleAnimation::scaleMax)
        .Field("delay", &ScaleAnimation::delay)
        .Field("speed", &ScaleAnimation::speed)
        .Field("isLoop", &ScaleAnimation::isLoop);
}

void ScaleAnimation::SetAnimate(float min, float max, float wait, float duration, bool loop) {
    scaleMin = min;
    scaleMax = max;
    delay = wait;
    // speed holds a duration in seconds, so a larger value makes a slower change.
    speed = duration;
    isLoop = loop;
    // Two routines running at once would both write the scale.
    StopRoutine(animate_);
    animate_ = StartRoutine(Animate());
}

engine::Routine ScaleAnimation::Animate() {
    co_await engine::Seconds(delay);
    transform().SetLocalScale(engine::Vector3(scaleMin));
    float from = scaleMin, to = scaleMax;
    do {
        float elapsed = 0;
        while (elapsed < speed) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime;
            float t = speed > 0 ? std::min(1.0f, elapsed / speed) : 1.0f;
            // Eased at both ends, so a looping pulse has no corners.
            float eased = t * t * (3 - 2 * t);
            // From 1 to 1.2, a quarter of the time gives eased 0.15625 and a scale of about 1.031;
            // halfway gives 1.1.
            transform().SetLocalScale(engine::Vector3(from + (to - from) * eased));
        }
        transform().SetLocalScale(engine::Vector3(to));
        // The next pass of a loop runs the other way, starting from the scale just reached.
        std::swap(from, to);
    } while (isLoop);
}

} // namespace UIs
