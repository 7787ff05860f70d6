// Shared by the moving platforms: whatever body the physics moves that enters the platform's trigger
// volume becomes a child of the platform, and so travels with it, until it leaves the volume. Norix's foot
// sensor counts for Norix; while carried his motion interpolation is off, so he does not lag behind.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace Game {

class RiderPlatform : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Rigidbody>> childObjects; // current riders

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    // One travel step towards `target` at `speed`; true once the platform stands on it.
    bool StepTowards(const engine::Vector3& target, float speed);

  private:
    // The body a collider stands for: Norix's for his foot sensor, else the collider object's own.
    static engine::Rigidbody* RiderBody(engine::Collider& other, bool isEnter);
};

} // namespace Game
