// The Bullet world under the physics system: configuration, broadphase, solver, the pair filter and the
// hooks around Bullet's position update. Each Bullet object is tagged with the entry it stands for.
#pragma once
#include <memory>

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTransform;

namespace engine {

struct BodyEntry;
struct ColliderEntry;

class BulletScene {
  public:
    // Called inside each step, right before and after Bullet moves the bodies by their solved velocities.
    class IntegrationHooks {
      public:
        virtual ~IntegrationHooks() = default;
        virtual void BeforeIntegrate() = 0;
        virtual void AfterIntegrate() = 0;
    };

    explicit BulletScene(IntegrationHooks& hooks);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world();

    void Add(btCollisionObject& object, ColliderEntry& owner);
    void Add(btRigidBody& body, BodyEntry& owner);
    void Remove(btCollisionObject& object);
    void Step(float dt);
    // Moves an object between steps (code moved it); only such objects have their contacts redone.
    static void Place(btCollisionObject& object, const btTransform& pose);
    // Contact points for the current placement (after a step, so that contacts match where bodies are).
    void DetectContacts();

    // The collider behind a contact or query result: `childIndex` picks the part of a body's compound.
    static ColliderEntry* ColliderAt(const btCollisionObject* object, int childIndex);
    static BodyEntry* BodyOf(const btCollisionObject* object);
    // True for a body's own object (its compound of parts).
    static bool IsBody(const btCollisionObject* object);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
