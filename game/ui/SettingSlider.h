// A 0..1 slider standing for a setting in [min, max]: the camera size and height sliders of the
// pause menu and of the settings screen read and write their values the same way.
#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace UIs {

class SettingSlider {
  public:
    static float ToSlider(float value, float min, float max) { return (value - min) / (max - min); }
    // min when there is no slider.
    static float FromSlider(const engine::Ref<engine::Slider>& slider, float min, float max);
};

} // namespace UIs
