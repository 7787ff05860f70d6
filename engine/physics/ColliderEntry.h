// The physics world's record of one enabled collider: its Bullet shape and, when it stands alone (static,
// or a trigger riding a body), its own Bullet object. Solid colliders of a body are children of the
// body's compound shape instead.
#pragma once
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;
class PairFilter;
struct BodyEntry;

struct ColliderEntry {
    ColliderEntry(Collider& c, uint32_t entryId, const PairFilter& pairFilter);
    ~ColliderEntry();
    ColliderEntry(const ColliderEntry&) = delete;
    ColliderEntry& operator=(const ColliderEntry&) = delete;

    // A solid part of a body, living in the body's compound shape.
    bool isPart() const { return body && !trigger && !excluded; }

    Collider* collider;
    uint32_t id;
    const PairFilter* filter;
    BodyEntry* body = nullptr; // null: static
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1; // in the body's compound while a part

    // As built, to notice changes.
    Vector3 scale{1, 1, 1};
    int layer = 0;
    bool trigger = false;
    bool excluded = false; // a static-only shape under a body: left out
    uint64_t version = 0;  // the transform's hierarchy version when last placed
    bool dirty = true;     // to be rebuilt at the next sync
    bool warnedPlacement = false;
};

} // namespace engine
