// A translucent panel that takes the colour of its parent's mesh at a fixed opacity.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

namespace CameraControl {

class LightPanel : public engine::Behaviour {
  public:
    float alpha = 0.15f; // 0..1

    static void Describe(engine::TypeBuilder<LightPanel>& b);

    void Start() override;

    void SetColor();
};

} // namespace CameraControl
