/*
 * Turns the tracker's events into callbacks on components. Deliver addresses both sides of a pair
 * in turn, and each send looks the two ids up afresh, since an earlier callback may have taken a
 * collider out of the world. Collision callbacks get a record built from the receiver's point of
 * view, with its points read from the tracker, so the tracker must not finish another step during
 * delivery.
 */
#include "engine/physics/ContactDelivery.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ContactDelivery::Deliver(const std::vector<ContactTracker::Event>& events,
                              const ContactTracker& tracker) const {
    for (const ContactTracker::Event& ev : events) {
        if (ev.trigger) {
            SendTrigger(ev.a, ev.b, ev.enter);
            SendTrigger(ev.b, ev.a, ev.enter);
        } else {
            SendCollision(ev, tracker, true);
            SendCollision(ev, tracker, false);
        }
    }
}

void ContactDelivery::ForEachComponent(GameObject& go, const char* what,
                                       const std::function<void(Component&)>& call) {
    auto& components = go.components();
    // Taking the count first keeps a callback that appends components from prolonging the loop;
    // the second test ends it when the list has shrunk.
    for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
        if (!go.activeInHierarchy()) return;
        Component* c = components[i].get();
        Runtime::Current().SafeCall(c, what, [&] { call(*c); });
    }
}

void ContactDelivery::SendTrigger(uint32_t receiverId, uint32_t otherId, bool enter) const {
    ColliderEntry* receiver = lookup_(receiverId);
    ColliderEntry* other = lookup_(otherId);
    // Both ids must still resolve: if the first side's callback removed either collider, the
    // second side is not called.
    if (!receiver || !other) return;
    Collider& otherCollider = *other->collider;
    ForEachComponent(
        receiver->collider->gameObject(), enter ? "OnTriggerEnter" : "OnTriggerExit",
        [&](Component& c) { enter ? c.OnTriggerEnter(otherCollider) : c.OnTriggerExit(otherCollider); });
}

// Collisions are also heard on the body's own object when the collider sits on one of its children.
void ContactDelivery::SendCollision(const ContactTracker::Event& ev, const ContactTracker& tracker,
                                    bool toA) const {
    uint32_t receiverId = toA ? ev.a : ev.b;
    ColliderEntry* receiver = lookup_(receiverId);
    ColliderEntry* other = lookup_(toA ? ev.b : ev.a);
    if (!receiver || !other) return;
    Collision collision;
    collision.collider = other->collider;
    collision.gameObject = &other->collider->gameObject();
    collision.rigidbody = other->body ? other->body->rigidbody : nullptr;
    // Exit events have a contact count of 0, so this loop adds nothing for them.
    for (size_t i = ev.firstContact; i < ev.firstContact + ev.contactCount; ++i) {
        const ContactTracker::Contact& c = tracker.contacts()[i];
        // The stored normal points towards a. Receiver a gets the point on b and the normal as it
        // is; receiver b gets the point on a and the normal reversed, so (0, 1, 0) becomes (0, -1,
        // 0).
        collision.contacts.push_back(toA ? ContactPoint{c.onB, c.normalTowardsA, c.separation}
                                         : ContactPoint{c.onA, -c.normalTowardsA, c.separation});
    }
    const char* what = ev.enter ? "OnCollisionEnter" : "OnCollisionExit";
    auto call = [&](Component& c) {
        ev.enter ? c.OnCollisionEnter(collision) : c.OnCollisionExit(collision);
    };
    GameObject* own = &receiver->collider->gameObject();
    GameObject* bodyObject = receiver->body ? &receiver->body->rigidbody->gameObject() : nullptr;
    ForEachComponent(*own, what, call);
    // The callbacks above may have removed the receiver, hence the new lookup. When the collider
    // sits on the body's own object, that object is not called twice.
    if (bodyObject && bodyObject != own && lookup_(receiverId)) ForEachComponent(*bodyObject, what, call);
}

} // namespace engine
