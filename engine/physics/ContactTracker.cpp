/*
 * Turns the contact points reported during a step into enter and exit events. Begin clears the
 * collection, Touch adds points in any pair order, and Finish sorts them, groups them into pairs
 * and compares these with the pairs of the step before. The returned events and contacts() hold
 * until the next Finish.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

void ContactTracker::Begin() {
    touching_.clear();
}

void ContactTracker::Touch(uint32_t a, uint32_t b, bool trigger, const Contact& contact) {
    if (a == b) return;
    auto order = static_cast<uint32_t>(touching_.size());
    if (a < b) {
        // Touch(2, 5) and Touch(5, 2) both give the key 2 << 32 | 5, so they end up in one pair.
        touching_.push_back({uint64_t{a} << 32 | b, trigger, order, contact});
        return;
    }
    // Swapping the ids also swaps the surface points and reverses the normal, which must point
    // towards the new a.
    Contact flipped{contact.onB, contact.onA, -contact.normalTowardsA, contact.separation};
    touching_.push_back({uint64_t{b} << 32 | a, trigger, order, flipped});
}

ContactTracker::Event ContactTracker::MakeEvent(const Pair& p, bool enter) {
    return {static_cast<uint32_t>(p.key >> 32),
            static_cast<uint32_t>(p.key & 0xFFFFFFFFu),
            p.trigger,
            enter,
            enter ? p.firstContact : 0,
            enter ? p.contactCount : 0};
}

void ContactTracker::AppendMissing(const std::vector<Pair>& from, const std::vector<Pair>& in, bool enter) {
    // Both lists are sorted, so this position only moves forward. With pairs 1, 3 in `from` and 2,
    // 3 in `in`, 1 gets an event and 3 is matched.
    auto at = in.begin();
    for (const Pair& p : from) {
        while (at != in.end() && *at < p)
            ++at;
        if (at == in.end() || !at->SameAs(p)) events_.push_back(MakeEvent(p, enter));
    }
}

const std::vector<ContactTracker::Event>& ContactTracker::Finish() {
    std::sort(touching_.begin(), touching_.end());
    contacts_.clear();
    current_.clear();
    for (const Touching& t : touching_) {
        if (current_.empty() || current_.back().key != t.key || current_.back().trigger != t.trigger)
            current_.push_back({t.key, t.trigger, contacts_.size(), 0});
        contacts_.push_back(t.contact);
        ++current_.back().contactCount;
    }

    events_.clear();
    AppendMissing(previous_, current_, false);
    AppendMissing(current_, previous_, true);
    // This step's pairs become the baseline for the next Finish.
    previous_.swap(current_);
    return events_;
}

void ContactTracker::Forget(uint32_t id) {
    // With the pair gone from the baseline, no exit follows, and a later touch under the same id
    // counts as a new enter.
    std::erase_if(previous_, [id](const Pair& p) {
        return static_cast<uint32_t>(p.key >> 32) == id || static_cast<uint32_t>(p.key & 0xFFFFFFFFu) == id;
    });
}

} // namespace engine
