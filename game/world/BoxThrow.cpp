/*
 * Runs an endless spawn loop: Start computes the push once, then Create makes a box, waits and
 * repeats. CreateBox hands the stored force to the new box, which does the rest itself.
 */
#include "game/world/BoxThrow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/world/BoxYellow.h"

namespace Game {

void BoxThrow::Describe(engine::TypeBuilder<BoxThrow>& b) {
    b.Field("prefabBox", &BoxThrow::prefabBox)
        .Field("speed", &BoxThrow::speed)
        .Field("duration", &BoxThrow::duration);
}

void BoxThrow::Start() {
    SetForce();
    StartRoutine(Create());
}

// Call this before Start: the force is computed there and the interval is read once as Create
// begins, so a later change reaches neither by itself.
void BoxThrow::SetBoxThrow(float newDuration, float newSpeed) {
    duration = newDuration;
    speed = newSpeed;
}

void BoxThrow::SetForce() {
    // With speed 4 and an unrotated launcher, up is (0, 1, 0) and the force is (0, -4, 0).
    force = -transform().up() * speed;
}

engine::Routine BoxThrow::Create() {
    if (!prefabBox) co_return;
    // A zero interval would spawn without end in one frame.
    float wait = duration > 0 ? duration : 1.0f;
    for (;;) {
        CreateBox();
        co_await engine::Seconds(wait);
    }
}

void BoxThrow::CreateBox() {
    engine::GameObject* go =
        engine::Instantiate(prefabBox.Get(), transform().position(), engine::math::kIdentity, &transform());
    auto* box = go ? go->GetComponent<BoxYellow>() : nullptr;
    // A template without a BoxYellow is logged and its object destroyed, so useless objects do not
    // pile up under the launcher; the loop tries again after the interval.
    if (!box) {
        engine::Log::Error("{}: \"{}\" has no BoxYellow", gameObject().name, prefabBox.path);
        if (go) engine::Destroy(go);
        return;
    }
    box->ThrowCube(force);
}

} // namespace Game
