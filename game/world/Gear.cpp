/*
 * Moves `body` between two markers in one endless routine. Start checks the references and
 * launches Move, which each frame either steps towards the current target or, on arrival, picks
 * the other marker and waits.
 */
#include "game/world/Gear.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/RND.h"

namespace Game {

void Gear::Describe(engine::TypeBuilder<Gear>& b) {
    b.Field("body", &Gear::body)
        .Field("pointA", &Gear::pointA)
        .Field("pointB", &Gear::pointB)
        .Field("moveSpeed", &Gear::moveSpeed)
        .Field("waitTimeAtMoveEnd", &Gear::waitTimeAtMoveEnd)
        .Field("delay", &Gear::delay);
}

void Gear::Start() {
    if (!body || !pointA || !pointB) {
        engine::Log::Warning("\"{}\": a gear needs its body and both ends; it stays put", gameObject().name);
        return;
    }
    StartRoutine(Move());
}

engine::Routine Gear::Move() {
    co_await engine::Seconds(delay);
    engine::Ref<engine::GameObject> target = RND::GetInt(0, 1) == 0 ? pointA : pointB;
    for (;;) {
        // Checked again on every pass because the body or the target may be gone after a wait; the
        // routine then ends for good.
        if (!body || !target) co_return;
        engine::Transform& t = body->transform();
        // The marker's position is read each frame, so a marker that moves is followed.
        engine::Vector3 goal = target->transform().position();
        // A gear that begins on the end it picked counts as arrived: it waits there, then heads
        // for the other.
        if (engine::math::SamePosition(t.position(), goal)) {
            // The next end is chosen by comparing positions: at pointA it is pointB, otherwise
            // pointA.
            target = engine::math::SamePosition(goal, pointA->transform().position()) ? pointB : pointA;
            co_await engine::Seconds(waitTimeAtMoveEnd);
            continue;
        }
        // MoveTowards stops at the goal instead of overshooting, which lets the arrival test above
        // succeed. At speed 5 a 0.02 s frame moves 0.1 units.
        t.SetPosition(engine::math::MoveTowards(t.position(), goal, moveSpeed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

} // namespace Game
