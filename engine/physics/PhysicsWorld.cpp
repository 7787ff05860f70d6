/*
 * Mirrors colliders and bodies into a Bullet world, steps it, and answers ray casts. Component
 * calls mostly just leave marks on entries (dirty flags, version 0), and the next Sync acts on
 * them: Push compares transform versions and finds owners, then Rebuild makes new shapes before
 * the bodies that use them. A step runs Sync, Prepare, Bullet with the two integration hooks,
 * Pull, and contact delivery, in that order, because each stage reads what the one before stored
 * in the entries. Transform versions are recorded again after the world's own writes, so that
 * these aren't mistaken for moves made by code.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

// Contact points nearer than this count as touching; the small margin keeps resting pairs from
// flickering between steps.
constexpr float kTouchDistance = 0.005f;
// Used for standalone colliders, and for a body whose own friction is not finite.
constexpr float kFriction = 0.6f;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(p));
}
// This Quaternion constructor takes w first, while Bullet's takes it last, as in Pose; mixing the
// two orders gives a valid-looking but wrong rotation.
Quaternion RotationOf(const btTransform& t) {
    btQuaternion q = t.getRotation();
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
bool Finite(const Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Where a collider's shape sits: its world centre, turned with its object. Empty when either is not
// finite; each is worked out once, as code moving objects makes this a per-step call.
std::optional<btTransform> FinitePose(const Collider& c) {
    Vector3 p = c.worldCenter();
    Quaternion q = c.transform().rotation();
    if (!math::IsFinite(p) || !Finite(q)) return std::nullopt;
    return Pose(p, q);
}
// Scale is left out of the pose, since the shape has been created with it already.
btTransform ColliderPose(const Collider& c) {
    return Pose(c.worldCenter(), c.transform().rotation());
}

// One factor per world axis, 1 for free and 0 for frozen, to be multiplied into a velocity:
// FreezePositionY alone gives (1, 0, 1).
Vector3 LinearFreedom(RigidbodyConstraints c) {
    return {HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
Vector3 AngularFreedom(RigidbodyConstraints c) {
    return {HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// The share of velocity a body keeps over one step of drag.
float Kept(float drag, float dt) {
    // Drag 2 over 0.02 s keeps 0.96 of the velocity. Drag 100 would give 1 - 2 = -1 and turn the
    // body round, so the result stops at 0. Negative or non-finite drag counts as none.
    if (!std::isfinite(drag) || drag <= 0) return 1;
    return std::max(0.0f, 1 - drag * dt);
}

// The tolerance grows with b: 1e-5 for a zero vector, 1e-4 for one of length 9, so float rounding
// at high speed doesn't count as a difference. A NaN on either side compares as not near.
bool Near(const Vector3& a, const Vector3& b) {
    return glm::length(a - b) <= 1e-5f * (1 + glm::length(b));
}

// Sweeps a ball through a body's motion; the nearest surface it would run into, moving towards it.
class MotionSweep : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    MotionSweep(const BodyEntry& body, const ColliderEntry& part, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), body_(body), part_(part), motion_(to - from) {}

    // Why: triggers and the body's own parts never stop it; dropping them here skips their narrow phase.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The base class applies the broadphase groups and masks first; what it turns down needs
        // no look at the object.
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object->hasContactResponse() && BulletScene::BodyOf(object) != &body_;
    }

    // Why: the layer matrix and ignored pairs hold per part, and a surface the body moves away from (one
    // it rests on or slides along) must not stop it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the index of the child that was hit in m_triangleIndex; -1
        // stands for a hit without shape details.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* other = BulletScene::ColliderAt(r.m_hitCollisionObject, child);
        // Returning the current closest fraction without recording anything drops this hit and
        // lets the sweep go on to surfaces behind it.
        if (!other || other->trigger || !part_.filter->MayTouch(part_, *other)) return m_closestHitFraction;
        // The motion is in world space, so a normal given in the object's space is turned by that
        // object's rotation before the two are compared.
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Falling along (0, -1, 0) onto a floor with normal (0, 1, 0) gives -1 and counts. Rising
        // from it gives 1 and sliding along it gives 0; both are passed over.
        if (n.dot(motion_) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

  private:
    const BodyEntry& body_;
    const ColliderEntry& part_;
    btVector3 motion_;
};

} // namespace

struct PhysicsWorld::Impl : BulletScene::IntegrationHooks {
    // Gravity and the trigger setting are copied here once and then changed through the setters;
    // the collision matrix is compared with the project's again at every step.
    explicit Impl(const Project& project)
        : gravity(project.gravity), hitTriggers(project.queriesHitTriggers) {
        filter.SetMatrix(project.collisionMatrix);
    }

    // The world holds plain pointers to objects the entries own, so they are taken out before the
    // entries are destroyed.
    ~Impl() override {
        for (auto& e : colliders)
            if (e->object) scene.Remove(*e->object);
        for (auto& b : bodies)
            if (b->inWorld) scene.Remove(*b->body);
    }

    // ---- entries ----

    ColliderEntry* Find(const Collider& c) const {
        auto it = colliderIndex.find(&c);
        return it == colliderIndex.end() ? nullptr : it->second;
    }
    BodyEntry* Find(const Rigidbody& rb) const {
        auto it = bodyIndex.find(&rb);
        return it == bodyIndex.end() ? nullptr : it->second;
    }
    // Null once the collider has been removed. Contact events name colliders by id, so a removal
    // during delivery leaves no pointer to a dead entry in them.
    ColliderEntry* ById(uint32_t id) const {
        auto it = colliderIds.find(id);
        return it == colliderIds.end() ? nullptr : it->second;
    }

    // The nearest enabled body on the collider's object or above it.
    BodyEntry* FindOwner(const Collider& c) const {
        // A body that isn't registered has no entry, so the climb goes on past it to the next
        // object up. Null means the collider stands alone as a static one.
        for (const Transform* t = &c.transform(); t; t = t->parent()) {
            if (!t->gameObject().GetComponent<Rigidbody>()) continue;
            for (auto& component : t->gameObject().components())
                if (auto* rb = dynamic_cast<const Rigidbody*>(component.get()))
                    if (BodyEntry* b = Find(*rb)) return b;
        }
        return nullptr;
    }

    // The body leaves Bullet until it is rebuilt, so that no step or query sees parts being replaced.
    void Detach(BodyEntry& b) {
        // The Bullet body itself stays allocated until RebuildBody replaces it; inWorld is what
        // keeps the loops off it. Velocities survive, because they are stored in the Rigidbody and
        // Prepare sets them anew at each step.
        if (b.inWorld) scene.Remove(*b.body);
        b.inWorld = false;
        b.parts.clear();
        b.dirty = true;
        structureDirty = true;
    }

    // One changed part takes its whole body out, because the body's compound points at the shape
    // that is about to be replaced.
    void MarkDirty(ColliderEntry& e) {
        e.dirty = true;
        structureDirty = true;
        if (e.body) Detach(*e.body);
    }

    // Both bodies get rebuilt: the old one is detached here, the new one by the MarkDirty at the
    // end, which needs e.body to be set to the new owner by then.
    void Reassign(ColliderEntry& e, BodyEntry* owner) {
        if (owner == e.body) return;
        if (e.body) {
            std::erase(e.body->colliders, &e);
            Detach(*e.body);
        }
        e.body = owner;
        e.childIndex = -1;
        if (owner) {
            // Inserting by id keeps the list sorted, so that child indexes follow the order of
            // registration and not the order in which colliders were attached.
            auto at = std::lower_bound(
                owner->colliders.begin(), owner->colliders.end(), &e,
                [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
            owner->colliders.insert(at, &e);
        }
        MarkDirty(e);
    }

    // ---- bringing Bullet up to date ----

    void Sync(bool stepping) {
        // Push can itself set structureDirty, when it finds a new owner or scale, so the flag is
        // tested again after it. The version is read last because placing a body may write a
        // transform back.
        if (stepping) CheckSettings();
        if (structureDirty || Transform::latestVersion() != syncedVersion) Push();
        if (structureDirty) Rebuild();
        syncedVersion = Transform::latestVersion();
    }

    // A changed matrix marks every collider, a changed layer just its own; each one marked
    // re-enters Bullet and has its pairs filtered afresh.
    void CheckSettings() {
        const auto& matrix = Runtime::Current().project().collisionMatrix;
        bool matrixChanged = matrix != filter.matrix();
        if (matrixChanged) filter.SetMatrix(matrix);
        for (auto& e : colliders)
            if (matrixChanged || e->collider->gameObject().layer != e->layer) MarkDirty(*e);
    }

    // Follows transforms moved by code: teleports bodies, moves static colliders, notices new parents
    // and new scales.
    void Push() {
        // A collider's body changes only with a new parent somewhere or with bodies coming and going
        // (those reset its version to 0); moving alone keeps it.
        bool reparented = Transform::reparentCount() != pushedReparents;
        pushedReparents = Transform::reparentCount();
        for (auto& up : colliders) {
            ColliderEntry& e = *up;
            Transform& t = e.collider->transform();
            uint64_t v = t.hierarchyVersion();
            // An equal version means nothing about this collider's placement has changed since it
            // was last recorded, so the rest is skipped.
            if (v == e.version) continue;
            bool ownerUnknown = reparented || e.version == 0;
            e.version = v;
            BodyEntry* owner = ownerUnknown ? FindOwner(*e.collider) : e.body;
            // The order matters: a new owner or a new scale needs a rebuild, which also places the
            // collider, so moving the existing object is tried only when neither changed.
            if (owner != e.body) {
                Reassign(e, owner);
            } else if (t.lossyScale() != e.scale) {
                // The scale is built into the shape, so no change of pose can express it.
                MarkDirty(e);
            } else if (e.object && !e.dirty) {
                PlaceStandalone(e);
            } else if (e.isPart() && &t != &e.body->rigidbody->transform()) {
                // A part on the body's own object moves with it as one. A part on a child object
                // may have shifted relative to the body, so its place in the compound has to be
                // worked out again.
                e.body->partsMoved = true;
            }
        }
        // Bodies come after the colliders because the loop above sets partsMoved. A detached body
        // is skipped here, as RebuildBody gives it its place.
        for (auto& b : bodies) {
            uint64_t v = b->rigidbody->transform().hierarchyVersion();
            if (v == b->version && !b->partsMoved) continue;
            // Stored before PlaceBody, since BodyPose records a newer version when it has to put
            // the transform back.
            b->version = v;
            if (b->inWorld) PlaceBody(*b);
            b->partsMoved = false;
        }
    }

    // The warning is given once per entry, as this may run at every step for a collider that stays
    // broken.
    void PlaceStandalone(ColliderEntry& e) {
        std::optional<btTransform> pose = FinitePose(*e.collider);
        if (!pose) {
            if (!e.warnedPlacement)
                Log::Warning("\"{}\": collider placed at a non-finite position; it stays where it was",
                             e.collider->name());
            e.warnedPlacement = true;
            return;
        }
        BulletScene::Place(*e.object, *pose);
        // Sleeping static objects don't get their bounds refreshed by Bullet's step; without this,
        // broadphase and ray casts would go on looking at the old place.
        scene.world().updateSingleAabb(e.object.get());
    }

    // A finite placement for the body from its transform; a broken one is put back to the last good one.
    btTransform BodyPose(BodyEntry& b) {
        Transform& t = b.rigidbody->transform();
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        if (math::IsFinite(p) && Finite(q)) {
            b.lastPosition = p;
            b.lastRotation = q;
            return Pose(p, q);
        }
        Log::Warning("\"{}\": body placed at a non-finite position; put back", b.rigidbody->name());
        t.SetPositionAndRotation(b.lastPosition, b.lastRotation);
        // Putting the transform back changes its version; taking the new one keeps the next Push
        // from treating it as another move.
        b.version = t.hierarchyVersion();
        return Pose(b.lastPosition, b.lastRotation);
    }

    void PlaceBody(BodyEntry& b) {
        btTransform pose = BodyPose(b);
        btRigidBody& body = *b.body;
        BulletScene::Place(body, pose);
        // Bullet works out a kinematic body's velocity from the gap between this transform and the
        // world transform. Setting both to the same pose makes the move a teleport that adds no
        // speed.
        body.setInterpolationWorldTransform(pose);
        // The world-space inertia depends on the rotation, and Prepare reads it to turn torque
        // into spin.
        body.updateInertiaTensor();
        // Child transforms are relative to the body: with the body at (10, 0, 0) and a part at
        // (11, 0, 0), both unrotated, the child sits at (1, 0, 0). The false puts off the bounds,
        // which are then recalculated once for all parts.
        if (b.partsMoved) {
            btTransform inverse = pose.inverse();
            for (size_t i = 0; i < b.parts.size(); ++i)
                b.compound->updateChildTransform(static_cast<int>(i),
                                                 inverse * ColliderPose(*b.parts[i]->collider), false);
            b.compound->recalculateLocalAabb();
        }
        scene.world().updateSingleAabb(&body);
    }

    void Rebuild() {
        structureDirty = false;
        // Colliders go first: RebuildBody puts their shapes into its compound and reads their new
        // scale.
        for (auto& e : colliders)
            if (e->dirty) RebuildCollider(*e);
        for (auto& b : bodies)
            if (b->dirty) RebuildBody(*b);
    }

    void RebuildCollider(ColliderEntry& e) {
        e.dirty = false;
        // The old object points at the old shape, so it has to go before CreateShape's result
        // replaces that shape below.
        if (e.object) {
            scene.Remove(*e.object);
            e.object.reset();
        }
        Collider& c = *e.collider;
        Transform& t = c.transform();
        // These copies are what Push and CheckSettings compare with later to notice a change.
        e.scale = t.lossyScale();
        e.layer = c.gameObject().layer;
        e.trigger = c.isTrigger();
        e.version = t.hierarchyVersion();
        e.excluded = e.body && c.staticOnly();
        if (e.excluded) c.WarnOnce("a mesh collider cannot move with a body; it is left out");
        e.shape = c.CreateShape(e.scale);
        // Parts get no object of their own; RebuildBody adds their shapes to the body's compound.
        // What goes on from here is a collider without a body, or one that rides a body without
        // being part of it.
        if (!e.shape || e.excluded || e.isPart()) return;
        e.shape->setUserPointer(&e);

        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(e.shape.get());
        // A collider riding a body is placed again after each step, so it is kinematic, not
        // static. A trigger still gets contact points, but the solver doesn't push anything with
        // them.
        int flags = e.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        object->setFriction(kFriction);
        // Static objects sleep so that Bullet leaves their bounds alone; triggers riding a body stay awake.
        object->forceActivationState(e.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        if (std::optional<btTransform> pose = FinitePose(c)) object->setWorldTransform(*pose);
        scene.Add(*object, e);
        e.object = std::move(object);
    }

    // Bullet takes mass 0 to mean an immovable body, so zero, negative and non-finite masses
    // become 1. The warning comes once per entry.
    float ValidMass(BodyEntry& b) {
        float m = b.rigidbody->mass();
        if (std::isfinite(m) && m > 0) return m;
        if (!b.warned) Log::Warning("\"{}\": mass must be positive (is {}); using 1", b.rigidbody->name(), m);
        b.warned = true;
        return 1;
    }

    void RebuildBody(BodyEntry& b) {
        b.dirty = false;
        b.partsMoved = false;
        if (b.inWorld) scene.Remove(*b.body);
        b.inWorld = false;
        Rigidbody& rb = *b.rigidbody;
        b.kinematic = rb.isKinematic();
        b.detection = rb.collisionDetectionMode();
        b.constraints = rb.constraints();
        // BodyPose may put a broken transform back, so the version is read after it.
        btTransform pose = BodyPose(b);
        b.version = rb.transform().hierarchyVersion();

        auto compound = std::make_unique<btCompoundShape>(false);
        btTransform inverse = pose.inverse();
        b.parts.clear();
        // The smallest part decides: inscribed radii 0.5 and 0.25 give 0.4 and 0.2, so 0.2 is
        // kept. Infinity lets the first part set the value, and a body without parts ends with 0,
        // which turns its sweeps off.
        b.sweepRadius = std::numeric_limits<float>::infinity();
        for (ColliderEntry* e : b.colliders) {
            if (!e->isPart() || !e->shape) continue;
            e->shape->setUserPointer(e);
            // The same number indexes b.parts and the compound's children, so both lists must be
            // filled together and skip the same colliders; PlaceBody and ClampMotion rely on it.
            e->childIndex = static_cast<int>(b.parts.size());
            compound->addChildShape(inverse * ColliderPose(*e->collider), e->shape.get());
            b.parts.push_back(e);
            // Smaller than the part, so that a body resting on or sliding along a surface sweeps clear of it.
            b.sweepRadius = std::min(b.sweepRadius, 0.8f * e->collider->InscribedRadius(e->scale));
        }
        if (b.parts.empty()) b.sweepRadius = 0;

        // Kinematic bodies keep mass and inertia 0, which Bullet reads as not movable by forces. A
        // dynamic body without parts also keeps zero inertia, so torque doesn't turn it.
        float mass = 0;
        btVector3 inertia(0, 0, 0);
        if (!b.kinematic) {
            mass = ValidMass(b);
            if (!b.parts.empty()) compound->calculateLocalInertia(mass, inertia);
        }
        // The null is the motion state: poses are read from and written to the body directly, in
        // Pull and PlaceBody.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform = pose;
        // Negative friction becomes 0; a non-finite one falls back to the default.
        info.m_friction = std::isfinite(rb.friction()) ? std::max(0.0f, rb.friction()) : kFriction;
        info.m_restitution = 0;
        auto body = std::make_unique<btRigidBody>(info);
        // Bullet marks a body of mass 0 as static, so that flag is swapped for the kinematic one.
        if (b.kinematic)
            body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
        // Gravity and drag are applied by the world itself; bodies never sleep.
        body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
        body->setDamping(0, 0);
        body->forceActivationState(DISABLE_DEACTIVATION);
        // Prepare already removes frozen axes from the velocities; the factors also keep the
        // solver's impulses from bringing them back.
        body->setLinearFactor(ToBullet(LinearFreedom(b.constraints)));
        body->setAngularFactor(ToBullet(AngularFreedom(b.constraints)));
        body->setInterpolationWorldTransform(pose);
        scene.Add(*body, b);
        // Assigned before the compound, so that the old body is destroyed while the compound it
        // points at still exists.
        b.body = std::move(body);
        b.compound = std::move(compound);
        b.inWorld = true;
    }

    // ---- stepping ----

    void Step(float dt) {
        // Sync comes first so that Prepare finds the rebuilt bodies. Delivery comes last, when
        // places and velocities are final, because handlers may add, change or remove colliders
        // and bodies.
        Sync(true);
        Prepare(dt);
        scene.Step(dt);
        Pull();
        // Pull has just moved transforms itself; without this the next Sync would run Push for
        // those moves.
        syncedVersion = Transform::latestVersion();
        // Contacts as the bodies now stand, so that leaving or landing is heard in the step it happens.
        scene.DetectContacts();
        ContactDelivery([this](uint32_t id) { return ById(id); }).Deliver(Collect(), tracker);
    }

    // Detached bodies are left out as well as kinematic ones: their Bullet object is out of the
    // world and may be out of date.
    template <class F> void ForEachDynamic(F&& f) {
        for (auto& b : bodies)
            if (b->inWorld && !b->kinematic) f(*b, *b->body, *b->rigidbody);
    }

    void Prepare(float dt) {
        for (auto& b : bodies) {
            // Pending forces are taken and cleared for kinematic and detached bodies too, so they
            // can't pile up and all act at once later.
            Rigidbody::Pending p = b->rigidbody->pending_;
            b->rigidbody->pending_ = {};
            if (!b->inWorld || b->kinematic) continue;
            Rigidbody& rb = *b->rigidbody;
            btRigidBody& body = *b->body;
            Vector3 free = LinearFreedom(b->constraints);
            // Impulses act at the start of the step and acceleration over it. With velocity 5
            // upwards, gravity -10, dt 0.02 and no drag, startVelocity is 5 and stepVelocity 4.8.
            // Both are kept for the integration hooks.
            Vector3 v = (rb.velocity_ + p.velocityChange) * free;
            Vector3 a = ((rb.useGravity() ? gravity : Vector3(0)) + p.acceleration) * free;
            b->startVelocity = v;
            b->stepVelocity = (v + a * dt) * Kept(rb.drag(), dt);
            body.setLinearVelocity(ToBullet(b->stepVelocity));

            // Torque acts over dt and an angular impulse at once; both go through the inverse
            // inertia, so heavy or wide bodies turn less. The angular velocity change and angular
            // acceleration below bypass it.
            Vector3 spin =
                FromBullet(body.getInvInertiaTensorWorld() * ToBullet(p.angularImpulse + p.torque * dt));
            Vector3 w = rb.angularVelocity_ + p.angularVelocityChange + p.angularAcceleration * dt + spin;
            body.setAngularVelocity(
                ToBullet(w * Kept(rb.angularDrag(), dt) * AngularFreedom(b->constraints)));
        }
    }

    // Bodies the solver left alone fly: their step follows x += v·dt + a·dt²/2, so that a jump's height
    // does not depend on the step length.
    void BeforeIntegrate() override {
        ForEachDynamic([](BodyEntry& b, btRigidBody& body, Rigidbody&) {
            // A velocity still equal to the one Prepare set means no contact changed it. Moving at
            // the mean of start and end, 4.9 in place of 4.8, covers 0.098 in 0.02 s, which is
            // 5·0.02 - 10·0.02²/2.
            b.unconstrained = Near(FromBullet(body.getLinearVelocity()), b.stepVelocity);
            if (b.unconstrained) body.setLinearVelocity(ToBullet((b.startVelocity + b.stepVelocity) * 0.5f));
            // ClampMotion measures the step's motion from here, so it has to be taken before
            // Bullet moves the body.
            b.sweepFrom = FromBullet(body.getWorldTransform().getOrigin());
        });
    }

    void AfterIntegrate() override {
        ForEachDynamic([this](BodyEntry& b, btRigidBody& body, Rigidbody&) {
            // The mean velocity was for the move alone; the next step must start from the full end
            // velocity, or part of gravity's gain would be lost.
            if (b.unconstrained) body.setLinearVelocity(ToBullet(b.stepVelocity));
            if (b.continuous() && b.sweepRadius > 0) ClampMotion(b);
        });
    }

    // Continuous detection: a fast body stops where a ball inside each of its parts first meets a wall.
    // Why not Bullet's own (a motion threshold and a swept sphere per body): it sweeps one sphere from
    // the body's origin and filters whole objects, while our bodies are compounds whose parts sit away
    // from the origin, each on its own layer.
    void ClampMotion(BodyEntry& b) {
        btRigidBody& body = *b.body;
        btTransform now = body.getWorldTransform();
        btVector3 motion = now.getOrigin() - ToBullet(b.sweepFrom);
        // A motion under half the ball's radius can't carry it past a surface: with radius 0.4,
        // moves shorter than 0.2 are left to ordinary contacts.
        if (motion.length() < 0.5f * b.sweepRadius) return;
        btSphereShape ball(b.sweepRadius);
        btScalar nearest = 1;
        for (size_t i = 0; i < b.parts.size(); ++i) {
            // The sweep is a straight line that ends at the part's final place; turning during the
            // step is ignored, so the start is simply the end minus the body's motion.
            btVector3 end = now * b.compound->getChildTransform(static_cast<int>(i)).getOrigin();
            btVector3 start = end - motion;
            // One sweep per part, since MotionSweep filters by that part's layer and ignored
            // pairs.
            MotionSweep sweep(b, *b.parts[i], start, end);
            scene.world().convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), start),
                                          btTransform(btQuaternion::getIdentity(), end), sweep);
            if (sweep.hasHit()) nearest = std::min(nearest, sweep.m_closestHitFraction);
        }
        if (nearest >= 1) return;
        // The first hit among the parts cuts the motion of the whole body: with a motion of 2 and
        // nearest 0.25 it stops 0.5 from its start. Rotation and velocity stay as they were.
        now.setOrigin(ToBullet(b.sweepFrom) + motion * nearest);
        body.setWorldTransform(now);
        body.setInterpolationWorldTransform(now);
    }

    void Pull() {
        ForEachDynamic([this](BodyEntry& b, btRigidBody& body, Rigidbody& rb) {
            const btTransform& t = body.getWorldTransform();
            Vector3 p = FromBullet(t.getOrigin());
            Quaternion q = RotationOf(t);
            Vector3 v = FromBullet(body.getLinearVelocity());
            Vector3 w = FromBullet(body.getAngularVelocity());
            // One bad number would spread through later steps to whatever the body touches, so the
            // last good pose is restored in Bullet too, and both velocities become zero.
            if (!math::IsFinite(p) || !Finite(q) || !math::IsFinite(v) || !math::IsFinite(w)) {
                Log::Warning("\"{}\": the body's motion broke down; stopped at its last place", rb.name());
                p = b.lastPosition;
                q = b.lastRotation;
                v = w = Vector3(0);
                BulletScene::Place(body, Pose(p, q));
                body.setInterpolationWorldTransform(Pose(p, q));
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
            }
            rb.velocity_ = v;
            rb.angularVelocity_ = w;
            rb.transform().SetPositionAndRotation(p, q);
            b.lastPosition = p;
            b.lastRotation = q;
            // Colliders that ride the body as separate objects, such as triggers, follow it here;
            // the transform must be written first, as their pose is read from it.
            for (ColliderEntry* e : b.colliders)
                if (e->object) PlaceStandalone(*e);
            // Recording the versions after the writes marks these moves as known, so that Push
            // doesn't place the body and its colliders again.
            b.version = rb.transform().hierarchyVersion();
            for (ColliderEntry* e : b.colliders)
                e->version = e->collider->transform().hierarchyVersion();
        });
    }

    // ---- contacts ----

    // This step's touching pairs, compared with the last step's.
    const std::vector<ContactTracker::Event>& Collect() {
        tracker.Begin();
        btDispatcher& dispatcher = *scene.world().getDispatcher();
        for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
            const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0, k = m.getNumContacts(); j < k; ++j) {
                const btManifoldPoint& pt = m.getContactPoint(j);
                // Bullet also keeps points for pairs that are merely close: a gap of 0.003 counts
                // as touching, one of 0.02 doesn't.
                if (pt.getDistance() >= kTouchDistance) continue;
                ColliderEntry* a = BulletScene::ColliderAt(m.getBody0(), pt.m_index0);
                ColliderEntry* b = BulletScene::ColliderAt(m.getBody1(), pt.m_index1);
                // Bullet filters whole objects, so a body's manifold can hold points from parts
                // whose own layers or ignored pairs rule them out.
                if (!a || !b || !filter.MayTouch(*a, *b)) continue;
                bool trigger = a->trigger || b->trigger;
                tracker.Touch(a->id, b->id, trigger,
                              {FromBullet(pt.m_positionWorldOnA), FromBullet(pt.m_positionWorldOnB),
                               FromBullet(pt.m_normalWorldOnB), pt.getDistance()});
                // Overlaps need no points; one says the pair touches.
                if (trigger && !BulletScene::IsBody(m.getBody0()) && !BulletScene::IsBody(m.getBody1()))
                    break;
            }
        }
        return tracker.Finish();
    }

    // ---- queries ----

    bool BuildRay(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                  QueryTriggerInteraction triggers, RayQuery::Ray& ray) {
        // False means that there is nothing to hit. The bad cases are turned away before Sync, so
        // they cost no update.
        if (!math::IsFinite(origin) || !math::IsFinite(direction) || std::isnan(maxDistance)) {
            Log::Warning("ray cast from ({}, {}, {}) with a non-finite value; nothing is hit", origin.x,
                         origin.y, origin.z);
            return false;
        }
        float length = glm::length(direction);
        // A direction this short can't be normalised reliably.
        if (length < 1e-12f || maxDistance <= 0) return false;
        Sync(false);
        // An endless ray ends beyond the world's bounds; a finite end keeps hit points precise.
        btVector3 lo, hi;
        scene.world().getBroadphase()->getBroadphaseAabb(lo, hi);
        // The ray needs to reach no further than the farthest corner of the bounds, plus 1: with
        // that corner 50 away, an infinite maxDistance becomes 51. The bits of corner pick low or
        // high for x, y and z, so 5 takes high x, low y, high z.
        float reach = 1;
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 p(corner & 1 ? hi.x() : lo.x(), corner & 2 ? hi.y() : lo.y(),
                      corner & 4 ? hi.z() : lo.z());
            reach = std::max(reach, glm::length(p - origin) + 1);
        }
        ray.origin = origin;
        ray.direction = direction / length;
        ray.length = std::min(maxDistance, reach);
        ray.layerMask = mask.value;
        ray.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                          (triggers == QueryTriggerInteraction::UseGlobal && hitTriggers);
        return true;
    }

    static RaycastHit ToHit(const RayQuery::Hit& r) {
        RaycastHit hit;
        hit.point = r.point;
        hit.normal = r.normal;
        hit.distance = r.distance;
        hit.collider = r.entry->collider;
        // A collider without a body gives null here.
        hit.rigidbody = r.entry->body ? r.entry->body->rigidbody : nullptr;
        return hit;
    }

    PairFilter filter;
    // Declared before the entries and therefore destroyed after them, so that the world is still
    // there when their Bullet objects go.
    BulletScene scene{*this};
    ContactTracker tracker;
    // Each entry is allocated on its own, so its address holds while the vector grows; the maps
    // and the bodies' lists keep plain pointers to it.
    std::vector<std::unique_ptr<ColliderEntry>> colliders; // in id order
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
    std::unordered_map<uint32_t, ColliderEntry*> colliderIds;
    std::vector<std::unique_ptr<BodyEntry>> bodies; // in id order
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
    // Shared by colliders and bodies. New entries are appended, which keeps both vectors in id
    // order.
    uint32_t nextId = 1;
    Vector3 gravity;
    bool hitTriggers;
    // Set whenever an entry is dirty or needs its owner looked up; it makes Sync run even if no
    // transform has moved.
    bool structureDirty = false;
    uint64_t syncedVersion = 0;
    uint64_t pushedReparents = 0;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(Runtime::Current().project())) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
    impl_->Step(dt);
}

void PhysicsWorld::Sync() {
    impl_->Sync(false);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           LayerMask layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    // The caller's hit may be null, and it is left untouched when nothing is hit.
    RayQuery::Ray ray;
    if (!impl_->BuildRay(origin, direction, maxDistance, layerMask, triggers, ray)) return false;
    RayQuery::Hit result;
    if (!RayQuery::Closest(impl_->scene, ray, result)) return false;
    if (hit) *hit = Impl::ToHit(result);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RayQuery::Ray ray;
    if (!impl_->BuildRay(origin, direction, maxDistance, layerMask, triggers, ray)) return hits;
    for (const RayQuery::Hit& r : RayQuery::All(impl_->scene, ray))
        hits.push_back(Impl::ToHit(r));
    return hits;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Asking for the state a pair is already in returns early and spares both colliders a rebuild.
    if (&a == &b || impl_->filter.Ignored(a, b) == ignore) return;
    // The filter is told even if a collider isn't registered at the moment; the pair then applies
    // once it is added.
    impl_->filter.Ignore(a, b, ignore);
    // Re-entering Bullet makes it ask the filter again about pairs it already has.
    for (Collider* c : {&a, &b})
        if (ColliderEntry* e = impl_->Find(*c)) impl_->MarkDirty(*e);
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
    return impl_->filter.Ignored(a, b);
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // A non-finite gravity would get into the velocity of every body that uses it at the next
    // step.
    if (!math::IsFinite(gravity)) {
        Log::Warning("gravity must be finite; kept");
        return;
    }
    impl_->gravity = gravity;
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->hitTriggers;
}

void PhysicsWorld::SetQueriesHitTriggers(bool on) {
    impl_->hitTriggers = on;
}

size_t PhysicsWorld::touchingPairCount() const {
    return impl_->tracker.pairCount();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    // Adding a collider twice has no effect, so it can't get two entries.
    if (impl_->Find(collider)) return;
    auto entry = std::make_unique<ColliderEntry>(collider, impl_->nextId++, impl_->filter);
    impl_->colliderIndex[&collider] = entry.get();
    impl_->colliderIds[entry->id] = entry.get();
    // Version 0 never matches: the next sync finds its body and builds it.
    entry->version = 0;
    impl_->colliders.push_back(std::move(entry));
    impl_->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderEntry* e = impl_->Find(collider);
    if (!e) return;
    // Forgetting the id here keeps the tracker from finding the pair gone in the next step and
    // reporting an exit for it.
    impl_->tracker.Forget(e->id);
    if (e->object) impl_->scene.Remove(*e->object);
    // The body's compound points at this collider's shape, so the body has to leave the world
    // before the entry dies; the next sync rebuilds it without the collider.
    if (e->body) {
        std::erase(e->body->colliders, e);
        impl_->Detach(*e->body);
    }
    impl_->colliderIndex.erase(&collider);
    impl_->colliderIds.erase(e->id);
    // This destroys the entry, so it has to come after all uses of e. The order of the others is
    // kept.
    std::erase_if(impl_->colliders, [e](const std::unique_ptr<ColliderEntry>& x) { return x.get() == e; });
}

// RemoveCollider leaves the filter alone, so ignored pairs outlast a collider that is removed and
// added again; here they are dropped as well.
void PhysicsWorld::ForgetCollider(Collider& collider) {
    RemoveCollider(collider);
    impl_->filter.Forget(collider);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    // An unregistered collider needs no mark, since its settings are read when it is added and
    // built.
    if (ColliderEntry* e = impl_->Find(collider)) impl_->MarkDirty(*e);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (impl_->Find(body)) return;
    auto entry = std::make_unique<BodyEntry>(body, impl_->nextId++);
    impl_->bodyIndex[&body] = entry.get();
    impl_->bodies.push_back(std::move(entry));
    impl_->structureDirty = true;
    // Colliders below may now belong to this body.
    for (Collider* c : body.GetComponentsInChildren<Collider>())
        if (ColliderEntry* e = impl_->Find(*c)) e->version = 0;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyEntry* b = impl_->Find(body);
    if (!b) return;
    if (b->inWorld) impl_->scene.Remove(*b->body);
    // The collider's body is cleared before MarkDirty, which would otherwise detach this body and
    // remove it from the scene a second time. Version 0 then lets a body higher up take the
    // collider over.
    for (ColliderEntry* e : b->colliders) {
        e->body = nullptr;
        e->childIndex = -1;
        e->version = 0;
        impl_->MarkDirty(*e);
    }
    impl_->bodyIndex.erase(&body);
    std::erase_if(impl_->bodies, [b](const std::unique_ptr<BodyEntry>& x) { return x.get() == b; });
}

// Detaching is enough: the next sync rebuilds the body from the Rigidbody's current settings.
void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (BodyEntry* b = impl_->Find(body)) impl_->Detach(*b);
}

} // namespace engine
