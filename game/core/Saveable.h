// Base of every level object whose state survives a continue: records its transform and physics flag,
// takes itself out of play when collected or destroyed, and puts itself back on request. Subclasses
// add their own state through SaveObjectSelf/LoadObjectSelf.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Game {

class Saveable : public engine::Behaviour {
  public:
    bool isHiding = false;  // out of play since it was last put back
    bool isRemoved = false; // was out of play at the last checkpoint: a restore leaves it out
    bool isDynamic = false; // designer-set: each checkpoint records its current state
    float removeDepth = 0;  // parking depth while out of play; unique per object of the level
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 startPosition{0, 0, 0}; // world
    engine::Quaternion startRotation{1, 0, 0, 0};
    engine::Vector3 startScale{1, 1, 1}; // local
    bool isKinematic = false;

    // Subclasses list these first in their own Describe.
    template <class T> static void DescribeSaveable(engine::TypeBuilder<T>& b) {
        b.Field("isDynamic", &T::isDynamic);
    }

    bool IsHiding() const { return isHiding; }
    bool IsRemoved() const { return isRemoved; }
    void SetIsRemoved(bool value) { isRemoved = value; }
    void SetRemoveDepth(float value) { removeDepth = value; }

    // Subclasses that override it call this first.
    void Awake() override;

    void SaveGameObjectValues();
    // Parks the object at (0, 0, removeDepth) at once, so it leaves every trigger volume, and
    // deactivates it 0.5 s later, so its own effects can finish.
    void RemoveObject();
    void DisableObject();
    void LoadObject();

  protected:
    virtual void SaveObjectSelf() = 0;
    virtual void LoadObjectSelf() = 0;
};

} // namespace Game
