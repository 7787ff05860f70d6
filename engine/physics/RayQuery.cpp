/*
 * Casts rays against the Bullet world and returns the colliders they hit. Closest and All both go
 * through Cast, which pairs a RayHits list with a RayWalk. Bullet's broadphase calls RayWalk for
 * the objects whose bounds the ray may cross; each of their colliders is filtered by Wanted,
 * tested by shape, and reported to Offer, which alone decides what is kept. RayHits, RayWalk and
 * OneShape hold references to the ray and the list, so they must not outlive one Cast.
 */
#include "engine/physics/RayQuery.h"

#include "engine/physics/BodyEntry.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>

namespace engine {

namespace {

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Keeps the hits of one ray: the nearest only, or all of them.
class RayHits {
  public:
    RayHits(const RayQuery::Ray& ray, bool keepAll) : ray_(ray), keepAll_(keepAll) {}

    const RayQuery::Ray& ray() const { return ray_; }
    // The range check comes before the shift because shifting a 32-bit mask by a negative count or
    // by 32 or more is undefined. With mask 5, layer 2 is wanted (5 >> 2 is 1) and layer 1 is not
    // (5 >> 1 is 2, whose low bit is 0).
    bool Wanted(const ColliderEntry& e) const {
        if (e.excluded || (e.trigger && !ray_.hitTriggers)) return false;
        int layer = e.collider->gameObject().layer;
        return layer >= 0 && layer < 32 && (ray_.layerMask >> layer & 1u);
    }
    // Of two equally near colliders the first found stays.
    void Offer(ColliderEntry& e, float distance, const Vector3& normal) {
        // HitBox and HitBall treat the ray as endless, so its length is applied here.
        if (distance > ray_.length) return;
        // In nearest-only mode the list holds at most one hit, so back() is the best so far.
        if (!keepAll_ && !hits_.empty() && distance >= hits_.back().distance) return;
        RayQuery::Hit hit{&e, distance, ray_.origin + ray_.direction * distance, normal};
        if (!keepAll_) hits_.clear();
        hits_.push_back(hit);
    }
    std::vector<RayQuery::Hit>& hits() { return hits_; }

  private:
    const RayQuery::Ray& ray_;
    bool keepAll_;
    std::vector<RayQuery::Hit> hits_;
};

// Exact tests for boxes and balls (most of a level); origins inside a shape give no hit.
bool HitBox(const btBoxShape& box, const btTransform& pose, const RayQuery::Ray& ray, float& t,
            Vector3& normal) {
    btVector3 h = box.getHalfExtentsWithMargin();
    btMatrix3x3 toLocal = pose.getBasis().transpose();
    btVector3 o = toLocal * (ToBullet(ray.origin) - pose.getOrigin());
    btVector3 d = toLocal * ToBullet(ray.direction);
    float enter = -1e30f, leave = 1e30f;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, and only the origin's position
        // between them matters.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > h[i]) return false;
            continue;
        }
        float a = (-h[i] - o[i]) / d[i];
        float b = (h[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) {
            enter = a;
            axis = i;
        }
        leave = std::min(leave, b);
    }
    // A negative entry means that the origin is inside the box or the box lies behind it.
    if (axis < 0 || enter > leave || enter < 0) return false;
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    t = enter;
    normal = FromBullet(pose.getBasis() * n);
    return true;
}

// Solves the quadratic for a unit direction, which drops its leading factor; a direction of
// another length would give wrong distances. With radius 1 and the origin 5 before the centre, b
// is -5, inside is 24 and disc is 1, so t is 4. An origin on the surface counts as inside.
bool HitBall(const btSphereShape& ball, const btTransform& pose, const RayQuery::Ray& ray, float& t,
             Vector3& normal) {
    float r = ball.getRadius();
    Vector3 c = FromBullet(pose.getOrigin());
    Vector3 oc = ray.origin - c;
    float b = glm::dot(oc, ray.direction);
    float inside = glm::dot(oc, oc) - r * r;
    if (inside <= 0) return false;
    float disc = b * b - inside;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    if (t < 0) return false;
    normal = (ray.origin + ray.direction * t - c) / r;
    return true;
}

// Hands Bullet's general ray test results for one known collider to the hit list.
class OneShape : public btCollisionWorld::RayResultCallback {
  public:
    OneShape(RayHits& hits, ColliderEntry& entry) : hits_(hits), entry_(entry) {}
    // The hit fraction runs over from_ to to_, so 0.25 of a ray 40 long is a distance of 10.
    // ContainsPoint applies the rule about origins inside, which HitBox and HitBall check
    // themselves. The returned limit is never lowered here, so Bullet goes on reporting farther
    // and nearer hits alike and Offer chooses.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (!entry_.collider->ContainsPoint(hits_.ray().origin))
            hits_.Offer(entry_, r.m_hitFraction * hits_.ray().length, glm::normalize(FromBullet(n)));
        return m_closestHitFraction;
    }

  private:
    RayHits& hits_;
    ColliderEntry& entry_;
};

// Walks Bullet's broadphase along the ray and tests each collider whose bounds it crosses.
class RayWalk : public btBroadphaseRayCallback {
  public:
    explicit RayWalk(RayHits& hits) : hits_(hits) {
        const RayQuery::Ray& ray = hits.ray();
        from_ = btTransform(btQuaternion::getIdentity(), ToBullet(ray.origin));
        to_ = btTransform(btQuaternion::getIdentity(), ToBullet(ray.origin + ray.direction * ray.length));
        // Bullet's bounds test reads these fields, so they must be set before rayTest. A zero
        // component gets a huge inverse instead of a division by zero, and m_lambda_max can be the
        // plain length because the direction is a unit vector.
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                ray.direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / ray.direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = ray.length;
    }

    // Returns true throughout, as bounds are not met in order of exact hit distance and a later
    // object may still be nearer.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!BulletScene::IsBody(object)) {
            if (ColliderEntry* e = BulletScene::ColliderAt(object, -1))
                Test(*e, *object, object->getCollisionShape(), object->getWorldTransform());
            return true;
        }
        BodyEntry* body = BulletScene::BodyOf(object);
        // Part i of the body must match child i of its compound shape; adding or removing one
        // without the other would credit hits to the wrong collider.
        for (size_t i = 0; i < body->parts.size(); ++i) {
            const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
            int child = static_cast<int>(i);
            Test(*body->parts[i], *object, compound->getChildShape(child),
                 object->getWorldTransform() * compound->getChildTransform(child));
        }
        return true;
    }

  private:
    void Test(ColliderEntry& e, btCollisionObject& object, const btCollisionShape* shape,
              const btTransform& pose) {
        if (!hits_.Wanted(e)) return;
        float t = 0;
        Vector3 normal;
        switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            if (HitBox(*static_cast<const btBoxShape*>(shape), pose, hits_.ray(), t, normal))
                hits_.Offer(e, t, normal);
            return;
        case SPHERE_SHAPE_PROXYTYPE:
            if (HitBall(*static_cast<const btSphereShape*>(shape), pose, hits_.ray(), t, normal))
                hits_.Offer(e, t, normal);
            return;
        default: {
            OneShape results(hits_, e);
            btCollisionWorld::rayTestSingle(from_, to_, &object, shape, pose, results);
        }
        }
    }

    RayHits& hits_;
    btTransform from_, to_;
};

std::vector<RayQuery::Hit> Cast(BulletScene& scene, const RayQuery::Ray& ray, bool keepAll) {
    RayHits hits(ray, keepAll);
    RayWalk walk(hits);
    scene.world().getBroadphase()->rayTest(ToBullet(ray.origin),
                                           ToBullet(ray.origin + ray.direction * ray.length), walk);
    // hits() returns a reference, so without the move the list would be copied.
    return std::move(hits.hits());
}

} // namespace

// Leaves hit untouched when nothing was hit.
bool RayQuery::Closest(BulletScene& scene, const RayQuery::Ray& ray, RayQuery::Hit& hit) {
    std::vector<RayQuery::Hit> hits = Cast(scene, ray, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RayQuery::Hit> RayQuery::All(BulletScene& scene, const RayQuery::Ray& ray) {
    std::vector<RayQuery::Hit> hits = Cast(scene, ray, true);
    // Hits arrive in broadphase order; the stable sort keeps equally distant ones in the order
    // found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayQuery::Hit& a, const RayQuery::Hit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
