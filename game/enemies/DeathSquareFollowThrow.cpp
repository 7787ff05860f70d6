/*
 * Drops squares from the hatch in one endless routine, started by Start, that waits for the delay,
 * then for the hatch to be on screen, creates a square and waits again.
 */
#include "game/enemies/DeathSquareFollowThrow.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/ExtMethods.h"
#include "game/enemies/DeathSquareFollow.h"

#include <algorithm>

namespace Game {

void DeathSquareFollowThrow::Describe(engine::TypeBuilder<DeathSquareFollowThrow>& b) {
    b.Field("prefabDeathSquareFollow", &DeathSquareFollowThrow::prefabDeathSquareFollow)
        .Field("interval", &DeathSquareFollowThrow::interval)
        .Field("delay", &DeathSquareFollowThrow::delay)
        .Field("force", &DeathSquareFollowThrow::force)
        .Field("moveSpeed", &DeathSquareFollowThrow::moveSpeed)
        .Field("lifeTime", &DeathSquareFollowThrow::lifeTime);
}

void DeathSquareFollowThrow::Start() {
    StartRoutine(Throw());
}

engine::Routine DeathSquareFollowThrow::Throw() {
    co_await engine::Seconds(delay);
    for (;;) {
        // Nothing falls where the player cannot see it coming.
        while (!IsVisible())
            co_await engine::NextFrame();
        // A template that fails once would fail again, so the routine ends here instead of logging
        // a warning at every interval.
        if (!DeathSquareFollow::Create(prefabDeathSquareFollow, transform().position(), force, moveSpeed,
                                       lifeTime, gameObject().name))
            co_return;
        // An interval of 0 becomes 0.5 s, while 3 stays 3. The wait also runs off screen, so a
        // square may drop as soon as the hatch is seen again.
        co_await engine::Seconds(std::max(interval, MIN_INTERVAL));
    }
}

bool DeathSquareFollowThrow::IsVisible() const {
    return ExtMethods::IsVisible(transform().position());
}

} // namespace Game
