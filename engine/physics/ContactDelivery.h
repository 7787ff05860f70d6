// Delivers a step's contact events: for each pair, first to the side with the lower id, then to the other,
// every component of the collider's object hearing about the other collider. A collider that left the
// world during delivery (a callback deactivated it) hears nothing more and is not reported.
#pragma once
#include "engine/physics/ContactTracker.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class GameObject;
struct ColliderEntry;

class ContactDelivery {
  public:
    // The collider entry with an id, or null once it has left the world.
    using Lookup = std::function<ColliderEntry*(uint32_t)>;

    explicit ContactDelivery(Lookup lookup) : lookup_(std::move(lookup)) {}
    void Deliver(const std::vector<ContactTracker::Event>& events, const ContactTracker& tracker) const;

  private:
    void SendTrigger(uint32_t receiverId, uint32_t otherId, bool enter) const;
    void SendCollision(const ContactTracker::Event& ev, const ContactTracker& tracker, bool toA) const;
    // Calls every component of an active object; stops if a call deactivates it.
    static void ForEachComponent(GameObject& go, const char* what,
                                 const std::function<void(Component&)>& call);

    Lookup lookup_;
};

} // namespace engine
