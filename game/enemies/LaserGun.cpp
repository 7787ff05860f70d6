/*
 * Runs the gun as coroutines that hand over to one another. Search sweeps the barrel until its ray
 * finds a player who can be shot, then starts FollowNorix and Shot side by side and ends.
 * FollowNorix keeps the aim on him and, once he is lost, stops Shot and starts Search again. The
 * routines share norix, cornerHideControl and targetStatus, and the second point of laserLine
 * doubles as the aim point that bullets fly towards.
 */
#include "game/enemies/LaserGun.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/core/RND.h"
#include "game/enemies/Bullet.h"
#include "game/player/CornerHideControl.h"
#include "game/player/Norix.h"

#include <algorithm>

namespace Game {

using engine::Vector3;

namespace {
// Unit vector, or zero for one shorter than 1e-5.
Vector3 Direction(const Vector3& v) {
    float length = glm::length(v);
    return length < 1e-5f ? Vector3(0, 0, 0) : v / length;
}
// Unsigned angle in degrees; 0 when either vector has no length.
float Angle(const Vector3& a, const Vector3& b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN. A NaN compares false with
    // the range limit, so GetTargetStatus would take the player as in range.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}
} // namespace

void LaserGun::Describe(engine::TypeBuilder<LaserGun>& b) {
    b.Field("prefabBulletLaserGun", &LaserGun::prefabBulletLaserGun)
        .Field("body", &LaserGun::body)
        .Field("laserLine", &LaserGun::laserLine)
        .Field("laserStartPoint", &LaserGun::laserStartPoint)
        .Field("searchSpeed", &LaserGun::searchSpeed)
        .Field("searchAngle", &LaserGun::searchAngle)
        .Field("rangeAngle", &LaserGun::rangeAngle)
        .Field("targetLayers", &LaserGun::targetLayers)
        .Field("bulletSpeed", &LaserGun::bulletSpeed)
        .Field("shotDuration", &LaserGun::shotDuration)
        .Field("grColorWhite", &LaserGun::grColorWhite)
        .Field("grColorRed", &LaserGun::grColorRed);
}

void LaserGun::Start() {
    SetBulletSpeedsToDefaults();
    SetBodyStartDirection();
    SetRangeAngle();
    // The routines use both references without testing them, so none may start unless both are
    // set.
    if (!body || !laserStartPoint) {
        engine::Log::Warning("Laser gun \"{}\" has no barrel or no muzzle; it stays still",
                             gameObject().name);
        return;
    }
    SetBeamColor(grColorWhite);
    StartRoutine(Search());
}

void LaserGun::SetBulletSpeedsToDefaults() {
    bulletSpeedCurrent = bulletSpeed;
    shotDurationCurrent = shotDuration;
}

void LaserGun::SetBodyStartDirection() {
    // Taken from the gun's own transform, not from body, which the routines turn.
    bodyStartLookDir = -transform().up();
}

void LaserGun::SetRangeAngle() {
    // Keeps the range at least as wide as the sweep. With a sweep of 40 and a range of 20, a
    // player met 20 degrees off the rest direction would be beyond the limit of 10 and could not
    // be locked on to.
    if (searchAngle > rangeAngle) rangeAngle = searchAngle;
}

// The order matters: norix must be known to exist before the later tests read it, and the ray is
// cast only when the cheaper tests have passed.
LaserGun::TargetStatus LaserGun::GetTargetStatus() {
    if (!norix) return TargetStatus::REMOVED;
    if (norix->IsDeath) return TargetStatus::DEATH;
    Vector3 toNorix = norix->transform().position() - body->transform().position();
    // rangeAngle is the whole width, so 20 allows 10 degrees to either side.
    if (Angle(bodyStartLookDir, toNorix) > rangeAngle * 0.5f) return TargetStatus::OUT_OF_RANGE;
    if (cornerHideControl && cornerHideControl->IsHiding) return TargetStatus::HIDING;
    engine::RaycastHit hit;
    // The ray follows the barrel's present aim, not the line to the player. A ray that hits
    // nothing counts as a free view; hit is read only after a hit.
    if (!CastBeam(hit) || hit.collider->gameObject().tag == "Norix") return TargetStatus::AVAILABLE;
    return TargetStatus::OUT_OF_RANGE;
}

// With the default values the speed goes 30, 34, 38 and reaches 70 after ten calls; the delay goes
// 1.5, 1.35, 1.2 and is held at 0.25 from the ninth.
void LaserGun::ChangeBulletSpeeds() {
    bulletSpeedCurrent = std::min(bulletSpeedCurrent + bulletSpeedIncreaseAmount, bulletSpeedMax);
    shotDurationCurrent = std::max(shotDurationCurrent - shotDurationDecraseAmount, shotDuraitonMin);
}

void LaserGun::CreateBullet() {
    // Asked afresh because FollowNorix lets the lock outlive a short loss of the target; no bullet
    // leaves during that time.
    if (GetTargetStatus() != TargetStatus::AVAILABLE) return;
    StartRoutine(BodyScaleAnimation());
    Vector3 muzzle = MuzzlePosition();
    // The bullet heads for the drawn end of the beam, which trails the player, so it goes where
    // the beam shows. Without a line it goes straight along the barrel.
    Vector3 end =
        laserLine && laserLine->positionCount() > 1 ? laserLine->GetPosition(1) : muzzle + AimDirection();
    const engine::Template* templ = prefabBulletLaserGun ? &prefabBulletLaserGun.Get() : nullptr;
    engine::GameObject* go =
        templ && *templ ? engine::Instantiate(*templ, muzzle, engine::math::kIdentity) : nullptr;
    Bullet* bullet = go ? go->GetComponent<Bullet>() : nullptr;
    if (!bullet) {
        engine::Log::Warning("Laser gun \"{}\" has no bullet template carrying a Bullet (\"{}\")",
                             gameObject().name, prefabBulletLaserGun.path);
        // A clone that carries no Bullet is removed, or one would be left at the muzzle with each
        // shot.
        if (go) engine::Destroy(go);
        return;
    }
    bullet->Shot(Direction(end - muzzle), nullptr, bulletSpeedCurrent);
}

engine::Routine LaserGun::Search() {
    isSearch = true;
    // Half the width to each side of the barrel's zero local rotation: 20 gives +10 and -10
    // degrees, which takes 4 s to cross at 5 degrees per second.
    const engine::Quaternion right = engine::math::Euler({0, 0, searchAngle * 0.5f});
    const engine::Quaternion left = engine::math::Euler({0, 0, -searchAngle * 0.5f});
    engine::Quaternion target = RND::GetInt(0, 1) == 1 ? right : left;
    while (isSearch) {
        engine::Transform& barrel = body->transform();
        barrel.SetLocalRotation(engine::math::RotateTowards(barrel.localRotation(), target,
                                                            searchSpeed * engine::Time::deltaTime));
        engine::RaycastHit hit;
        if (CastBeam(hit)) {
            DrawBeam(hit.point);
            if (hit.collider->gameObject().tag == "Norix") {
                // The tagged collider may sit below the object with the Norix component. If none
                // is found, norix is null, the status becomes REMOVED and the sweep goes on.
                norix = hit.collider->GetComponentInParent<Norix>();
                cornerHideControl = norix ? norix->GetComponentInChildren<CornerHideControl>() : nullptr;
                targetStatus = GetTargetStatus();
                if (targetStatus == TargetStatus::AVAILABLE) {
                    // FollowNorix may start before corShot is set, because the target has just
                    // been found AVAILABLE: its first pass reaches the wait for the next frame,
                    // not StopRoutine.
                    StartRoutine(FollowNorix());
                    corShot = StartRoutine(Shot());
                    isSearch = false;
                    co_return;
                }
            }
        }
        // At one end of the fan the other becomes the target. After a chase the barrel first turns
        // back gradually from wherever it was left.
        if (engine::math::SameRotation(barrel.localRotation(), target))
            target = target == right ? left : right;
        co_await engine::NextFrame();
    }
}

engine::Routine LaserGun::FollowNorix() {
    // Starts at the beam's present end, so the beam slides to the player instead of jumping.
    Vector3 end = laserLine && laserLine->positionCount() > 1 ? laserLine->GetPosition(1) : MuzzlePosition();
    float lostTime = 0;
    for (;;) {
        targetStatus = GetTargetStatus();
        if (targetStatus == TargetStatus::REMOVED || targetStatus == TargetStatus::DEATH) {
            SetBeamColor(grColorWhite);
            break;
        }
        if (targetStatus == TargetStatus::AVAILABLE) {
            SetBeamColor(grColorRed);
            // Only an unbroken loss counts: two gaps of 0.06 s with a sighting between them do not
            // end the chase.
            lostTime = 0;
            // One step serves two measures: at 0.02 s a frame it is 0.4, in world units for the
            // beam's end and as a change of the unit up vector for the barrel.
            float step = FOLLOW_SPEED * engine::Time::deltaTime;
            Vector3 norixPos = norix->transform().position();
            engine::Transform& barrel = body->transform();
            Vector3 d = Direction(norixPos - barrel.position());
            barrel.SetUp(engine::math::MoveTowards(barrel.up(), -d, step));
            end = engine::math::MoveTowards(end, norixPos, step);
            DrawBeam(end);
        } else {
            SetBeamColor(grColorWhite);
            lostTime += engine::Time::deltaTime;
            if (lostTime >= LOST_GRACE_TIME) break;
            engine::RaycastHit hit;
            if (CastBeam(hit)) DrawBeam(hit.point);
        }
        co_await engine::NextFrame();
    }
    // Shot never ends by itself. Left running, it would fire beside the new one that the next
    // lock-on starts.
    StopRoutine(corShot);
    StartRoutine(Search());
}

engine::Routine LaserGun::Shot() {
    // Each lock-on begins again at the slow pace, whatever the last one had reached.
    SetBulletSpeedsToDefaults();
    for (;;) {
        co_await engine::Seconds(shotDurationCurrent);
        CreateBullet();
        ChangeBulletSpeeds();
    }
}

engine::Routine LaserGun::BodyScaleAnimation() {
    // Starts from normal size even if an earlier pulse was cut into. Each half lasts at most about
    // 0.125 s, so a pulse fits roughly into the shortest delay of 0.25 s.
    body->transform().SetLocalScale({1, 1, 1});
    const float duration = shotDuraitonMin * 0.5f;
    for (Vector3 target : {Vector3(PULSE_SCALE, PULSE_SCALE, PULSE_SCALE), Vector3(1, 1, 1)}) {
        float elapsed = 0;
        for (;;) {
            elapsed += engine::Time::deltaTime;
            if (ScaleTowards(target, elapsed, duration)) break;
            co_await engine::NextFrame();
        }
    }
}

bool LaserGun::ScaleTowards(const Vector3& target, float elapsed, float duration) {
    if (!body) return true;
    engine::Transform& barrel = body->transform();
    Vector3 scale = barrel.localScale();
    // The fraction applies to the gap still left, not to the starting gap. Growing to 1.3 with
    // 0.025 s frames gives 1.06, then 1.156; at the full duration the fraction is 1 and the target
    // is reached, which ends the loop.
    scale += (target - scale) * engine::math::Clamp01(elapsed / duration);
    barrel.SetLocalScale(scale);
    return engine::math::SamePosition(scale, target);
}

Vector3 LaserGun::MuzzlePosition() const {
    return laserStartPoint->transform().position();
}

Vector3 LaserGun::AimDirection() const {
    return -body->transform().up();
}

bool LaserGun::CastBeam(engine::RaycastHit& hit) const {
    return engine::Physics::Raycast(MuzzlePosition(), AimDirection(), hit, RAY_LENGTH, targetLayers);
}

// Besides drawing, this stores the end that CreateBullet and FollowNorix read back, so the line
// needs its two points first.
void LaserGun::DrawBeam(const Vector3& end) {
    if (!laserLine) return;
    if (laserLine->positionCount() < 2) laserLine->SetPositionCount(2);
    laserLine->SetPosition(0, MuzzlePosition());
    laserLine->SetPosition(1, end);
}

void LaserGun::SetBeamColor(const engine::Gradient& gradient) {
    if (laserLine) laserLine->colorGradient = gradient;
}

} // namespace Game
