/*
 * Keeps one snapshot, first taken in Awake and overwritten by each later save, so LoadObject
 * returns to the latest one. The subclass hooks run last, once the base state is in place.
 */
#include "game/core/Saveable.h"

#include "engine/physics/Rigidbody.h"

namespace Game {

void Saveable::Awake() {
    // Must come before the save, which reads the kinematic flag through rb.
    rb = GetComponent<engine::Rigidbody>();
    SaveGameObjectValues();
}

void Saveable::SaveGameObjectValues() {
    startPosition = transform().position();
    startRotation = transform().rotation();
    startScale = transform().localScale();
    if (rb) isKinematic = rb->isKinematic();
    SaveObjectSelf();
}

void Saveable::RemoveObject() {
    // Keeps gravity and forces from moving the parked body before it is deactivated.
    if (rb) rb->SetKinematic(true);
    transform().SetPosition({0, 0, removeDepth});
    isHiding = true;
    Invoke(&Saveable::DisableObject, 0.5f);
}

void Saveable::DisableObject() {
    gameObject().SetActive(false);
}

void Saveable::LoadObject() {
    // A restore right after a removal must not be undone by the pending deactivation.
    CancelInvoke(&Saveable::DisableObject);
    transform().SetPositionAndRotation(startPosition, startRotation);
    transform().SetLocalScale(startScale);
    gameObject().SetActive(true);
    if (rb) rb->SetKinematic(isKinematic);
    isHiding = false;
    isRemoved = false;
    LoadObjectSelf();
}

} // namespace Game
