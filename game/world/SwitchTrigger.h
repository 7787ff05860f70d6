// A volume that switches its targets on while a physics body (or only Norix) is inside. The
// CAMERA_VISIBLE kind grows its box before the first frame to a volume in front of the play plane that
// the camera's own collider enters, so its targets work while the camera is near.
#pragma once
#include "engine/core/MathTypes.h"
#include "game/world/SwitchBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class SwitchTrigger : public SwitchBase {
  public:
    bool changeTriggerSizeAtStart = true;
    engine::Vector3 camTriggerCenter{0, 0, -10};
    engine::Vector3 camTriggerSize{40, 40, 10};
    bool isOnlyNorix = false;

    static void Describe(engine::TypeBuilder<SwitchTrigger>& b);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetCameraTriggerArea();

  private:
    // The occupant this collider stands for, or null when it does not count.
    engine::Rigidbody* Occupant(engine::Collider& other) const;
};

} // namespace Game
