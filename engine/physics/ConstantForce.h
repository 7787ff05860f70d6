// Pushes the body on its object every physics step, as continuous forces and torques (ForceMode::Force).
// The relative ones turn with the object.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"

namespace engine {

class ConstantForce : public Behaviour {
  public:
    Vector3 force{0, 0, 0};
    Vector3 relativeForce{0, 0, 0};
    Vector3 torque{0, 0, 0};
    Vector3 relativeTorque{0, 0, 0};

    static void Describe(TypeBuilder<ConstantForce>& b) {
        b.Field("force", &ConstantForce::force)
            .Field("relativeForce", &ConstantForce::relativeForce)
            .Field("torque", &ConstantForce::torque)
            .Field("relativeTorque", &ConstantForce::relativeTorque);
    }

    void FixedUpdate() override;
};

} // namespace engine
