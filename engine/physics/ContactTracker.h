// Which pairs of colliders touch after each physics step, and the enter and exit events that follow from
// comparing with the step before. Colliders are known by the physics world's ids; a pair is identified
// by its two ids and whether it is a trigger pair.
#pragma once
#include "engine/core/MathTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ContactTracker {
  public:
    // A contact point between colliders a and b, as reported for the pair (a, b).
    struct Contact {
        Vector3 onA, onB; // surface points, world space
        Vector3 normalTowardsA;
        float separation = 0; // negative while overlapping
    };
    struct Event {
        uint32_t a, b; // a < b
        bool trigger;
        bool enter;          // false: exit
        size_t firstContact; // into contacts(); enters of collision pairs only
        size_t contactCount;
    };

    // Starts collecting the pairs that touch in this step.
    void Begin();
    // One contact point of a touching pair; a pair may report several.
    void Touch(uint32_t a, uint32_t b, bool trigger, const Contact& contact);
    // Ends the step: exits first, then enters, each in order of the pair ids.
    const std::vector<Event>& Finish();
    // Contact points of this step's pairs, oriented for the pair's lower id as `a`.
    const std::vector<Contact>& contacts() const { return contacts_; }

    // The collider left the world without moving away: its pairs end without an exit.
    void Forget(uint32_t id);
    size_t pairCount() const { return previous_.size(); }

  private:
    struct Touching {
        uint64_t key; // lower id in the high half
        bool trigger;
        uint32_t order; // as reported, so that sorting keeps the points of a pair in their order
        Contact contact;
        bool operator<(const Touching& o) const {
            if (key != o.key) return key < o.key;
            return trigger != o.trigger ? trigger < o.trigger : order < o.order;
        }
    };
    struct Pair {
        uint64_t key;
        bool trigger;
        size_t firstContact, contactCount;
        bool operator<(const Pair& o) const { return key != o.key ? key < o.key : trigger < o.trigger; }
        bool SameAs(const Pair& o) const { return key == o.key && trigger == o.trigger; }
    };
    static Event MakeEvent(const Pair& p, bool enter);
    // Adds an event for each pair of `from` (sorted) that `in` (sorted) lacks.
    void AppendMissing(const std::vector<Pair>& from, const std::vector<Pair>& in, bool enter);

    std::vector<Touching> touching_;
    std::vector<Contact> contacts_;
    std::vector<Pair> previous_, current_;
    std::vector<Event> events_;
};

} // namespace engine
