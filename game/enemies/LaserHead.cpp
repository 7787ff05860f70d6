/*
 * Drives the beam from one endless routine: Move shifts the emitter, then CreateLaserArea casts
 * the ray, places the end effect and redraws the line. When the ray meets a visible player,
 * KillNorix runs beside it as a second routine. The two are tied by isShoting, which is set before
 * the kill starts and cleared when its pause is over.
 */
#include "game/enemies/LaserHead.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/camera/CameraShake.h"
#include "game/core/IDeath.h"
#include "game/core/RND.h"
#include "game/player/CornerHideControl.h"

namespace Game {

using engine::Vector3;

void LaserHead::Describe(engine::TypeBuilder<LaserHead>& b) {
    b.Field("prefabElectricEffect", &LaserHead::prefabElectricEffect)
        .Field("body", &LaserHead::body)
        .Field("laserLine", &LaserHead::laserLine)
        .Field("laserLineStartPoint", &LaserHead::laserLineStartPoint)
        .Field("endPointEffect", &LaserHead::endPointEffect)
        .Field("isMove", &LaserHead::isMove)
        .Field("pointA", &LaserHead::pointA)
        .Field("pointB", &LaserHead::pointB)
        .Field("moveSpeed", &LaserHead::moveSpeed)
        .Field("waitTimeAtMoveEnd", &LaserHead::waitTimeAtMoveEnd)
        .Field("targetLayers", &LaserHead::targetLayers);
}

void LaserHead::Start() {
    if (!body) {
        engine::Log::Warning("Laser head \"{}\" has no emitter; it stays dark", gameObject().name);
        return;
    }
    if (isMove && (!pointA || !pointB)) {
        engine::Log::Warning("Laser head \"{}\" lacks a travel point; it stands still", gameObject().name);
        // Move and TargetAfter read both points untested whenever isMove is set, so it is cleared
        // if either is absent.
        isMove = false;
    }
    StartRoutine(Move());
}

engine::Routine LaserHead::Move() {
    if (laserLine) {
        // CreateLaserArea writes points 0 and 1 and relies on this size.
        laserLine->SetPositionCount(2);
        endPoint = laserLine->transform().position();
    }
    Vector3 target =
        isMove ? (RND::GetInt(0, 1) != 0 ? pointB : pointA)->transform().position() : Vector3(0, 0, 0);
    for (;;) {
        engine::Transform& emitter = body->transform();
        // The next end is chosen before the pause. The wait holds up the whole loop, so the line
        // keeps its last points meanwhile.
        if (isMove && engine::math::SamePosition(emitter.position(), target)) {
            target = TargetAfter(target);
            co_await engine::Seconds(waitTimeAtMoveEnd);
        }
        if (isMove)
            emitter.SetPosition(
                engine::math::MoveTowards(emitter.position(), target, moveSpeed * engine::Time::deltaTime));
        // Cast after the move, so the beam starts from this frame's position.
        CreateLaserArea();
        co_await engine::NextFrame();
    }
}

// The ends are read each time, so moving a travel point moves the travel.
Vector3 LaserHead::TargetAfter(const Vector3& target) const {
    Vector3 a = pointA->transform().position();
    // An exact comparison works because target is a copy of an end's position. If pointA has moved
    // since it was copied, the test fails and its new place comes next.
    return target == a ? pointB->transform().position() : a;
}

void LaserHead::CreateLaserArea() {
    engine::Transform& emitter = body->transform();
    rayOrigin = emitter.position();
    rayDirection = -emitter.up();
    if (engine::Physics::Raycast(rayOrigin, rayDirection, hit, engine::Physics::kInfinity, targetLayers)) {
        endPoint = hit.point;
        engine::GameObject& touched = hit.collider->gameObject();
        engine::Transform* parent = touched.transform().parent();
        // The touched collider is expected to be a child of the player's root, where the search
        // for CornerHideControl starts; a tagged object without a parent is passed over.
        if (touched.tag == "Norix" && parent) {
            chc = parent->gameObject().GetComponentInChildren<CornerHideControl>();
            // A player without a CornerHideControl counts as seen.
            bool isSeen = !chc || (!chc->IsHiding && !chc->IsInvisible);
            // The ray meets the same player frame after frame; without the flag each of them would
            // start another kill.
            if (isSeen && !isShoting) {
                isShoting = true;
                StartRoutine(KillNorix(&parent->gameObject()));
            }
        }
    } else {
        endPoint = rayOrigin - emitter.up() * MISS_LENGTH;
    }
    if (endPointEffect) endPointEffect->transform().SetPosition(endPoint);
    if (laserLine) {
        // Only the drawing may begin at laserLineStartPoint; the ray itself starts at the emitter.
        laserLine->SetPosition(0,
                               laserLineStartPoint ? laserLineStartPoint->transform().position() : rayOrigin);
        laserLine->SetPosition(1, endPoint);
    }
}

engine::Routine LaserHead::KillNorix(engine::GameObject* norix) {
    engine::Ref<engine::GameObject> target = norix;
    CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    if (prefabElectricEffect) {
        if (engine::GameObject* effect = engine::Instantiate(
                prefabElectricEffect.Get(), norix->transform().position(), engine::math::kIdentity))
            engine::Destroy(effect, EFFECT_LIFETIME);
    }
    if (target) {
        if (auto* death = target->GetComponentInChildren<IDeath>()) death->Death();
    }
    co_await engine::Seconds(KILL_BLOCK_TIME);
    // The beam can kill again only once this is reached. Stopping the routine earlier would leave
    // the flag set.
    isShoting = false;
}

} // namespace Game
