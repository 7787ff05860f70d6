/*
 * Keeps a list of the objects underfoot and passes Movement a grounded flag on entry and exit. An
 * entry reports ground at once; an exit looks at what is left in the list.
 */
#include "game/player/GroundCheck.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/Movement.h"

#include <algorithm>

namespace Game {

namespace {
const char* const kFreeTag = "Ground Check Free";
}

void GroundCheck::Describe(engine::TypeBuilder<GroundCheck>& b) {
    b.Field("movement", &GroundCheck::movement);
}

void GroundCheck::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(kFreeTag)) return;
    // Objects destroyed while touched never report leaving.
    std::erase_if(touchList, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    engine::GameObject* object = &other.gameObject();
    // Listed by object, so a second collider of the same object adds no entry.
    if (std::find(touchList.begin(), touchList.end(), object) == touchList.end()) touchList.push_back(object);
    movement->OnGround(true);
}

void GroundCheck::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(kFreeTag)) return;
    std::erase(touchList, engine::Ref<engine::GameObject>(&other.gameObject()));
    // Stepping from one tile to the next, the new tile is already listed when the old one leaves,
    // so the player stays grounded.
    movement->OnGround(!touchList.empty());
}

} // namespace Game
