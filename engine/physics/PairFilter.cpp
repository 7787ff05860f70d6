/*
 * Decides whether two colliders may touch, from their bodies, their layers and a set of ignored
 * pairs. The set is keyed by slot and generation instead of by entry, so it does not depend on a
 * collider being in the world.
 */
#include "engine/physics/PairFilter.h"

#include "engine/physics/BodyEntry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"

#include <algorithm>

namespace engine {

uint64_t PairFilter::Identity(const Collider& c) {
    return uint64_t{c.slot()} << 32 | c.generation();
}

PairFilter::Key PairFilter::MakeKey(const Collider& a, const Collider& b) {
    // Sorting the identities makes (a, b) and (b, a) the same key. The result is copied into the
    // Key before the temporaries minmax refers to end.
    return std::minmax(Identity(a), Identity(b));
}

void PairFilter::Ignore(const Collider& a, const Collider& b, bool ignore) {
    if (ignore)
        ignored_.insert(MakeKey(a, b));
    else
        ignored_.erase(MakeKey(a, b));
}

bool PairFilter::Ignored(const Collider& a, const Collider& b) const {
    return !ignored_.empty() && ignored_.count(MakeKey(a, b)) > 0;
}

void PairFilter::Forget(const Collider& c) {
    uint64_t id = Identity(c);
    std::erase_if(ignored_, [id](const Key& k) { return k.first == id || k.second == id; });
}

bool PairFilter::MayTouch(const ColliderEntry& a, const ColliderEntry& b) const {
    if (!a.body && !b.body) return false;
    if (a.body == b.body || a.excluded || b.excluded) return false;
    if (a.layer < 0 || a.layer >= 32 || b.layer < 0 || b.layer >= 32) return false;
    // Only a's row is read: layers 3 and 5 test bit 5 of row 3. The matrix must be symmetric for
    // the answer not to depend on the order of the pair.
    if (!(matrix_[static_cast<size_t>(a.layer)] >> b.layer & 1u)) return false;
    return !Ignored(*a.collider, *b.collider);
}

} // namespace engine
