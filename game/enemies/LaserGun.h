// A turret whose barrel sweeps a narrow fan while its search beam shows what it points at. When the beam
// falls on a player it can shoot, it locks on: the beam turns red and slides after him, the barrel follows
// and bursts of bullets come ever faster (delay 1.5 s shrinking by 0.15 s to 0.25 s, speed 30 growing by 4
// to 70). Out of range, behind cover or hiding for 0.1 s in a row, dead or gone, and it sweeps again.
// Angles in degrees; the range is measured from the gun's rest direction, not the barrel's present one.
#pragma once
#include "engine/core/Gradient.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/RaycastHit.h"
#include "game/enemies/Enemy.h"

#include <cstdint>

namespace engine {
template <class T> class TypeBuilder;
class LineRenderer;
} // namespace engine

namespace Game {

class CornerHideControl;
class Norix;

class LaserGun : public Enemy {
  public:
    enum class TargetStatus : int32_t { AVAILABLE = 0, REMOVED = 1, DEATH = 2, OUT_OF_RANGE = 3, HIDING = 4 };

    static constexpr float RAY_LENGTH = 100;
    static constexpr float FOLLOW_SPEED = 20; // per second, for the barrel's axis and the beam's end
    static constexpr float LOST_GRACE_TIME = 0.1f;
    static constexpr float PULSE_SCALE = 1.3f;

    engine::TemplateRef prefabBulletLaserGun; // carries a Bullet
    engine::Ref<engine::GameObject> body;     // the barrel; its negative up axis aims
    engine::Ref<engine::LineRenderer> laserLine;
    engine::Ref<engine::GameObject> laserStartPoint; // the muzzle
    float searchSpeed = 5;                           // degrees per second
    float searchAngle = 20;                          // whole width of the sweep
    float rangeAngle = 20;                           // whole width of the range; at least searchAngle
    engine::LayerMask targetLayers;
    float bulletSpeed = 30;
    float shotDuration = 1.5f; // seconds before the first shot of a burst
    engine::Gradient grColorWhite = engine::Gradient::Solid({1, 1, 1, 1});
    engine::Gradient grColorRed = engine::Gradient::Solid({1, 0, 0, 1});
    engine::Ref<Norix> norix;
    engine::Ref<CornerHideControl> cornerHideControl;
    TargetStatus targetStatus = TargetStatus::REMOVED;
    engine::Vector3 bodyStartLookDir{0, -1, 0};
    bool isSearch = true;
    float bulletSpeedCurrent = 30;
    float shotDurationCurrent = 1.5f;
    float bulletSpeedIncreaseAmount = 4;
    float shotDurationDecraseAmount = 0.15f;
    float shotDuraitonMin = 0.25f;
    float bulletSpeedMax = 70;
    engine::RoutineHandle corShot;

    static void Describe(engine::TypeBuilder<LaserGun>& b);

    void Start() override;

    void SetBulletSpeedsToDefaults();
    void SetBodyStartDirection();
    void SetRangeAngle();
    TargetStatus GetTargetStatus();
    void ChangeBulletSpeeds();
    void CreateBullet();

    engine::Routine Search();
    engine::Routine FollowNorix();
    engine::Routine Shot();
    engine::Routine BodyScaleAnimation();

  private:
    engine::Vector3 MuzzlePosition() const;
    engine::Vector3 AimDirection() const; // the barrel's negative up axis
    bool CastBeam(engine::RaycastHit& hit) const;
    void DrawBeam(const engine::Vector3& end);
    void SetBeamColor(const engine::Gradient& gradient);
    bool ScaleTowards(const engine::Vector3& target, float elapsed, float duration);
};

} // namespace Game
