// What OnCollisionEnter/Exit tell the receiver about the other side. Exits carry no contact points.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
    Ref<Collider> collider;     // the other collider
    Ref<GameObject> gameObject; // the other collider's object
    Ref<Rigidbody> rigidbody;   // the other collider's body; empty when it is static
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

} // namespace engine
