/*
 * Maps a slider's 0..1 position linearly onto [min, max]: 0.25 over [4, 8] gives 5.
 */
#include "game/ui/SettingSlider.h"

#include "engine/ui/Slider.h"

namespace UIs {

float SettingSlider::FromSlider(const engine::Ref<engine::Slider>& slider, float min, float max) {
    return min + (max - min) * (slider ? slider->value() : 0.0f);
}

} // namespace UIs
