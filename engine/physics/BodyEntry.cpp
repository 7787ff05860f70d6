/*
 * Builds and destroys BodyEntry where the Bullet types its unique_ptrs delete are complete.
 */
#include "engine/physics/BodyEntry.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

BodyEntry::BodyEntry(Rigidbody& rb, uint32_t entryId) : rigidbody(&rb), id(entryId) {}

BodyEntry::~BodyEntry() = default;

} // namespace engine
