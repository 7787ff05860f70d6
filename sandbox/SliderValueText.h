// Shows a slider's value in the Text on the same object: prefix, value × multiplier with the given
// decimals, suffix. Follows the slider from Start on, whoever changes it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Slider.h"

#include <string>

namespace Sandbox {

class SliderValueText : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> slider;
    std::string prefix;
    std::string suffix;
    float multiplier = 1;
    int decimals = 2; // 0..6

    static void Describe(engine::TypeBuilder<SliderValueText>& b);

    // Writes the value now.
    void Show(float value);

    void Start() override;
    void OnDestroy() override;

  private:
    int listener_ = 0;
    engine::Ref<engine::Slider> listened_;
};

} // namespace Sandbox
