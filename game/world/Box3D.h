// A pushable box that works a mechanism: while Norix touches it, the distance it has travelled sideways
// from its start resizes its linked objects, each within its own limits; a linked object with no width
// or no height left also loses its box collider.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/TargetObjects.h"

#include <utility>
#include <vector>

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
} // namespace engine

namespace Game {

class Box3D : public engine::Behaviour {
  public:
    std::vector<TargetObjects> targetObjects;

    static void Describe(engine::TypeBuilder<Box3D>& b);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void SetTargetScales();
    engine::Routine StartScales();
    void SetTargetObjects();

  private:
    static bool IsNorix(const engine::Collision& collision);

    std::vector<engine::Vector3> targetStartScale;
    float startPosX = 0;
    std::vector<std::pair<int, int>> scaleMultiples; // (x factor, y factor) per target
    std::vector<float> directionMultiples;           // -1 grows when pushed left, +1 when pushed right
    std::vector<engine::Ref<engine::BoxCollider>> targetColliders;
    bool isTargetAvailable = false;
    engine::RoutineHandle corScales;
};

} // namespace Game
