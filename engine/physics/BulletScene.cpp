#include "engine/physics/BulletScene.h"

#include "engine/physics/BodyEntry.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

enum OwnerKind { kCollider = 1, kBody = 2 };

// Calls `f` for the colliders a Bullet object stands for (a body's parts, or its one collider) until
// one answers true.
template <class F> bool AnyCollider(const btCollisionObject* o, F&& f) {
    if (o->getUserIndex() != kBody) return f(*static_cast<const ColliderEntry*>(o->getUserPointer()));
    for (const ColliderEntry* e : BulletScene::BodyOf(o)->parts)
        if (f(*e)) return true;
    return false;
}

bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) {
    BodyEntry* ba = BulletScene::BodyOf(a);
    BodyEntry* bb = BulletScene::BodyOf(b);
    if ((!ba && !bb) || ba == bb) return false;
    return AnyCollider(a, [&](const ColliderEntry& x) {
        return AnyCollider(b, [&](const ColliderEntry& y) { return x.filter->MayTouch(x, y); });
    });
}

struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return ObjectsMayTouch(static_cast<const btCollisionObject*>(p0->m_clientObject),
                               static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// Children of a body's compound carry their entry in the shape, so that parts on different layers of
// one body are filtered one by one.
bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    auto* ea = static_cast<const ColliderEntry*>(a->getUserPointer());
    auto* eb = static_cast<const ColliderEntry*>(b->getUserPointer());
    if (!ea || !eb) return true;
    return ea->filter->MayTouch(*ea, *eb);
}

// Placed by code since the last full contact pass (see BulletScene::Placed).
bool WasPlaced(const btCollisionObject* o) {
    return o->getUserIndex3() != 0;
}

void NearIfPlaced(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (pair.m_algorithm && !WasPlaced(a) && !WasPlaced(b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bullet's world, subclassed only where it offers no callback: when contacts are detected within a
// step, and what happens around its position update.
class SteppedWorld : public btDiscreteDynamicsWorld {
  public:
    SteppedWorld(btCollisionDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                 btCollisionConfiguration* c, BulletScene::IntegrationHooks& hooks)
        : btDiscreteDynamicsWorld(d, b, s, c), dispatcher_(*d), hooks_(hooks) {}

    // Contacts as everything stands now. Until something is placed by code, they stay valid, so the next
    // step only redoes the pairs of objects placed in between.
    void DetectContacts() {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        for (int i = 0; i < getNumCollisionObjects(); ++i)
            getCollisionObjectArray()[i]->setUserIndex3(0);
        contactsCurrent_ = true;
    }

    // Why: contact callbacks are delivered after each step, so DetectContacts already ran for where the
    // bodies stand. Bullet would detect everything again at the start of the next step; redoing only the
    // pairs of objects placed by code in between gives the same contacts without detecting twice.
    void performDiscreteCollisionDetection() override {
        if (!contactsCurrent_) {
            btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        } else {
            contactsCurrent_ = false;
            updateAabbs();
            computeOverlappingPairs();
            dispatcher_.setNearCallback(NearIfPlaced);
            dispatcher_.dispatchAllCollisionPairs(getPairCache(), getDispatchInfo(), &dispatcher_);
            dispatcher_.setNearCallback(btCollisionDispatcher::defaultNearCallback);
        }
        SmoothSeams();
    }

  protected:
    // Why: the exact ballistic step and the sweeping of fast bodies need the velocities Bullet solved and
    // the poses it is about to write, which only this point of its step has.
    void integrateTransforms(btScalar dt) override {
        hooks_.BeforeIntegrate();
        btDiscreteDynamicsWorld::integrateTransforms(dt);
        hooks_.AfterIntegrate();
    }

  private:
    // A body sliding over two static blocks that meet at the same height can touch the side of the
    // next block at the seam and stop dead. A sideways contact at the very top of a static block, made
    // by a body whose underside is level with that top, is turned into ground contact.
    void SmoothSeams() {
        constexpr btScalar kTopBand = 0.15f, kLevel = 0.2f;
        for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
            btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
            auto* a = static_cast<const btCollisionObject*>(manifold->getBody0());
            auto* b = static_cast<const btCollisionObject*>(manifold->getBody1());
            bool aMoves = !a->isStaticOrKinematicObject(), bMoves = !b->isStaticOrKinematicObject();
            if (aMoves == bMoves || !a->hasContactResponse() || !b->hasContactResponse()) continue;
            const btCollisionObject* ground = aMoves ? b : a;
            const btCollisionObject* mover = aMoves ? a : b;
            if (!ground->isStaticObject()) continue;
            btVector3 gMin, gMax, mMin, mMax;
            ground->getCollisionShape()->getAabb(ground->getWorldTransform(), gMin, gMax);
            mover->getCollisionShape()->getAabb(mover->getWorldTransform(), mMin, mMax);
            if (mMin.y() < gMax.y() - kLevel) continue;
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                btManifoldPoint& point = manifold->getContactPoint(i);
                btVector3 onGround = aMoves ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
                if (std::abs(point.m_normalWorldOnB.y()) > 0.7f || gMax.y() - onGround.y() > kTopBand)
                    continue;
                // The normal points from body 1 towards body 0.
                point.m_normalWorldOnB = btVector3(0, aMoves ? 1 : -1, 0);
            }
        }
    }

    btCollisionDispatcher& dispatcher_;
    BulletScene::IntegrationHooks& hooks_;
    bool contactsCurrent_ = false;
};

} // namespace

struct BulletScene::Parts {
    explicit Parts(IntegrationHooks& hooks)
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration, hooks) {
        world.setGravity(btVector3(0, 0, 0));
        // Static objects sleep; the world moves their bounds itself when code moves them.
        world.setForceUpdateAllAabbs(false);
        // Deep overlaps (a body pushed by one moved by code) are worked off within a few steps.
        world.getSolverInfo().m_erp2 = 0.8f;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        gCompoundChildShapePairCallback = ChildShapesMayTouch;
        gCompoundCompoundChildShapePairCallback = ChildShapesMayTouch;
    }

    // Bounds trees built one insertion at a time make slow ray casts; after many objects came in (a level
    // loaded) and have settled into the broadphase's static tree, the trees are rebuilt once.
    void OptimizeAfterBulkAdds() {
        constexpr int kBulk = 64;
        if (added < kBulk) return;
        if (++settledSteps < 2) return;
        broadphase.optimize();
        added = settledSteps = 0;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    OverlapFilter filter;
    SteppedWorld world;
    int added = 0;
    int settledSteps = 0;
};

BulletScene::BulletScene(IntegrationHooks& hooks) : parts_(std::make_unique<Parts>(hooks)) {}

BulletScene::~BulletScene() = default;

btDiscreteDynamicsWorld& BulletScene::world() {
    return parts_->world;
}

void BulletScene::Add(btCollisionObject& object, ColliderEntry& owner) {
    object.setUserPointer(&owner);
    object.setUserIndex(kCollider);
    ++parts_->added;
    parts_->world.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void BulletScene::Add(btRigidBody& body, BodyEntry& owner) {
    body.setUserPointer(&owner);
    body.setUserIndex(kBody);
    ++parts_->added;
    parts_->world.addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void BulletScene::Remove(btCollisionObject& object) {
    parts_->world.removeCollisionObject(&object);
}

void BulletScene::Step(float dt) {
    parts_->world.stepSimulation(dt, 0);
}

void BulletScene::Place(btCollisionObject& object, const btTransform& pose) {
    object.setWorldTransform(pose);
    object.setUserIndex3(1);
}

void BulletScene::DetectContacts() {
    parts_->world.DetectContacts();
    parts_->OptimizeAfterBulkAdds();
}

ColliderEntry* BulletScene::ColliderAt(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kCollider) return static_cast<ColliderEntry*>(object->getUserPointer());
    BodyEntry* body = BodyOf(object);
    if (!body || body->parts.empty()) return nullptr;
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= body->parts.size())
        return body->parts.size() == 1 ? body->parts[0] : nullptr;
    return body->parts[static_cast<size_t>(childIndex)];
}

bool BulletScene::IsBody(const btCollisionObject* object) {
    return object->getUserIndex() == kBody;
}

BodyEntry* BulletScene::BodyOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBody) return static_cast<BodyEntry*>(object->getUserPointer());
    if (object->getUserIndex() == kCollider)
        return static_cast<ColliderEntry*>(object->getUserPointer())->body;
    return nullptr;
}

} // namespace engine
