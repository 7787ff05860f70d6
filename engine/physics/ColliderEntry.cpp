/*
 * Builds and destroys entries where Bullet's types are complete, as deleting through the owning
 * pointers requires.
 */
#include "engine/physics/ColliderEntry.h"

#include <btBulletCollisionCommon.h>

namespace engine {

ColliderEntry::ColliderEntry(Collider& c, uint32_t entryId, const PairFilter& pairFilter)
    : collider(&c), id(entryId), filter(&pairFilter) {}

ColliderEntry::~ColliderEntry() = default;

} // namespace engine
