// Shared set-up for physics tests: a fresh runtime over the test project (gravity -40, step 0.02,
// layers Player 8, Ground 9, Enemy 10, Trigger 11; Player and Enemy do not collide), shape helpers and
// a component that writes down every contact it hears.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace phystest {

using engine::Vector3;

// Every contact callback heard, in order, as "receiver:Call:other".
inline std::vector<std::string> heard;

// Add it with PhysicsTest::Listen. The text log is shared by all listeners, which keeps the order
// of calls between objects, while the contact details stay with the listener that received them.
class Listener : public engine::Behaviour {
  public:
    std::vector<engine::Collision> collisions; // entered, with their contacts

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other.name()); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other.name()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", c.collider->name());
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.collider->name()); }

  private:
    // A listener on "crate" that starts touching "ground" adds "crate:CollisionEnter:ground".
    void Note(const char* call, const std::string& other) {
        heard.push_back(name() + ":" + call + ":" + other);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and outlives a single test, so the types are registered just the
        // first time.
        if (!registry.Has("Rigidbody")) engine::RegisterPhysicsTypes(registry);
        engine::ContentPaths::SetContentDir(std::string(NORIX_TEST_DATA) + "/physics/content");
        engine::Resources::ClearCache();
        // The list is a global, not a member, so entries from an earlier test in the same process
        // would otherwise remain.
        heard.clear();
        // The callback holds this fixture's address, so TearDown has to remove it before the
        // fixture is destroyed.
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level != engine::LogLevel::Info) warnings.push_back(text);
        });
        // Created last, so that the content folder and the log listener are already in place when
        // the runtime starts.
        rt = std::make_unique<engine::Runtime>();
    }
    void TearDown() override {
        // The runtime goes while the listener and the warnings list still exist, so messages
        // logged during its destruction have somewhere to go. Left to the destructor, the list
        // would be destroyed first, because it is declared after rt.
        rt.reset();
        engine::Log::SetListener(nullptr);
    }

    // The position goes through SetPosition, not SetLocalPosition, also when a parent is given.
    engine::GameObject* Object(const std::string& name, const Vector3& position,
                               engine::Transform* parent = nullptr) {
        engine::GameObject* go = rt->CreateObject(name, parent);
        go->transform().SetPosition(position);
        return go;
    }
    engine::BoxCollider* Box(const std::string& name, const Vector3& position,
                             const Vector3& size = Vector3(1), bool trigger = false,
                             engine::Transform* parent = nullptr) {
        auto* box = Object(name, position, parent)->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    // A body without gravity unless asked, so that it stays where a test puts it.
    static engine::Rigidbody* Body(engine::Component& on, bool kinematic = false, bool gravity = false) {
        // The body is added to the object that holds the given component, so a collider returned
        // by Box can be passed straight in.
        auto* rb = on.gameObject().AddComponent<engine::Rigidbody>();
        rb->SetKinematic(kinematic);
        rb->SetUseGravity(gravity);
        return rb;
    }
    static Listener* Listen(engine::Component& on) { return on.gameObject().AddComponent<Listener>(); }
    int Layer(const std::string& name) const { return rt->project().LayerIndex(name); }

    // Advances the runtime by n steps of dt seconds each; Steps(5) covers 0.1 seconds.
    void Steps(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i)
            rt->Step(dt);
    }
    // The reference comes from rt and must not be kept beyond TearDown.
    engine::PhysicsWorld& world() { return rt->GetSystem<engine::PhysicsWorld>(); }

    std::unique_ptr<engine::Runtime> rt;
    std::vector<std::string> warnings; // warnings and errors
};

} // namespace phystest
